/*
 * Copies one frame of the live scene into a plain BotView, so later decisions need no engine
 * objects. Capture reads the screen mapping first, then the round manager, and returns early with
 * inRound false when no arcade round runs. It then walks the scene's objects, turning balls into
 * BotBall and passing the rest to AddObstacles, which asks KindOf what a strike would do.
 */
#include "app/BotView.h"

#include "arcade/Level.h"
#include "arcade/LevelData.h"
#include "platform/core/Core.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "play/GM.h"
#include "play/InsideCircleEdgeCollider.h"
#include "play/RotatePaddles.h"
#include "rings/LightRingBehavior.h"
#include "scenes/templates/Templates.h"
#include "ui/UIManager.h"

namespace gb {

namespace {

// A light ring is a target just while its lightStatus is false; once that turns true it is Solid,
// like a bumper.
BotObstacle::Kind KindOf(const Object& o) {
    if (o.tag == "Ring" || o.tag == "PowerUpRing") return BotObstacle::Kind::Target;
    if (o.tag == "BadRing") return BotObstacle::Kind::Bad;
    if (o.tag == "LightRing") {
        auto* light = o.Get<LightRingBehavior>();
        return light && !light->lightStatus ? BotObstacle::Kind::Target : BotObstacle::Kind::Solid;
    }
    return BotObstacle::Kind::Solid;
}

// Adds one circle per enabled collider, so an object with two gives two obstacles and one with
// none gives none. Triggers are skipped because balls pass through them. Radii grow by the x scale
// alone: radius 50 at scale 2 gives 100.
void AddObstacles(const Object& o, std::vector<BotObstacle>& out) {
    if (o.tag == "Ball" || o.tag == "Paddle") return;
    const bool ring = o.tag.find("Ring") != std::string::npos;
    const BotObstacle::Kind kind = KindOf(o);
    const float scale = o.LossyScale().x;
    for (const auto& b : o.behaviours()) {
        if (!b->enabled()) continue;
        if (auto* c = dynamic_cast<const CircleCollider*>(b.get())) {
            if (c->isTrigger) continue;
            out.push_back({o.TransformPoint(c->offset), c->radius * scale, ring, kind});
        } else if (auto* edge = dynamic_cast<const InsideCircleEdgeCollider*>(b.get())) {
            out.push_back({o.Position().xy(), edge->Radius * scale, ring, kind});
        }
    }
}

}  // namespace

BotView BotView::Capture(Engine& engine) {
    BotView v;
    v.screenWidth = engine.input().screenWidth;
    v.screenHeight = engine.input().screenHeight;
    if (ScreenMapper* m = engine.screenMapper()) {
        v.pivotPixel = m->WorldToScreen(arena::kCentre);
        // Measures the scale over 100 units: pixels 540 and 740 give 200 / 100 = 2 per unit.
        v.pixelsPerUnit = (m->WorldToScreen(arena::kCentre + Vec2{100, 0}) - v.pivotPixel).x / 100;
    }
    GM* gm = GM::instance.get();
    if (!gm || !gm->IsArcade()) return v;
    v.inRound = true;
    v.paused = UIManager::instance && UIManager::instance->isPaused;
    v.blocked = gm->deadBall || gm->isLifeLost;
    v.ballInPlay = gm->ballInPlay;
    v.bricksLeft = gm->bricksLeft;
    v.paddlesLeft = gm->paddlesLeft;
    v.score = gm->score;
    v.tallied = gm->scoreTallied;
    v.gameOver = gm->gameOver && gm->gameOver->IsShown();
    v.instructionShown = FindButtonByCall(engine, BotView::kCloseInstruction) != nullptr;
    v.tutorialShown = FindButtonByCall(engine, BotView::kSkipTutorial) != nullptr;
    if (const Level* level = gm->CurrentLevel()) {
        v.levelType = level->levelType;
        v.limitsX = level->paddleLimitsX;
        v.limitsY = level->paddleLimitsY;
    }
    if (Object* a = gm->clonePaddle.get(); a && a->IsShown()) {
        v.assembly = true;
        v.rotation = a->Rotation();
        if (auto* turn = a->Get<RotatePaddles>())
            v.topGrip = turn->fingerPoint2 && turn->fingerPoint2->IsShown();
    }
    if (Object* aim = engine.Find("ZenAimPoint")) v.aimPoint = aim->Position().xy();

    for (const auto& o : engine.objects()) {
        if (o->IsGone() || !o->IsShown()) continue;
        if (o->tag == "Ball") {
            BotBall b;
            b.id = o->id();
            b.position = o->Position().xy();
            // A ball without a Rigidbody keeps zero velocity and counts as not flying.
            if (auto* body = o->Get<Rigidbody>()) {
                b.velocity = body->velocity();
                b.flying = !body->isKinematic();
            }
            v.balls.push_back(b);
        } else {
            AddObstacles(*o, v.obstacles);
        }
    }
    return v;
}

// World y points up and pixel y down, hence the minus: with the pivot at (540, 960) and 2 pixels
// per unit, a point 10 units above the centre lands on y = 940.
Vec2 BotView::ToPixel(Vec2 world) const {
    const Vec2 d = (world - arena::kCentre) * pixelsPerUnit;
    return {pivotPixel.x + d.x, pivotPixel.y - d.y};
}

}  // namespace gb

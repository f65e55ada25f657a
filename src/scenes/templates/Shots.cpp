// Paddle shots, their spawn points on the assembly, and the barrier ring inside the paddles.

#include <cmath>

#include "platform/core/Core.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ShapeSprite.h"
#include "play/InsideCircleEdgeCollider.h"
#include "play/ShotBehavior.h"
#include "rings/BlockRingRemove.h"
#include "scenes/templates/Templates.h"

namespace gb {

namespace {
constexpr Color kShot = Color::Rgb(0xfff07a);
constexpr Color kBarrier = Color::Rgb(0x5dffb0);
// Small enough to leave the paddle end without touching the paddle's face.
constexpr float kShotRadius = 1.5f;
}  // namespace

Template ShotSpawnTemplate() {
    return {"ShotSpawn", [](Engine& e) { return e.Create("ShotSpawn"); }};
}

Template ShotTemplate() {
    return {"Shot", [](Engine& e) {
                Object* o = e.Create("Shot");
                o->tag = "shots";
                auto* body = o->Add<Rigidbody>();
                body->bullet = true;
                auto* c = o->Add<CircleCollider>();
                c->radius = kShotRadius;
                c->density = 0.01f;  // a shot must not knock a ball off its line
                c->passGroup = arena::kShotPassGroup;
                auto* look = o->Add<ShapeSprite>();
                look->blend = BlendMode::Additive;
                look->sortingOrder = 6;
                look->Add(VectorShape::Circle(4, kShot).WithGlow(9, 0.8f));
                look->Add(VectorShape::Circle(2, Color::Rgb(0xffffff)));
                o->Add<ShotBehavior>();
                return o;
            }};
}

Object* BuildBarrierRing(Engine& e, Vec2 centre) {
    Object* o = e.Create("blockerRing");
    o->tag = "blocker";
    o->localPosition = Vec3(centre, 0);
    auto* edge = o->Add<EdgeCollider>();
    edge->loop = true;
    edge->side = LoopSide::Inward;
    edge->restitution = 1;
    edge->SetPoints(InsideCircleEdgeCollider::CirclePoints(arena::kBarrierRadius, 64));
    auto* look = o->Add<ShapeSprite>();
    look->blend = BlendMode::Additive;
    // Dashes with bright studs: a wall that reads as temporary, visible on a small screen.
    constexpr int kDashes = 24;
    for (int i = 0; i < kDashes; ++i) {
        const float a0 = 360.0f * static_cast<float>(i) / kDashes;
        look->Add(VectorShape::Arc(arena::kBarrierRadius, 3.5f, a0 + 2, a0 + 11, kBarrier)
                      .WithGlow(6, 0.55f));
        const float mid = (a0 + 13.5f) * kDegToRad;
        look->Add(VectorShape::Circle(1.6f, Color::Rgb(0xe8fff4),
                                      Vec2{std::cos(mid), std::sin(mid)} * arena::kBarrierRadius));
    }
    o->Add<BlockRingRemove>();
    return o;
}

}  // namespace gb

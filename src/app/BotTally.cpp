/*
 * Builds the level's figures by comparing each snapshot with what the last one left behind: paddle
 * count, score and every flying ball's heading. Observe must therefore be called once per frame in
 * order, on one tally per level. Contacts found in the ball loop then reset or lengthen three
 * running stretches, two of which also keep a maximum.
 */
#include "app/BotTally.h"

#include <algorithm>
#include <cmath>

#include "app/BotPath.h"
#include "scenes/templates/Templates.h"

namespace gb {

namespace {
// cos 2°: a smaller turn of heading in one frame is the physics' own wobble, not a contact.
constexpr float kContactCos = 0.99939f;
// Balls this far out are at the paddles (rings stand within 195 of the centre).
constexpr float kPaddleZone = 204;
}  // namespace

void BotTally::Observe(const BotView& view, float dt) {
    if (!view.inRound) return;
    if (lastPaddles_ >= 0 && view.paddlesLeft < lastPaddles_)
        paddlesLost_ += lastPaddles_ - view.paddlesLeft;
    lastPaddles_ = view.paddlesLeft;
    if (view.paused) return;
    play_ += dt;
    // Latches once, with this frame's dt already counted.
    if (win_ < 0 && view.bricksLeft < 1) win_ = play_;

    bool paddle = false, ring = view.score > lastScore_, target = ring;
    lastScore_ = view.score;
    bool flying = false;
    std::map<uint64_t, Vec2> now;
    for (const BotBall& b : view.balls) {
        if (!b.flying || b.velocity.LengthSquared() < 1) continue;
        flying = true;
        const Vec2 heading = b.velocity.Normalized();
        now[b.id] = heading;
        auto was = headings_.find(b.id);
        // A ball seen flying for the first time has no earlier heading, so its launch is no
        // contact.
        if (was == headings_.end() || Vec2::Dot(was->second, heading) > kContactCos) continue;
        if ((b.position - arena::kCentre).Length() > kPaddleZone) {
            paddle = true;
            continue;
        }
        // Struck whatever stands nearest the ball's edge.
        const BotObstacle* nearest = nullptr;
        float gap = 1e9f;
        for (const BotObstacle& o : view.obstacles) {
            const float g = std::fabs((b.position - o.centre).Length() - o.radius);
            if (g < gap) {
                gap = g;
                nearest = &o;
            }
        }
        if (nearest && nearest->ring) ring = true;
        if (nearest && nearest->kind == BotObstacle::Kind::Target) target = true;
    }
    // Replacing the whole map drops balls that stopped or vanished, so a relaunch starts afresh.
    headings_ = std::move(now);
    if (!flying || view.bricksLeft < 1) {
        untouched_ = noRing_ = noTarget_ = 0;
        return;
    }
    // Two contactless 1/60 s frames add 1/30 s; a touch returns it to zero.
    untouched_ = paddle || ring ? 0 : untouched_ + dt;
    noRing_ = ring ? 0 : noRing_ + dt;
    noTarget_ = target ? 0 : noTarget_ + dt;
    longestUntouched_ = std::max(longestUntouched_, untouched_);
    longestNoRing_ = std::max(longestNoRing_, noRing_);
}

}  // namespace gb

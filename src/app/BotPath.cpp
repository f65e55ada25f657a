/*
 * Traces the ball as a point moving in straight legs about the arena centre. Each leg ends at a
 * ring, which mirrors the heading, or at the paddle circle, which ends the trace. Struck rings
 * stay in place, so a later leg can hit one again.
 */
#include "app/BotPath.h"

#include <cmath>

#include "scenes/templates/Templates.h"

namespace gb {

BotCrossing BotPath::Trace(Vec2 position, Vec2 velocity, const std::vector<BotObstacle>& obstacles,
                           int bounces) {
    BotCrossing out;
    const float speed = velocity.Length();
    if (speed < 1e-3f) return out;
    Vec2 p = position - arena::kCentre;
    Vec2 d = velocity / speed;
    float travelled = 0;
    for (int leg = 0; leg <= bounces; ++leg) {
        // Far root of the paddle circle: where the ball leaves it (0 when already leaving).
        const float pb = Vec2::Dot(p, d), pc = p.LengthSquared() - kCrossRadius * kCrossRadius;
        // From the centre pb is 0 and pc is -44100, so exit is 210; at speed 420 that takes 0.5 s.
        const float exit = std::fmax(0.0f, -pb + std::sqrt(std::fmax(0.0f, pb * pb - pc)));
        // Starting from the exit, a ring counts only if it is struck before the paddle circle.
        float nearest = exit;
        const BotObstacle* hit = nullptr;
        for (const BotObstacle& o : obstacles) {
            const Vec2 m = p - (o.centre - arena::kCentre);
            const float reach = o.radius + kBallRadius;
            const float b = Vec2::Dot(m, d), c = m.LengthSquared() - reach * reach;
            // Touching it already (just bounced off it) or heading away: no new strike.
            if (c <= 0 || b >= 0) continue;
            const float disc = b * b - c;
            if (disc < 0) continue;
            // The smaller root is the ring's near side, where the ball first touches.
            const float t = -b - std::sqrt(disc);
            if (t > 1e-3f && t < nearest) {
                nearest = t;
                hit = &o;
            }
        }
        p = p + d * nearest;
        travelled += nearest;
        if (!hit) {
            out.found = true;
            out.point = p + arena::kCentre;
            out.angle = std::atan2(p.y, p.x) * kRadToDeg;
            out.time = travelled / speed;
            out.direction = d;
            return out;
        }
        if (hit->ring) ++out.ringHits;
        if (hit->kind == BotObstacle::Kind::Target) ++out.targetHits;
        if (hit->kind == BotObstacle::Kind::Bad) ++out.badHits;
        const Vec2 n = (p - (hit->centre - arena::kCentre)).Normalized();
        // Mirroring keeps d at unit length, so the roots of the next leg are still distances.
        d = d - n * (2 * Vec2::Dot(d, n));
    }
    // Every leg ended on a ring: found stays false, but the hits remain counted.
    return out;
}

}  // namespace gb

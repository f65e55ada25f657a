#pragma once
// Shared set-up for the physics tests: the arena, rings and balls the game builds.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace gb::test {

constexpr Vec2 kCentre{484.5f, 267.5f};
constexpr float kStep = 0.02f;

/// The game's circle edge: points + 1 points from the top, clockwise, the last repeating the
/// first up to rounding.
inline std::vector<Vec2> CirclePoints(float radius, int points = 32) {
    std::vector<Vec2> out;
    for (int i = 0; i <= points; ++i) {
        float angle = 6.2831855f / static_cast<float>(points) * static_cast<float>(i);
        out.push_back({std::sin(angle) * radius, std::cos(angle) * radius});
    }
    return out;
}

inline ShapeDef Bouncy(std::string tag = "", uint64_t owner = 0) {
    ShapeDef def;
    def.restitution = 1;
    def.tag = std::move(tag);
    def.owner = owner;
    return def;
}

class PhysicsTest : public ::testing::Test {
protected:
    BodyId StaticBody(Vec2 at, std::string tag = "", uint64_t owner = 0) {
        BodyDef def;
        def.position = at;
        def.tag = std::move(tag);
        def.owner = owner;
        return world.CreateBody(def);
    }

    /// A static arena edge of `radius` about the centre that holds balls inside.
    BodyId Arena(float radius = 260) {
        BodyId body = StaticBody(kCentre, "Arena", 1);
        EXPECT_TRUE(world.AddLoop(body, CirclePoints(radius), LoopSide::Inward, Bouncy()));
        return body;
    }

    /// A static ring struck from either side.
    ShapeId Ring(Vec2 at, float radius, std::string tag = "Ring", uint64_t owner = 0,
                 LoopSide side = LoopSide::Both) {
        BodyId body = StaticBody(at, tag, owner);
        ShapeId shape = world.AddLoop(body, CirclePoints(radius), side, Bouncy());
        EXPECT_TRUE(shape);
        return shape;
    }

    /// A bouncing ball as the game makes it: a bullet that keeps its speed off static shapes.
    BodyId Ball(Vec2 at, Vec2 velocity, uint64_t owner = 100, float radius = 8) {
        BodyDef def;
        def.type = BodyType::Dynamic;
        def.position = at;
        def.linearVelocity = velocity;
        def.bullet = true;
        def.keepSpeedOnStaticBounces = true;
        def.owner = owner;
        def.tag = "Ball";
        BodyId body = world.CreateBody(def);
        EXPECT_TRUE(world.AddCircle(body, {}, radius, Bouncy()));
        return body;
    }

    float Speed(BodyId body) const { return world.LinearVelocity(body).Length(); }

    /// Steps `n` times and returns every event of those steps.
    std::vector<ContactEvent> Run(int n) {
        std::vector<ContactEvent> all;
        for (int i = 0; i < n; ++i) {
            world.Step(kStep);
            all.insert(all.end(), world.Events().begin(), world.Events().end());
        }
        return all;
    }

    static int Count(const std::vector<ContactEvent>& events, ContactPhase phase) {
        int n = 0;
        for (const ContactEvent& e : events) n += e.phase == phase;
        return n;
    }

    PhysicsWorld world;
};

}  // namespace gb::test

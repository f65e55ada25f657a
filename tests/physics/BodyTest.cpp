// Kinematic paddles, type switches, queries, and bad input.

#include <cmath>
#include <functional>

#include "PhysicsFixture.h"

namespace gb::test {
namespace {

// The paddle assembly: a kinematic body at the centre with a paddle 100 below it.
BodyId PaddleArm(PhysicsWorld& world) {
    BodyDef def;
    def.type = BodyType::Kinematic;
    def.position = kCentre;
    def.tag = "Paddle";
    def.owner = 9;
    BodyId arm = world.CreateBody(def);
    EXPECT_TRUE(world.AddBox(arm, {0, -100}, {30, 4}, 0, Bouncy()));
    return arm;
}

// A ball at rest 30° round from the paddle (counter-clockwise), in its path.
Vec2 InThePath() {
    return kCentre + Vec2{0, -100}.Rotated(30);
}

TEST_F(PhysicsTest, TurningPaddleArmPushesBall) {
    for (bool byTarget : {false, true}) {
        SCOPED_TRACE(byTarget ? "target pose each step" : "angular velocity");
        PhysicsWorld fresh;
        BodyId arm = PaddleArm(fresh);
        BodyDef def;
        def.type = BodyType::Dynamic;
        def.position = InThePath();
        def.keepSpeedOnStaticBounces = true;  // a kinematic push is not a static bounce
        def.owner = 100;
        BodyId ball = fresh.CreateBody(def);
        fresh.AddCircle(ball, {}, 8, Bouncy());
        if (!byTarget) fresh.SetAngularVelocity(arm, 90);

        int contacts = 0;
        for (int i = 1; i <= 50; ++i) {
            if (byTarget)
                fresh.SetKinematicTarget(arm, kCentre, 90 * kStep * static_cast<float>(i));
            fresh.Step(kStep);
            for (const ContactEvent& e : fresh.Events()) {
                contacts +=
                    e.ownerA + e.ownerB == 109 && (e.tagA == "Paddle" || e.tagB == "Paddle");
            }
        }
        EXPECT_NEAR(fresh.Angle(arm), 90, 0.01f);
        EXPECT_EQ(fresh.Position(arm), kCentre);
        EXPECT_FLOAT_EQ(fresh.AngularVelocity(arm), byTarget ? 0 : 90);
        EXPECT_GE(contacts, 1);
        // Pushed along the paddle's travel, at least as fast as the paddle's face there.
        Vec2 v = fresh.LinearVelocity(ball);
        EXPECT_GT(Vec2::Dot(v, Vec2{1, 0}.Rotated(30)), 100 * 90 * kDegToRad * 0.9f);
    }
}

// The paddles' rotation jumps from +180 to -180 as the finger passes; the target turn is the
// short way round, so a ball just ahead of the paddle is struck.
TEST_F(PhysicsTest, KinematicTargetTurnsTheShortWayRound) {
    BodyId arm = PaddleArm(world);
    world.SetTransform(arm, kCentre, 175);
    BodyDef def;
    def.type = BodyType::Dynamic;
    def.position = kCentre + Vec2{0, -100}.Rotated(200);
    BodyId ball = world.CreateBody(def);
    world.AddCircle(ball, {}, 8, Bouncy());
    world.SetKinematicTarget(arm, kCentre, -175);
    world.Step(kStep);
    EXPECT_NEAR(world.Angle(arm), -175, 0.01f);
    EXPECT_GT(Vec2::Dot(world.LinearVelocity(ball), Vec2{1, 0}.Rotated(200)), 300);
}

// A paddle standing still is not placed again after each step, but placing it also made Box2D
// look for new contacts at the start of the next step: a shape switched on against it must
// still touch it in the very next step, as it did when the paddle was placed every time.
TEST_F(PhysicsTest, ShapeSwitchedOnAgainstAStandingPaddleTouchesItInTheNextStep) {
    BodyId arm = PaddleArm(world);
    BodyDef def;
    def.type = BodyType::Dynamic;
    def.position = kCentre + Vec2{0, -100};  // inside the paddle's box
    BodyId ball = world.CreateBody(def);
    ShapeDef off = Bouncy();
    off.enabled = false;
    ShapeId shape = world.AddCircle(ball, {}, 8, off);
    for (int i = 0; i < 3; ++i) {
        world.SetKinematicTarget(arm, kCentre, 0);
        world.Step(kStep);
        EXPECT_EQ(Count(world.Events(), ContactPhase::Contact), 0);
    }
    world.SetEnabled(shape, true);
    world.SetKinematicTarget(arm, kCentre, 0);
    world.Step(kStep);
    EXPECT_EQ(Count(world.Events(), ContactPhase::Contact), 1);
    EXPECT_EQ(world.Position(arm), kCentre);
    EXPECT_EQ(world.Angle(arm), 0);
}

TEST_F(PhysicsTest, SwitchingKinematicAndDynamicOutsideTheStep) {
    BodyId held = Ball(kCentre, {}, 100);
    BodyId other = Ball(kCentre + Vec2{-60, 0}, {200, 0}, 101);
    world.SetType(held, BodyType::Kinematic);
    Run(25);
    // A kinematic ball is not pushed: the other ball bounces off it.
    EXPECT_EQ(world.Type(held), BodyType::Kinematic);
    EXPECT_EQ(world.Position(held), kCentre);
    EXPECT_LT(world.LinearVelocity(other).x, 0);

    // Dynamic again, with its mass back: an equal ball hands over its whole speed.
    world.SetType(held, BodyType::Dynamic);
    world.SetTransform(other, kCentre + Vec2{-60, 0}, 0);
    world.SetLinearVelocity(other, {200, 0});
    std::vector<ContactEvent> events = Run(25);
    EXPECT_EQ(Count(events, ContactPhase::Contact), 1);
    EXPECT_NEAR(world.LinearVelocity(held).x, 200, 1);
    EXPECT_NEAR(world.LinearVelocity(other).x, 0, 1);

    // Kinematic with a velocity set, it moves on its own.
    world.SetType(held, BodyType::Kinematic);
    world.SetLinearVelocity(held, {0, 50});
    Vec2 before = world.Position(held);
    Run(10);
    EXPECT_NEAR(world.Position(held).y - before.y, 10, 0.01f);
}

TEST_F(PhysicsTest, QueriesFindEnabledShapes) {
    BodyId body = StaticBody(kCentre, "Rings", 3);
    ShapeId disc = world.AddCircle(body, {0, 0}, 20, Bouncy("Disc"));
    ShapeId line = world.AddLoop(body, CirclePoints(50), LoopSide::Both, Bouncy());
    ShapeDef sensor;
    sensor.sensor = true;
    sensor.tag = "Zone";
    ShapeId zone = world.AddBox(body, {100, 0}, {10, 10}, 45, sensor);

    auto shapes = [](const std::vector<QueryHit>& hits) {
        std::vector<ShapeId> out;
        for (const QueryHit& h : hits) out.push_back(h.shape);
        return out;
    };
    using Shapes = std::vector<ShapeId>;
    EXPECT_EQ(shapes(world.OverlapPoint(kCentre + Vec2{5, 5})), Shapes{disc});
    EXPECT_EQ(shapes(world.OverlapPoint(kCentre + Vec2{0, 50})), Shapes{});  // lines have no inside
    EXPECT_EQ(shapes(world.OverlapPoint(kCentre + Vec2{100, 13})), Shapes{zone});  // box turned 45°
    EXPECT_EQ(shapes(world.OverlapPoint(kCentre + Vec2{100, 13}, false)), Shapes{});
    EXPECT_EQ(shapes(world.OverlapCircle(kCentre + Vec2{0, 45}, 6)), Shapes{line});
    std::vector<QueryHit> hits = world.OverlapCircle(kCentre + Vec2{15, 0}, 40);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].owner, 3u);

    RayHit ray;
    ASSERT_TRUE(world.RayCast(kCentre + Vec2{-200, 0}, kCentre, &ray));
    EXPECT_EQ(ray.hit.shape, line);
    EXPECT_NEAR(ray.point.x, kCentre.x - 50, 0.5f);
    EXPECT_NEAR(ray.normal.x, -1, 0.01f);
    world.SetEnabled(line, false);
    ASSERT_TRUE(world.RayCast(kCentre + Vec2{-200, 0}, kCentre, &ray));
    EXPECT_EQ(ray.hit.shape, disc);
    EXPECT_EQ(ray.hit.tag, "Disc");
    EXPECT_NEAR(ray.fraction, 0.9f, 0.001f);
    EXPECT_FALSE(world.RayCast(kCentre, kCentre, &ray));
}

TEST_F(PhysicsTest, BadShapesAreRefusedWithAReason) {
    BodyId body = StaticBody(kCentre);
    BodyId gone = StaticBody(kCentre);
    world.DestroyBody(gone);
    const float nan = std::nanf("");
    ShapeDef heavy;
    heavy.density = -1;
    ShapeDef wild;
    wild.restitution = nan;
    const std::vector<Vec2> two = {{0, 0}, {10, 0}};
    const std::vector<Vec2> bunched = {{0, 0}, {0.01f, 0}, {0, 0.01f}, {0.02f, 0.02f}};
    const std::vector<Vec2> collinear = {{0, 0}, {5, 0}, {10, 0}};
    const std::vector<Vec2> nine(9, Vec2{});
    const std::vector<Vec2> notFinite = {{0, 0}, {nan, 0}, {10, 10}};
    struct Case {
        const char* name;
        std::function<ShapeId(std::string*)> add;
    };
    const Case cases[] = {
        {"zero radius", [&](auto* e) { return world.AddCircle(body, {}, 0, {}, e); }},
        {"NaN radius", [&](auto* e) { return world.AddCircle(body, {}, nan, {}, e); }},
        {"destroyed body", [&](auto* e) { return world.AddCircle(gone, {}, 5, {}, e); }},
        {"no body", [&](auto* e) { return world.AddCircle(BodyId{}, {}, 5, {}, e); }},
        {"negative density", [&](auto* e) { return world.AddCircle(body, {}, 5, heavy, e); }},
        {"NaN restitution", [&](auto* e) { return world.AddCircle(body, {}, 5, wild, e); }},
        {"loop of 2", [&](auto* e) { return world.AddLoop(body, two, LoopSide::Both, {}, e); }},
        {"bunched loop",
         [&](auto* e) { return world.AddLoop(body, bunched, LoopSide::Inward, {}, e); }},
        {"NaN loop point",
         [&](auto* e) { return world.AddLoop(body, notFinite, LoopSide::Both, {}, e); }},
        {"chain of 1",
         [&](auto* e) {
             return world.AddChain(body, {two.data(), 1}, false, {}, e);
         }},
        {"bunched chain", [&](auto* e) { return world.AddChain(body, bunched, true, {}, e); }},
        {"collinear polygon", [&](auto* e) { return world.AddPolygon(body, collinear, {}, e); }},
        {"nine points", [&](auto* e) { return world.AddPolygon(body, nine, {}, e); }},
        {"flat box",
         [&](auto* e) {
             return world.AddBox(body, {}, {10, 0.001f}, 0, {}, e);
         }},
        {"NaN box angle",
         [&](auto* e) {
             return world.AddBox(body, {}, {5, 5}, nan, {}, e);
         }},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(c.add(&error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_FALSE(c.add(nullptr)) << c.name;
    }

    // Stale handles and non-finite numbers leave the world as it was.
    BodyDef def;
    def.type = BodyType::Dynamic;
    def.position = {nan, 3};
    BodyId ball = world.CreateBody(def);
    EXPECT_EQ(world.Position(ball), (Vec2{}));
    world.SetLinearVelocity(ball, {nan, 1});
    world.SetTransform(ball, {1, 1}, nan);
    world.SetLinearVelocity(gone, {1, 1});
    world.DestroyBody(gone);
    world.DestroyShape(ShapeId{});
    world.Step(nan);
    world.Step(-1);
    EXPECT_EQ(world.Position(ball), (Vec2{}));
    EXPECT_EQ(world.LinearVelocity(gone), (Vec2{}));
    EXPECT_EQ(world.BodyCount(), 2);
}

TEST_F(PhysicsTest, HandlesGoStaleWithTheirBodyOrShape) {
    BodyId body = StaticBody(kCentre, "Old");
    ShapeId a = world.AddCircle(body, {}, 5, {});
    ShapeId b = world.AddCircle(body, {20, 0}, 5, {});
    world.DestroyShape(a);
    EXPECT_FALSE(world.IsAlive(a));
    EXPECT_TRUE(world.IsAlive(b));
    world.DestroyBody(body);
    EXPECT_FALSE(world.IsAlive(b));
    // New ones reuse the slots, yet the old handles still name nothing.
    BodyId again = StaticBody(kCentre, "New");
    ShapeId c = world.AddCircle(again, {}, 5, {});
    EXPECT_NE(again, body);
    EXPECT_FALSE(world.IsAlive(body));
    EXPECT_EQ(world.Tag(body), "");
    EXPECT_FALSE(world.IsAlive(a));
    EXPECT_EQ(world.Tag(c), "New");
    EXPECT_EQ(world.BodyOf(c), again);
}

}  // namespace
}  // namespace gb::test

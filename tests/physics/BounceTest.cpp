// Balls bouncing off the arena edge and rings: speed kept, sides solid as asked.

#include <algorithm>

#include "PhysicsFixture.h"

namespace gb::test {
namespace {

class ArenaBounce : public PhysicsTest, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        Arena(260);
        Ring(kCentre + Vec2{-120, 0}, 30);
        Ring(kCentre + Vec2{120, 10}, 30);
        Ring(kCentre + Vec2{0, 110}, 18);
        Ring(kCentre + Vec2{10, -95}, 24);
        for (Vec2 at : {Vec2{65, 60}, Vec2{-60, -55}, Vec2{-40, 150}}) {
            world.AddCircle(StaticBody(kCentre + at, "Bumper"), {}, 12, Bouncy());
        }
    }
};

// Ten minutes of fixed steps: numerical gain must not build up, and the ball must not slip
// through the arena edge.
TEST_P(ArenaBounce, BallKeepsSpeedForTenMinutes) {
    const float speed = GetParam();
    BodyId ball = Ball(kCentre + Vec2{-30, -180}, Vec2{0.37f, 0.93f}.Normalized() * speed);
    float worst = 0;
    int contacts = 0;
    for (int i = 0; i < 30000; ++i) {
        world.Step(kStep);
        contacts += Count(world.Events(), ContactPhase::Contact);
        worst = std::max(worst, std::abs(Speed(ball) / speed - 1));
        ASSERT_LT(Vec2::Distance(world.Position(ball), kCentre), 260) << "escaped at step " << i;
    }
    EXPECT_LT(worst, 0.01f);
    EXPECT_GT(contacts, 200);
}

// The same run without the correction shows that it is needed at this speed.
TEST_P(ArenaBounce, UncorrectedBallDrifts) {
    const float speed = GetParam();
    BodyId ball = Ball(kCentre + Vec2{-30, -180}, Vec2{0.37f, 0.93f}.Normalized() * speed);
    world.SetKeepSpeedOnStaticBounces(ball, false);
    Run(30000);
    EXPECT_GT(Speed(ball) / speed - 1, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ArenaBounce, ::testing::Values(90.0f, 300.0f, 500.0f));

struct RingCase {
    const char* name;
    LoopSide side;
    bool reversed;     // points given counter-clockwise
    bool startInside;  // the ball starts within the ring
    bool bounces;
};

class RingStrike : public PhysicsTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingStrike, SolidOnTheSidesAsked) {
    const RingCase& c = GetParam();
    std::vector<Vec2> points = CirclePoints(15);
    if (c.reversed) std::reverse(points.begin(), points.end());
    ASSERT_TRUE(world.AddLoop(StaticBody(kCentre, "Ring", 7), points, c.side, Bouncy()));
    // From inside the ring the ball is small enough to cross it in one second.
    float radius = c.startInside ? 4.0f : 8.0f;
    Vec2 start = c.startInside ? kCentre : kCentre + Vec2{-100, 0};
    BodyId ball = Ball(start, {200, 0}, 100, radius);

    // Half a second: enough to reach the far side, not to come back through the near one.
    std::vector<ContactEvent> events = Run(25);
    float x = world.Position(ball).x - kCentre.x;
    if (!c.bounces) {
        // Box2D touches a one-sided line from behind once the ball's centre is past it, the
        // ball already moving away: the line neither stops it nor reports a strike.
        EXPECT_FLOAT_EQ(world.LinearVelocity(ball).x, 200);
        EXPECT_GT(x, c.startInside ? 15 : -15);
        EXPECT_EQ(Count(events, ContactPhase::Contact), 0);
    } else if (c.startInside) {
        EXPECT_LT(std::abs(x), 15);
        EXPECT_GE(Count(events, ContactPhase::Contact), 1);
        EXPECT_NEAR(Speed(ball), 200, 0.5f);
    } else {
        EXPECT_LT(x, -15);
        EXPECT_LT(world.LinearVelocity(ball).x, 0);
        EXPECT_NEAR(Speed(ball), 200, 0.5f);
        // A ball wider than the ring's edges touches several at once: still one contact.
        ASSERT_EQ(Count(events, ContactPhase::Contact), 1);
        EXPECT_EQ(events[0].ownerA + events[0].ownerB, 107u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sides, RingStrike,
    ::testing::Values(RingCase{"OutwardFromOutside", LoopSide::Outward, false, false, true},
                      RingCase{"OutwardGivenCcw", LoopSide::Outward, true, false, true},
                      RingCase{"BothFromOutside", LoopSide::Both, false, false, true},
                      RingCase{"BothFromInside", LoopSide::Both, true, true, true},
                      RingCase{"InwardFromOutsidePasses", LoopSide::Inward, false, false, false},
                      RingCase{"OutwardFromInsidePasses", LoopSide::Outward, false, true, false},
                      RingCase{"InwardGivenCcwHolds", LoopSide::Inward, true, true, true}),
    [](const auto& p) { return std::string(p.param.name); });

// Shapes of one pass group go through each other and report nothing; others still collide.
TEST_F(PhysicsTest, ShapesOfOnePassGroupPassThroughEachOther) {
    auto ball = [&](Vec2 at, Vec2 velocity, int16_t group) {
        BodyDef def;
        def.type = BodyType::Dynamic;
        def.position = at;
        def.linearVelocity = velocity;
        def.bullet = true;
        BodyId body = world.CreateBody(def);
        ShapeDef shape = Bouncy();
        shape.passGroup = group;
        EXPECT_TRUE(world.AddCircle(body, {}, 8, shape));
        return body;
    };
    const BodyId apart = ball(kCentre, {100, 0}, 0);
    ball(kCentre + Vec2{40, 0}, {-100, 0}, 0);
    const BodyId through = ball(kCentre + Vec2{0, 100}, {100, 0}, 3);
    ball(kCentre + Vec2{40, 100}, {-100, 0}, 3);
    std::vector<ContactEvent> events = Run(25);
    EXPECT_EQ(Count(events, ContactPhase::Contact), 1);
    EXPECT_LT(world.LinearVelocity(apart).x, 0) << "no group: they bounce";
    EXPECT_FLOAT_EQ(world.LinearVelocity(through).x, 100) << "one group: they pass";
}

// Box2D aborts on points closer than its slop and gives a repeated closing point a zero-length
// edge; both arrive here from the game's circle builder and from hand-made polylines.
TEST_F(PhysicsTest, PolylineFaultsAreCleanedUp) {
    std::vector<Vec2> points = CirclePoints(200);
    points.insert(points.begin() + 5, points[5] + Vec2{0.01f, 0});
    points.push_back(points.back());
    BodyId arena = StaticBody(kCentre);
    ShapeId edge = world.AddLoop(arena, points, LoopSide::Inward, Bouncy());
    ASSERT_TRUE(edge);
    EXPECT_EQ(world.PointCount(edge), 35);

    // The closing point must deflect a ball like any other corner of the loop: shoot at it
    // (straight up) and at the corner a quarter turn on (straight right).
    BodyId up = Ball(kCentre + Vec2{0, -100}, {0, 300}, 101);
    BodyId right = Ball(kCentre + Vec2{-50, 0}, {300, 0}, 102);
    std::vector<ContactEvent> events = Run(60);
    Vec2 vUp = world.LinearVelocity(up), vRight = world.LinearVelocity(right);
    EXPECT_LT(vUp.y, -250);
    EXPECT_NEAR(std::abs(vUp.x), std::abs(vRight.y), 1);
    EXPECT_EQ(Count(events, ContactPhase::Contact), 2);

    std::vector<Vec2> chain = {{0, 0}, {0.02f, 0}, {50, 0}, {50, 0.03f}, {50, 50}};
    EXPECT_TRUE(world.AddChain(arena, chain, true, Bouncy()));
}

}  // namespace
}  // namespace gb::test

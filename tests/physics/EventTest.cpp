// Queued contact and overlap events: what they carry, what switches them off, and dispatch
// that survives the game removing bodies mid-list.

#include <algorithm>

#include "PhysicsFixture.h"

namespace gb::test {
namespace {

// The event seen from `self`'s side: the other body's owner and tag.
struct Seen {
    ContactPhase phase;
    uint64_t owner;
    std::string tag;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> SeenBy(const std::vector<ContactEvent>& events, uint64_t self) {
    std::vector<Seen> out;
    for (const ContactEvent& e : events) {
        if (e.ownerA == self) out.push_back({e.phase, e.ownerB, std::string(e.tagB)});
        if (e.ownerB == self) out.push_back({e.phase, e.ownerA, std::string(e.tagA)});
    }
    return out;
}

TEST_F(PhysicsTest, EventsCarryOwnersAndTagsOfBodyOrShape) {
    // A spinning group's body carries the rings' shapes; each ring is its own engine object.
    BodyId group = StaticBody(kCentre, "Group", 40);
    world.AddCircle(group, {60, 20}, 10, Bouncy("NoBreakRing", 41));
    world.AddCircle(group, {-60, -20}, 10, Bouncy());
    Ball(kCentre + Vec2{20, 20}, {200, 0}, 100);
    Ball(kCentre + Vec2{-20, -20}, {-200, 0}, 101);

    std::vector<ContactEvent> events = Run(20);
    EXPECT_EQ(SeenBy(events, 100), (std::vector<Seen>{{ContactPhase::Contact, 41, "NoBreakRing"}}));
    EXPECT_EQ(SeenBy(events, 101), (std::vector<Seen>{{ContactPhase::Contact, 40, "Group"}}));
    EXPECT_EQ(SeenBy(events, 41), (std::vector<Seen>{{ContactPhase::Contact, 100, "Ball"}}));
}

TEST_F(PhysicsTest, SensorReportsOverlapWithoutDeflecting) {
    BodyId pickup = StaticBody(kCentre, "Pickup", 7);
    ShapeDef sensor;
    sensor.sensor = true;
    world.AddCircle(pickup, {}, 30, sensor);
    BodyId ball = Ball(kCentre + Vec2{-100, 5}, {250, 0});

    std::vector<ContactEvent> events = Run(60);
    EXPECT_EQ(SeenBy(events, 100), (std::vector<Seen>{{ContactPhase::OverlapBegin, 7, "Pickup"},
                                                      {ContactPhase::OverlapEnd, 7, "Pickup"}}));
    EXPECT_EQ(world.LinearVelocity(ball), (Vec2{250, 0}));
    EXPECT_NEAR(world.Position(ball).x, kCentre.x + 200, 0.01f);
}

struct SwitchCase {
    const char* name;
    bool sensor;
    bool wholeBody;  // switch the body's active flag instead of the shape
};

class SwitchedOff : public PhysicsTest, public ::testing::WithParamInterface<SwitchCase> {
protected:
    void Switch(bool on) {
        if (GetParam().wholeBody) {
            world.SetActive(world.BodyOf(ring), on);
        } else {
            world.SetEnabled(ring, on);
        }
    }
    void SetUp() override {
        ShapeDef def = Bouncy();
        def.sensor = GetParam().sensor;
        ring = world.AddLoop(StaticBody(kCentre, "Ring", 7), CirclePoints(30), LoopSide::Both, def);
    }
    ShapeId ring;
};

TEST_P(SwitchedOff, NeitherCollidesNorReportsNorIsFound) {
    Switch(false);
    BodyId ball = Ball(kCentre + Vec2{-100, 0}, {250, 0});
    EXPECT_TRUE(Run(60).empty());
    EXPECT_NEAR(world.Position(ball).x, kCentre.x + 200, 0.01f);
    EXPECT_TRUE(world.OverlapCircle(kCentre + Vec2{30, 0}, 5).empty());

    // Back on, the ring acts again on the way back.
    Switch(true);
    world.SetLinearVelocity(ball, {-250, 0});
    std::vector<ContactEvent> events = Run(40);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].phase,
              GetParam().sensor ? ContactPhase::OverlapBegin : ContactPhase::Contact);
    EXPECT_EQ(world.OverlapCircle(kCentre + Vec2{30, 0}, 5).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, SwitchedOff,
                         ::testing::Values(SwitchCase{"SolidShape", false, false},
                                           SwitchCase{"SensorShape", true, false},
                                           SwitchCase{"SolidBody", false, true},
                                           SwitchCase{"SensorBody", true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// Off while touching: the sensor goes quiet, with no end reported; on again, a fresh begin.
TEST_F(PhysicsTest, SwitchingSensorWhileTouchingReportsOnlyTheNewBegin) {
    for (bool wholeBody : {false, true}) {
        SCOPED_TRACE(wholeBody ? "body" : "shape");
        Vec2 at = kCentre + Vec2{wholeBody ? 1000.0f : 0.0f, 0};
        ShapeDef sensor;
        sensor.sensor = true;
        ShapeId ring = world.AddCircle(StaticBody(at), {}, 30, sensor);
        auto turn = [&](bool on) {
            wholeBody ? world.SetActive(world.BodyOf(ring), on) : world.SetEnabled(ring, on);
        };
        BodyId ball = Ball(at + Vec2{-20, 0}, {});
        ASSERT_EQ(Count(Run(1), ContactPhase::OverlapBegin), 1);
        turn(false);
        EXPECT_TRUE(Run(3).empty());
        turn(true);
        std::vector<ContactEvent> events = Run(3);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].phase, ContactPhase::OverlapBegin);
        world.SetLinearVelocity(ball, {0, 300});
        EXPECT_EQ(Count(Run(10), ContactPhase::OverlapEnd), 1);
        world.DestroyBody(ball);
    }
}

// One step gives the first ball a contact and an overlap, and the second ball a contact; the
// game removes the first ball (and the wall) while handling its first event.
TEST_F(PhysicsTest, RemovalDuringDispatchSkipsTheRemovedBodysEvents) {
    BodyId wall = StaticBody(kCentre + Vec2{0, 0}, "Wall", 5);
    world.AddBox(wall, {}, {5, 100}, 0, Bouncy());
    BodyId zone = StaticBody(kCentre + Vec2{-12, 40}, "Zone", 6);
    ShapeDef sensor;
    sensor.sensor = true;
    world.AddCircle(zone, {}, 10, sensor);
    BodyId first = Ball(kCentre + Vec2{-14, 40}, {100, 0}, 100);
    BodyId second = Ball(kCentre + Vec2{-14, -40}, {100, 0}, 101);

    world.Step(kStep);
    ASSERT_EQ(world.Events().size(), 3u);
    std::vector<ContactEvent> delivered;
    world.DispatchEvents([&](const ContactEvent& e) {
        delivered.push_back(e);
        if (e.bodyA == first || e.bodyB == first) {
            world.DestroyBody(first);
            world.DestroyBody(wall);
        }
    });
    EXPECT_FALSE(world.IsAlive(first));
    // The first event named the first ball; the others named it or the wall.
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_TRUE(delivered[0].bodyA == first || delivered[0].bodyB == first);
    for (const ContactEvent& e : world.Events()) EXPECT_FALSE(world.IsCurrent(e));

    // The world carries on; the second ball had bounced within the step.
    EXPECT_TRUE(Run(10).empty());
    EXPECT_EQ(world.LinearVelocity(second), (Vec2{-100, 0}));
    EXPECT_EQ(world.BodyCount(), 2);
}

}  // namespace
}  // namespace gb::test

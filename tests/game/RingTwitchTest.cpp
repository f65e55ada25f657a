// Turning groups: a steady spin, and twitching bursts with their length, their speed band and
// the still frame between them.

#include "RoundFixture.h"
#include "rings/RingSpin.h"
#include "rings/RingTwitch.h"

namespace gb::test {
namespace {

// Turns bare groups frame by frame in a live round and reads their local rotation back. The twitch
// test follows the bursts through the behaviour's own timer and flag, while the spin test compares
// the total turn with rate times time.
class Turning : public RoundFixture {};

TEST_F(Turning, BurstsLastHalfASecondToFourAndAHalfAtAtLeastThreeDegrees) {
    Enter(7);
    struct Case {
        float maxSpinSpeed;
        float slowest, fastest;  // size of a burst's speed
        bool negativeOnly;
    } cases[] = {{45, 3, 45, false}, {6, 3, 6, false}, {0, 0, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxSpinSpeed);
        Object* o = e().Create("group");
        auto* t = o->Add<RingTwitch>();
        t->maxSpinSpeed = c.maxSpinSpeed;
        e().Awaken();
        int bursts = 0, stillFrames = 0;
        float lastAngle = 0;
        // 3600 frames are 60 s, and bursts of at most 4.5 s fit about 13 times, which leaves room
        // above the 10 asked for below.
        for (int frame = 0; frame < 60 * 60 && bursts < 40; ++frame) {
            Step();
            const float turned = o->localRotation - lastAngle;
            lastAngle = o->localRotation;
            if (!t->spinCheck) {
                ++stillFrames;
                EXPECT_EQ(turned, 0) << "no turn in the frame a burst ends";
                continue;
            }
            if (t->spinTime <= Time::deltaTime * 1.5f) {
                ++bursts;
                EXPECT_GE(t->maxSpinTime, 0.5f);
                EXPECT_LE(t->maxSpinTime, 4.5f);
                EXPECT_GE(std::abs(t->spinSpeed), c.slowest);
                EXPECT_LE(std::abs(t->spinSpeed), c.fastest);
                if (c.negativeOnly) {
                    EXPECT_LE(t->spinSpeed, 0);
                }
            }
        }
        EXPECT_GE(bursts, 10);
        // The loop can stop while the last burst is still running, so that one may have no still
        // frame yet.
        EXPECT_GE(stillFrames, bursts - 1);
        o->Remove();
    }
}

TEST_F(Turning, ASpinTurnsAtItsRate) {
    Enter(7);
    Object* o = e().Create("group");
    o->Add<RingSpin>()->rotateRingSpeed = -30;
    e().Awaken();
    Seconds(2);
    // The rate is 0.5 degrees a frame, so the tolerance allows about one frame more or less.
    EXPECT_NEAR(o->localRotation, -60, 0.6f);
}

}  // namespace
}  // namespace gb::test

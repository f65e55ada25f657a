// Light rings in level 1-4: the toggle and its 0.25 s window, lighting every ring wins once,
// putting one out never checks, and standing rings pay their clear bonus.

#include "RoundFixture.h"
#include "boot/SceneIndex.h"
#include "rings/Bricks.h"
#include "rings/LightRingBehavior.h"

namespace gb::test {
namespace {

class LightRings : public RoundFixture {
protected:
    void SetUp() override {
        RoundFixture::SetUp();
        Enter(scene::LevelScene(1, 4));
        lights = e().FindBehaviours<LightRingBehavior>();
        ASSERT_EQ(lights.size(), 2u);
        Step(20);  // past the strike window
    }
    void Strike(LightRingBehavior* l, const char* tag = "Ball") { l->OnContact(Ball(), tag); }
    bool Pending(const std::string& step) {
        for (auto& p : e().PendingSteps())
            if (p.step == step) return true;
        return false;
    }
    std::vector<LightRingBehavior*> lights;
};

TEST_F(LightRings, StrikesToggleOutsideTheWindowOnly) {
    LightRingBehavior* l = lights[0];
    EXPECT_FALSE(l->lightStatus);
    EXPECT_FALSE(l->lightOn->activeSelf());
    struct Step_ {
        int framesBefore;  // frames since the last strike
        bool lit;
    } steps[] = {{0, true}, {15, true}, {1, false}, {20, true}, {16, false}};
    // 15 frames is exactly 0.25 s, not yet past the window; 16 is.
    for (const Step_& s : steps) {
        Step(s.framesBefore);
        Strike(l, s.framesBefore % 2 ? "shots" : "Ball");
        EXPECT_EQ(l->lightStatus, s.lit) << s.framesBefore;
        EXPECT_EQ(l->lightOn->activeSelf(), s.lit);
        EXPECT_EQ(l->lightOff->activeSelf(), !s.lit);
        EXPECT_EQ(gm().lightRingsLit, s.lit ? 1 : 0);
    }
    EXPECT_FALSE(Pending("LevelComplete")) << "one of two lit wins nothing";
}

TEST_F(LightRings, LightingTheLastWinsAndStandingRingsPayTheirBonus) {
    const size_t standing = e().FindBehaviours<Bricks>().size();
    ASSERT_EQ(standing, 7u);
    Strike(lights[0]);
    Strike(lights[1]);
    EXPECT_EQ(gm().bricksLeft, 0);
    EXPECT_TRUE(Pending("LevelComplete"));
    Step();
    EXPECT_EQ(gm().score, 3000.0f * standing) << "each standing ring pays 3000 once";
    Step(5);
    EXPECT_TRUE(e().FindBehaviours<Bricks>().empty());
    EXPECT_EQ(gm().score, 3000.0f * standing);
}

}  // namespace
}  // namespace gb::test

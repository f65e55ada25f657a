// Animation states reach their end poses on unscaled time and can hide their object.

#include "UiTestSupport.h"
#include "platform/core/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIAnimator.h"

namespace gb::test {
namespace {

// Drives a UIAnimator on a panel frame by frame and checks the pose it leaves behind. SetUp gives
// the panel a resting pose of y 93 and alpha 0.8, so an element at rest is recognised by those
// numbers, and a slide runs between 93 and 93 - 2000 = -1907. The tests start a state by name with
// Play, let frames pass with RunSeconds, then read the position, scale and alpha. The tests cover
// finished, interrupted, looping, paused and hidden animations.
class AnimatorTest : public UiTest {
protected:
    Panel* panel = nullptr;
    UIAnimator* anim = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        panel = Make<Panel>("pausePanel");
        panel->anchoredPosition = {0, 93};
        panel->alpha = 0.8f;
        anim = panel->object()->Add<UIAnimator>();
        anim->slideOffset = {0, -2000};
        // The pose and offset are set before waking and the first frame, so the animator starts
        // from the final values.
        engine.Awaken();
        Step();
    }
    void RunSeconds(float s) {
        // The cast drops any fraction, so one frame is added to pass the asked time: 0.5 s gives
        // 30 + 1 = 31 frames.
        for (int i = 0; i < static_cast<int>(s * 60) + 1; ++i) Step();
    }
};

struct EndCase {
    const char* state;
    Vec2 position;
    float scale;
    float alpha;
};

class AnimatorEndTest : public AnimatorTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AnimatorEndTest, ReachesTheEndPoseWhileTheGameIsPaused) {
    const EndCase& c = GetParam();
    Time::timeScale = 0;  // menus animate on real time
    ASSERT_TRUE(anim->Play(c.state));
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_EQ(anim->CurrentState(), c.state);
    RunSeconds(0.5f);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_NEAR(panel->anchoredPosition.x, c.position.x, 1e-3f);
    EXPECT_NEAR(panel->anchoredPosition.y, c.position.y, 1e-3f);
    EXPECT_NEAR(panel->object()->localScale.x, c.scale, 1e-4f);
    EXPECT_NEAR(panel->alpha, c.alpha, 1e-4f);
    // An out state leaves its object shown here, because hideAfterOut is not set.
    EXPECT_TRUE(panel->object()->IsShown());
    EXPECT_EQ(anim->CurrentState(), c.state);
}

// In states end at the resting pose. Out states change one property and leave the others at rest:
// offset for SlideOut, scale for ScaleOut, alpha for FadeOut.
INSTANTIATE_TEST_SUITE_P(States, AnimatorEndTest,
                         ::testing::Values(EndCase{"SlideIn", {0, 93}, 1, 0.8f},
                                           EndCase{"SlideOut", {0, -1907}, 1, 0.8f},
                                           EndCase{"ScaleIn", {0, 93}, 1, 0.8f},
                                           EndCase{"ScaleOut", {0, 93}, 0, 0.8f},
                                           EndCase{"FadeIn", {0, 93}, 1, 0.8f},
                                           EndCase{"FadeOut", {0, 93}, 1, 0}));

TEST_F(AnimatorTest, SlideInStartsAtTheOffsetAndEases) {
    anim->Play("SlideIn");
    EXPECT_NEAR(panel->anchoredPosition.y, -1907, 1e-3f);  // no frame at rest before it moves
    RunSeconds(0.1f);
    float y = panel->anchoredPosition.y;
    EXPECT_GT(y, -1907);
    EXPECT_LT(y, 93);
}

TEST_F(AnimatorTest, OutStateHidesTheObjectWhenAskedAndLeavesItAtRest) {
    anim->hideAfterOut = true;
    anim->Play("SlideOut");
    RunSeconds(0.5f);
    EXPECT_FALSE(panel->object()->activeSelf());
    // Once hidden, the panel is back at 93, not at -1907, so showing it again needs no
    // repositioning.
    EXPECT_NEAR(panel->anchoredPosition.y, 93, 1e-3f);
    panel->object()->SetActive(true);
    anim->Play("FadeIn");
    EXPECT_NEAR(panel->alpha, 0, 1e-4f);
    RunSeconds(0.5f);
    EXPECT_NEAR(panel->alpha, 0.8f, 1e-4f);
    EXPECT_TRUE(panel->object()->IsShown());
}

TEST_F(AnimatorTest, InterruptedSlideTurnsBackFromWhereItIs) {
    anim->Play("SlideOut");
    RunSeconds(0.15f);
    float midway = panel->anchoredPosition.y;
    anim->Play("SlideIn");
    // Starting SlideIn would normally put the panel at -1907; during a running slide it must not
    // jump there.
    EXPECT_NEAR(panel->anchoredPosition.y, midway, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_NEAR(panel->anchoredPosition.y, 93, 1e-3f);
}

TEST_F(AnimatorTest, PulseLoopsUntilStopped) {
    anim->Play("Pulse");
    float largest = 1;
    for (int i = 0; i < 200; ++i) {
        Step();
        largest = std::max(largest, panel->object()->localScale.x);
    }
    EXPECT_TRUE(anim->IsPlaying());
    // The tolerance is wide because whole frames may step past the exact peak of the pulse.
    EXPECT_NEAR(largest, 1.08f, 0.005f);
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(panel->object()->localScale, (Vec2{1, 1}));
}

TEST_F(AnimatorTest, ScaledTimeWaitsWhilePausedAndUnknownStatesChangeNothing) {
    anim->useUnscaledTime = false;
    Time::timeScale = 0;
    anim->Play("FadeOut");
    RunSeconds(1);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_NEAR(panel->alpha, 0.8f, 1e-4f);
    Time::timeScale = 1;
    RunSeconds(0.5f);
    EXPECT_NEAR(panel->alpha, 0, 1e-4f);

    // A rejected name returns false and keeps the last state's name, even though that state has
    // ended.
    EXPECT_FALSE(anim->Play("Wobble"));
    EXPECT_EQ(anim->CurrentState(), "FadeOut");
}

TEST_F(AnimatorTest, HidingMidwayReturnsTheElementToRest) {
    anim->Play("ScaleOut");
    RunSeconds(0.1f);
    panel->object()->SetActive(false);
    // No frame runs after SetActive, so the stop and the reset to scale 1 happen within the hiding
    // itself.
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(panel->object()->localScale, (Vec2{1, 1}));
}

}  // namespace
}  // namespace gb::test

// The arcade choice screen through the real scene: area locks and stars, level locks and star
// marks, the area windows with their animations and the reopening of the window just left,
// the notices, the hearts and counts, and Escape.

#include "HudFixture.h"
#include "arcade/ArcadeChoiceScreen.h"
#include "arcade/AreaButtonStuff.h"
#include "arcade/HardTag.h"
#include "arcade/LevelButtonIndicators.h"
#include "arcade/PickArea.h"
#include "platform/audio/NullAudio.h"
#include "platform/core/Services.h"
#include "platform/ui/UIAnimator.h"
#include "state/LifeTimerRewards.h"

namespace gb::test {
namespace {

// Tests call Open first, because pick(), area() and level() search the scene that is loaded at
// that moment. Game data changed later in a test shows on screen only after a Step().
class Choice : public HudFixture {
protected:
    // The prepare callback runs after Boot() but before the scene loads, so the screen starts up
    // with the data already in place. The one Step() gives the scene its first frame. A failing
    // ASSERT_TRUE here returns from Open only; the calling test goes on.
    template <class Prepare>
    void Open(Prepare prepare) {
        Boot();
        prepare(data(), timers());
        e().LoadSceneNow(scene::kArcadeChoice);
        Step();
        ASSERT_TRUE(ArcadeChoiceScreen::instance);
    }
    void Open() {
        Open([](DataManager&, TimerDataManager&) {});
    }
    PickArea& pick() { return *e().FindBehaviour<PickArea>(); }
    // Matches on the button's own areaIndex, which counts from 1, so the order of the search does
    // not matter. A missing button throws, which googletest reports as a failure of the test.
    AreaButtonStuff& area(int a) {
        for (auto* s : e().FindBehaviours<AreaButtonStuff>())
            if (s->areaIndex == a) return *s;
        throw std::runtime_error("no area button");
    }
    /// The level button's indicators, found even while its window is closed.
    LevelButtonIndicators& level(int a, int l) {
        Object* o = e().FindEvenHidden("levelButton" + std::to_string(a) + "_" + std::to_string(l));
        return *o->Get<LevelButtonIndicators>();
    }
    // Counts every button click recorded so far, including those made while opening windows, so
    // tests compare against an earlier count. The cast needs the platform's audio to be a
    // NullAudio.
    int Clicks() {
        int n = 0;
        for (auto& p : static_cast<NullAudio*>(Platform().audio)->Plays())
            n += p.clip == "buttonClip";
        return n;
    }
};

// Two separate locks are followed: lockPanel2 depends on the star of level 1-20, while LockPanel
// depends on lastArea.
TEST_F(Choice, AreasTwoToTenStayLockedUntilLevelOneTwentyHasAStarThenOpenForGood) {
    Open();
    EXPECT_FALSE(Shown(area(1).lockPanel2));
    EXPECT_FALSE(Shown(area(1).LockPanel));
    for (int a = 2; a <= 10; ++a) {
        EXPECT_TRUE(Shown(area(a).lockPanel2)) << a;
        EXPECT_FALSE(Shown(area(a).LockPanel)) << "lastArea 10 leaves the other lock open";
    }
    // Pressing a locked area brings up the notice instead of a level window, and the notice has to
    // be closed again before going on.
    ASSERT_TRUE(Tap("ArcadeChoiceScreen.OpenWindow(2)"));
    EXPECT_TRUE(Shown(ArcadeChoiceScreen::instance->notAvailPanel));
    ASSERT_TRUE(Tap("ArcadeChoiceScreen.CloseAreaChoiceWindow(1)"));
    EXPECT_FALSE(Shown(ArcadeChoiceScreen::instance->notAvailPanel));

    // Both indices count from 0, so [0][19] is area 1, level 20.
    data().ArcCompletionRank[0][19] = 1;
    Step();
    for (int a = 2; a <= 10; ++a) EXPECT_FALSE(Shown(area(a).lockPanel2)) << a;
    // Taking the star away shows that the opening is remembered by the screen and not worked out
    // anew from the rank in each frame.
    data().ArcCompletionRank[0][19] = 0;
    Step();
    EXPECT_FALSE(Shown(area(5).lockPanel2)) << "a lock once opened stays open";
    // With lastArea 4, area 5 lies beyond the limit and gets LockPanel, while area 4 is the limit
    // itself and stays open. Unlike the star lock, this one can close during a visit.
    data().lastArea = 4;
    Step();
    EXPECT_TRUE(Shown(area(5).LockPanel));
    EXPECT_FALSE(Shown(area(4).LockPanel));
}

// AreaStars counts areas directly, so [2] belongs to area 3 only if read from 0 as well: area 3
// shows 60/60 and area 2 shows 0/60. The rank at [1][4] is level 2-5.
TEST_F(Choice, StarsReadOutOfSixtyAndLevelButtonsFollowTheirPredecessor) {
    Open([](DataManager& d, TimerDataManager&) {
        d.ArcCompletionRank[0][19] = 1;
        d.AreaStars[2] = 60;
        d.ArcCompletionRank[1][4] = 2;
    });
    EXPECT_EQ(Text(area(3).StarCount), "60/60");
    EXPECT_EQ(Text(area(2).StarCount), "0/60");
    EXPECT_EQ(Text(area(7).areaText), "Area 7");
    ASSERT_TRUE(Tap("PickArea.OpenAreaWindow(2)"));
    EXPECT_FALSE(Shown(level(2, 1).LockPanel)) << "2-1 is open as soon as the area is";
    // Level 2-1 has no stars yet, so its successor is still locked.
    EXPECT_TRUE(Shown(level(2, 2).LockPanel));
    EXPECT_TRUE(Shown(level(2, 6).LockPanel) == false) << "2-5 has stars, so 2-6 is open";
    // A rank of 2 lights the first two marks and leaves the third dark.
    LevelButtonIndicators& two = level(2, 5);
    EXPECT_TRUE(Shown(two.cleared1));
    EXPECT_TRUE(Shown(two.cleared2));
    EXPECT_FALSE(Shown(two.cleared3));
    data().ArcCompletionRank[1][0] = 1;
    Step();
    EXPECT_FALSE(Shown(level(2, 2).LockPanel));
    // The predecessor's star is removed again, as with the area locks, to show that an opened
    // level button does not fall back.
    data().ArcCompletionRank[1][0] = 0;
    Step();
    EXPECT_FALSE(Shown(level(2, 2).LockPanel)) << "never locked again";
    // Level scenes are numbered 6 + 20 * (area - 1) + level, so level 2-1 is 6 + 20 + 1 = 27.
    ASSERT_TRUE(Tap("LoadOnClick.LoadScene(27)"));
    EXPECT_EQ(e().activeScene(), scene::LevelScene(2, 1));
}

// Scene 8 is level 1-2, whose predecessor has no star. Tap still returns true for the locked
// button, so the proof lies in the scene staying the same.
TEST_F(Choice, ALockedLevelButtonTakesNoPress) {
    Open();
    ASSERT_TRUE(Tap("PickArea.OpenAreaWindow(1)"));
    ASSERT_TRUE(Tap("LoadOnClick.LoadScene(8)"));
    EXPECT_EQ(e().activeScene(), scene::kArcadeChoice);
}

// One row of the reopening table: the scene the player came from and the area whose window should
// then be open.
struct ReopenCase {
    const char* name;
    int lastScene;
    int area;  // 0: no window
};

class ChoiceReopen : public Choice, public ::testing::WithParamInterface<ReopenCase> {};

TEST_P(ChoiceReopen, TheWindowOfTheLevelJustLeftOpensAgain) {
    const ReopenCase& c = GetParam();
    Open([&](DataManager& d, TimerDataManager&) { d.lastScene = c.lastScene; });
    // Every area is checked, not just the expected one, so a second window left open would fail
    // too. The animator must be enabled for the open window alone.
    for (int a = 1; a <= PickArea::kAreas; ++a) {
        EXPECT_EQ(Shown(*pick().Window(a)), a == c.area) << "area " << a;
        UIAnimator* anim = pick().Animator(a)->get();
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(anim->enabled(), a == c.area);
    }
    if (c.area) {
        // The reopened window plays the same "Out" state as one opened by a press.
        EXPECT_EQ(pick().Animator(c.area)->get()->CurrentState(),
                  "Area" + std::to_string(c.area) + "Out");
    }
}

// From the scene numbering, 58 is 6 + 40 + 12, level 3-12, and 205 is 6 + 180 + 19, level 10-19.
// Level 3-20, scene 66, is the last of its area and reopens nothing. Scenes 6 and 2 lie below the
// first level, 7, so they belong to no area.
INSTANTIATE_TEST_SUITE_P(
    Table, ChoiceReopen,
    ::testing::Values(ReopenCase{"Level3_12", 58, 3}, ReopenCase{"Level3_20", 66, 0},
                      ReopenCase{"Level1_1", 7, 1}, ReopenCase{"Level10_19", 205, 10},
                      ReopenCase{"ChoiceScreen", 6, 0}, ReopenCase{"Title", 2, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// The star on level 1-20 is needed first, or the button of area 4 would be locked and open no
// window.
TEST_F(Choice, AnAreaWindowOpensAndClosesWithItsAnimationsAndOutOfRangeOnlyClicks) {
    Open([](DataManager& d, TimerDataManager&) { d.ArcCompletionRank[0][19] = 1; });
    ASSERT_TRUE(Tap("PickArea.OpenAreaWindow(4)"));
    EXPECT_TRUE(Shown(pick().area4));
    EXPECT_EQ(pick().area4Anim->CurrentState(), "Area4Out");
    ASSERT_TRUE(Tap("PickArea.CloseLevelChoiceWindow(4)"));
    EXPECT_EQ(pick().area4Anim->CurrentState(), "Area4In");
    EXPECT_TRUE(Shown(pick().area4)) << "hidden only once the closing has played";
    // Long enough for the closing animation to end and the delayed hiding to run.
    Seconds(0.6f);
    EXPECT_FALSE(Shown(pick().area4));

    const int before = Clicks();
    // Called directly, since no button carries these numbers. Each call clicks once, and the close
    // schedules no CloseArea, so no window is hidden later.
    pick().OpenAreaWindow(11);
    pick().CloseLevelChoiceWindow(0);
    EXPECT_EQ(Clicks(), before + 2);
    EXPECT_FALSE(pick().IsInvoking("CloseArea"));
    // Choice 4 adds two clicks to the two already counted, making before + 4. Choice 9 is outside
    // 1..4 and adds a single one, making before + 5.
    ArcadeChoiceScreen::instance->OpenWindow(4);
    EXPECT_EQ(Clicks(), before + 4) << "choices 1..4 click twice";
    EXPECT_TRUE(Shown(ArcadeChoiceScreen::instance->notAvailPanel2));
    ArcadeChoiceScreen::instance->OpenWindow(9);
    EXPECT_EQ(Clicks(), before + 5);
}

TEST_F(Choice, TheScreenShowsHeartsBatteriesStarsAndTheCountdown) {
    Open([](DataManager& d, TimerDataManager& t) {
        d.coins = 123;
        d.TotalStars = 41;
        t.lives = 2;
    });
    ArcadeChoiceScreen& s = *ArcadeChoiceScreen::instance;
    EXPECT_EQ(Text(s.BattsText), "123");
    EXPECT_EQ(Text(s.StarsText), "41");
    // Hearts go out from the first one on: with two lives inHeart1 is dark while 2 and 3 stay lit,
    // and at zero the third is dark as well.
    EXPECT_FALSE(Shown(s.inHeart1));
    EXPECT_TRUE(Shown(s.inHeart2));
    EXPECT_TRUE(Shown(s.inHeart3));
    // Compared with the timer's own string, because the countdown depends on the clock and has no
    // fixed text.
    EXPECT_EQ(Text(s.LifeTimeText), LifeTimerRewards::instance->timerString);
    timers().lives = 0;
    Step();
    EXPECT_FALSE(Shown(s.inHeart3));
    auto tags = e().FindBehaviours<HardTag>();
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(tags.empty());
    for (HardTag* tag : tags) EXPECT_TRUE(Shown(tag->hardTag));
}

TEST_F(Choice, EscapeAndTheBackButtonLeadToTheTitle) {
    Open();
    Key(Key::Escape);
    Step();
    EXPECT_EQ(e().activeScene(), scene::kTitle);
    // Escape has left the choice screen, so it is loaded again before the button is tried. Leaving
    // by the button must also record the choice screen as lastScene.
    e().LoadSceneNow(scene::kArcadeChoice);
    Step();
    ASSERT_TRUE(Tap("LoadOnClick.LoadScene(2)"));
    EXPECT_EQ(e().activeScene(), scene::kTitle);
    EXPECT_EQ(data().lastScene, scene::kArcadeChoice);
}

TEST_F(Choice, APausedRoundLeftForTheChoiceScreenDoesNotLeaveTheClockStopped) {
    // The time scale is global and outlives a scene change, so the stopped clock is set before the
    // load and the new scene has to start it again.
    Open([](DataManager&, TimerDataManager&) { Time::timeScale = 0; });
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
}

}  // namespace
}  // namespace gb::test

// The scene buttons: the configured scene load that saves and notes the scene left, the
// next-level button at an area's end, and the Chill and Challenge best-score resets.

#include <filesystem>

#include "HudFixture.h"
#include "arcade/LoadOnClick.h"
#include "arcade/NextLevelOnClick.h"
#include "arcade/ResetOnClick.h"

namespace gb::test {
namespace {

using SceneButtons = HudFixture;

// Makes an object named "button", adds a T to it and runs Awaken before returning, so the test can
// call the component's click method at once. Nothing here lays out or taps a real button.
template <class T>
T& AddTo(Engine& e) {
    T* t = e.Create("button")->Add<T>();
    e.Awaken();
    return *t;
}

TEST_F(SceneButtons, ASceneButtonSavesNotesTheSceneLeftAndLoads) {
    Enter(scene::LevelScene(3, 12));
    // The file is removed first, so that finding it at the end proves the click wrote it and not
    // the entry into the level.
    std::filesystem::remove(dir_ / "PlayerInfo13.dat");
    data().coins = 77;
    AddTo<LoadOnClick>(e()).LoadScene(scene::kArcadeChoice);
    Step();
    EXPECT_EQ(e().activeScene(), scene::kArcadeChoice);
    // The scene noted is the one left, level 3-12, not the one just loaded.
    EXPECT_EQ(data().lastScene, scene::LevelScene(3, 12));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "PlayerInfo13.dat"));
}

// A level to leave and the scene index its next-level button must load. The literal indexes pin
// the scene numbering: 1-1 expects 8 and 5-19 expects 106, which are 98 apart, just as levels 1-2
// and 5-20 are (4 * 20 + 18).
struct NextCase {
    int area, level, expect;
};

class NextLevel : public HudFixture, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextLevel, LeadsToTheFollowingLevelOrTheChoiceScreenAfterLevelTwenty) {
    const NextCase& c = GetParam();
    const int here = scene::LevelScene(c.area, c.level);
    Enter(here);
    AddTo<NextLevelOnClick>(e()).LoadScene();
    Step();
    EXPECT_EQ(e().activeScene(), c.expect);
    EXPECT_EQ(data().lastScene, here);
}

INSTANTIATE_TEST_SUITE_P(Table, NextLevel,
                         ::testing::Values(NextCase{5, 20, scene::kArcadeChoice},
                                           NextCase{5, 19, 106}, NextCase{1, 20, 6},
                                           NextCase{1, 1, 8}),
                         [](const auto& param) {
                             // Builds names such as Area5Level20. GoogleTest needs them unique and
                             // free of spaces and dashes, so "5-20" would not do.
                             return "Area" + std::to_string(param.param.area) + "Level" +
                                    std::to_string(param.param.level);
                         });

TEST_F(SceneButtons, TheChillResetClearsTheSavedScoreAndTheRoundsTexts) {
    Enter(scene::kChill, [](DataManager& d, TimerDataManager&) { d.zenScore = 42; });
    // The round starts from the saved 42, so the zeros below come from the reset and not from a
    // fresh record.
    EXPECT_FLOAT_EQ(gm().score, 42);
    Begin();
    AddTo<ResetOnClick>(e()).Reset(1);
    EXPECT_FLOAT_EQ(data().zenScore, 0);
    EXPECT_FLOAT_EQ(gm().score, 0);
    EXPECT_EQ(Text(gm().scoreText), "Score: 0");
    EXPECT_EQ(Text(gm().UIScore), "0");
    EXPECT_TRUE(gm().deadBall) << "the paddle assembly is being replaced";
    Seconds(0.25f);  // a new assembly at once, ready 0.1 s later
    EXPECT_FALSE(gm().deadBall);
}

TEST_F(SceneButtons, TheChallengeResetAlsoClearsTheHighScoreLineAndOtherValuesDoNothing) {
    Enter(scene::kChallenge, [](DataManager& d, TimerDataManager&) { d.cmScore = 9; });
    ResetOnClick& reset = AddTo<ResetOnClick>(e());
    // The value with no effect goes first, while the score is still 9. After Reset(2) the score is
    // 0, and a wrong clearing by Reset(3) could not be seen.
    reset.Reset(3);
    EXPECT_FLOAT_EQ(data().cmScore, 9);
    reset.Reset(2);
    EXPECT_FLOAT_EQ(data().cmScore, 0);
    EXPECT_EQ(Text(gm().cmHighScore), "0");
    EXPECT_EQ(Text(gm().scoreText), "Score: 0");
}

}  // namespace
}  // namespace gb::test

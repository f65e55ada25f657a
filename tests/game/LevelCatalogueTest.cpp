// The catalogue's 200 entries and the selection of the current level by scene.

#include <gtest/gtest.h>

#include "arcade/LevelCatalogue.h"
#include "arcade/LevelData.h"
#include "platform/core/Core.h"

namespace gb {
namespace {

// Checks the catalogue first as a plain list and then through a running engine, where the active
// scene decides which entry is selected. Both halves rely on one flat order of twenty entries to
// an area, so area 2, level 11 is entry (2 - 1) * 20 + 11 - 1 = 30. The scene tests need their
// steps in order: create the catalogue and run a frame, enter a scene, then call Setup. The
// selection is a pointer into the catalogue's own list, so several tests compare addresses rather
// than values.
const Level& At(const std::vector<Level>& list, int area, int level) {
    return list[static_cast<size_t>((area - 1) * 20 + level - 1)];
}

// Entry 39, for example, must be area 39 / 20 + 1 = 2 and level 39 % 20 + 1 = 20, the last level
// before area 3 begins.
TEST(LevelCatalogue, HoldsTwoHundredLevelsInOrder) {
    auto list = LevelCatalogue();
    ASSERT_EQ(list.size(), 200u);
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].areaIndex, static_cast<int>(i / 20) + 1);
        EXPECT_EQ(list[i].levelIndex, static_cast<int>(i % 20) + 1);
    }
}

TEST(LevelCatalogue, FirstLevelReadsBackWhole) {
    const auto list = LevelCatalogue();
    // At returns a reference into the list it is given, so the list has to be a named local; a
    // temporary would be gone before the comparison.
    const Level& l = At(list, 1, 1);
    const Level expected(1, 1, 5, 0, 1, 17, 20, 5000, 7500, 10000, 1, 1, 0, 3);
    EXPECT_EQ(nlohmann::json(l), nlohmann::json(expected));
}

// The rows below fill this by position, so a member moved or inserted here silently shifts the
// numbers of each row.
struct Spot {
    int area, level;
    int rings, lightRings, type;
    float limitX, limitY;
    int one, two, three, winPoints, bad, prize, inst;
};

TEST(LevelCatalogue, SpotChecksAcrossTheGrids) {
    const Spot spots[] = {
        {10, 8, 41, 1, 0, 38, 11, 41000, 200000, 300000, 10, 1, 0, 0},
        {1, 4, 7, 2, 3, 26, 17, 6000, 16000, 24000, 8, 1, 0, 5},  // lights, limited
        {5, 3, 7, 2, 0, 26, 17, 7000, 19500, 27000, 10, 3, 0,
         0},  // lightRings 2 off a lights level
        {10, 5, 15, 6, 2, 26, 17, 14000, 50000, 80000, 10, 1, 7, 0},
        {2, 11, 8, 1, 0, 26, 17, 8000, 18000, 27500, 7, 1, 0, 0},
        {5, 5, 8, 1, 0, 26, 17, 8000, 21000, 32000, 7, 12, 2, 0},
        {1, 6, 13, 1, 1, 26, 17, 13000, 40000, 56000, 13, 1, 0, 15},
        {1, 20, 9, 1, 0, 26, 17, 9000, 23000, 32000, 10, 1, 7, 0},
        {9, 15, 9, 1, 1, 26, 17, 9000, 27000, 40000, 18, 1, 5, 0},
        {10, 1, 1, 1, 0, 38, 11, 1000, 8000, 11000, 6, 16, 0, 14},
        {10, 20, 24, 1, 0, 26, 17, 24000, 48000, 67000, 10, 1, 7, 0},
    };
    auto list = LevelCatalogue();
    for (const Spot& s : spots) {
        // Adds the level, such as "10-8", to each failure in this pass; the expectations
        // themselves print only two numbers.
        SCOPED_TRACE(std::to_string(s.area) + "-" + std::to_string(s.level));
        const Level& l = At(list, s.area, s.level);
        EXPECT_EQ(l.rings, s.rings);
        EXPECT_EQ(l.lightRings, s.lightRings);
        EXPECT_EQ(l.levelType, s.type);
        EXPECT_EQ(l.paddleLimitsX, s.limitX);
        EXPECT_EQ(l.paddleLimitsY, s.limitY);
        EXPECT_EQ(l.oneStarScore, s.one);
        EXPECT_EQ(l.twoStarScore, s.two);
        EXPECT_EQ(l.threeStarScore, s.three);
        EXPECT_EQ(l.winPointsSpawn, s.winPoints);
        EXPECT_EQ(l.badRings, s.bad);
        EXPECT_EQ(l.prizeIndex, s.prize);
        EXPECT_EQ(l.instIndex, s.inst);
    }
}

// Stops at level 19, because level 20 does carry a prize (index 7 in the spot checks).
TEST(LevelCatalogue, AreaOneHasNoPrizeBeforeItsFinale) {
    auto list = LevelCatalogue();
    for (int level = 1; level < 20; ++level) EXPECT_EQ(At(list, 1, level).prizeIndex, 0) << level;
}

class LevelDataScenes : public ::testing::Test {
protected:
    Engine engine;
    LevelData* MakeCatalogue() {
        Object* o = engine.Create("LevelData");
        auto* d = o->Add<LevelData>();
        engine.Awaken();
        engine.Frame(0.02f);  // the catalogue claims its place on its first frame
        return d;
    }
    // The scene's builder is empty: only the index matters to Setup. Level scenes start at index
    // 7, so scene 27 selects entry 27 - 7 = 20, which is 2-1.
    void EnterScene(int index) {
        engine.scenes().Register(index, "scene", [](Engine&) {});
        engine.LoadSceneNow(index);
    }
};

TEST_F(LevelDataScenes, SelectsTheLevelOfTheActiveScene) {
    LevelData* d = MakeCatalogue();
    struct Case {
        int scene, index, area, level;
    } cases[] = {{7, 0, 1, 1}, {26, 19, 1, 20}, {27, 20, 2, 1}, {206, 199, 10, 20}};
    // The cases are the first and last level scenes and the step from area 1 to area 2. One
    // catalogue serves them all, so each Setup must also replace the selection before it.
    for (const Case& c : cases) {
        EnterScene(c.scene);
        ASSERT_TRUE(d->Setup()) << c.scene;
        EXPECT_EQ(d->currentLevelIndex, c.index);
        EXPECT_EQ(d->currentLevel, &d->LevelList[static_cast<size_t>(c.index)]);
        EXPECT_EQ(d->currentLevel->areaIndex, c.area);
        EXPECT_EQ(d->currentLevel->levelIndex, c.level);
    }
}

TEST_F(LevelDataScenes, OutsideALevelSceneSelectsNothing) {
    LevelData* d = MakeCatalogue();
    EnterScene(9);
    ASSERT_TRUE(d->Setup());
    // Scene 6 lies just before the first level scene. Setup reports failure there but leaves the
    // selection made in scene 9, entry 2, untouched.
    EnterScene(6);
    EXPECT_FALSE(d->Setup());
    EXPECT_EQ(d->currentLevelIndex, 2);
    EXPECT_EQ(d->currentLevel->levelIndex, 3);
}

TEST_F(LevelDataScenes, RefillingKeepsTwoHundredAndTheSelection) {
    LevelData* d = MakeCatalogue();
    EnterScene(8);
    ASSERT_TRUE(d->Setup());
    // Refilling must replace the entries, not append to them, and the selection must still point
    // into the refilled list; scene 8 stands for entry 1.
    d->InitLevelData();
    EXPECT_EQ(d->LevelList.size(), 200u);
    EXPECT_EQ(d->currentLevel, &d->LevelList[1]);
}

TEST_F(LevelDataScenes, ALaterCatalogueLeavesTheFirstInCharge) {
    LevelData* first = MakeCatalogue();
    EnterScene(10);
    ASSERT_TRUE(first->Setup());
    Level* selected = first->currentLevel;
    // This also runs the newcomer's first frame, the moment at which it could have claimed the
    // place for itself.
    MakeCatalogue();
    EXPECT_EQ(LevelData::instance.get(), first);
    EXPECT_EQ(first->currentLevel, selected);
    EXPECT_TRUE(first->object()->keepAcrossScenes);
}

}  // namespace
}  // namespace gb

// The long-lived record holders: the player record, the timer holder and the countdowns, driven
// through real scenes with a manual wall clock and a temporary data folder.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/core/Core.h"
#include "platform/l10n/Localization.h"
#include "platform/storage/DataFolder.h"
#include "state/DataManager.h"
#include "state/LifeTimerRewards.h"
#include "state/PlayerData.h"
#include "state/SaveCodec.h"
#include "state/TimerDataManager.h"

using namespace gb;
namespace fs = std::filesystem;

namespace {

constexpr int64_t kNoonTicks = 639'032'400'000'000'000;  // a fixed local noon

// Each test gets its own data folder and its own manual clock, both installed in process-wide
// places (DataFolder::Game() and SetClock), so SetUp has to run before anything boots. A typical
// test writes files or sets fields, calls Boot and looks at what the holders made of them.
class RecordHoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests running side by side in separate folders.
        // The folder is emptied first, because a process id can come round again and a leftover
        // save would spoil a first-run check.
        dir_ = fs::temp_directory_path() /
               ("gyrebound-records-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        std::string error;
        ASSERT_TRUE(DataFolder::Game().Open(dir_.string(), &error)) << error;
        SetClock(&clock_);
    }
    void TearDown() override {
        // The engine goes first, while the clock and the folder its components use are still in
        // place. SetClock was given the address of a member, so that pointer is withdrawn before
        // the fixture is destroyed.
        engine_.reset();
        SetClock(nullptr);
        fs::remove_all(dir_);
    }

    /// Boots a fresh engine: the player record in scene 0, the timer holder and countdowns in 1.
    void Boot() {
        // Assigning straight over the old engine would construct the new one while the old still
        // lived, and both would share the statics DataManager::data and
        // TimerDataManager::instance. With the reset first, whatever a test reads after a second
        // Boot came from the files or from first-run values.
        engine_.reset();
        engine_ = std::make_unique<Engine>(1);
        engine_->scenes().Register(0, "Boot",
                                   [](Engine& e) { e.Create("DataManager")->Add<DataManager>(); });
        engine_->scenes().Register(1, "Setup Scene", [](Engine& e) {
            e.Create("TimerDataManager")->Add<TimerDataManager>();
            e.Create("LifeTimerRewards")->Add<LifeTimerRewards>();
        });
        // Boot only registers this scene. A test loads it to put a second holder of each kind
        // beside the first.
        engine_->scenes().Register(2, "Later", [](Engine& e) {
            e.Create("DataManager2")->Add<DataManager>();
            e.Create("TimerDataManager2")->Add<TimerDataManager>();
        });
        // The player record is made in scene 0 and has to outlive the load of scene 1, since tests
        // read DataManager::data after both.
        engine_->LoadSceneNow(0);
        engine_->LoadSceneNow(1);
    }
    // Runs engine frames of a fixed 1/60 s. Wall-clock time is separate: a test moves it with
    // clock_.Advance, so several frames can pass at one and the same moment.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(1.0f / 60);
    }
    std::string PathOf(const char* name) { return DataFolder::Game().PathOf(name); }
    // Writes over the file in place, creating it if absent and dropping any longer old content.
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before a following Boot reads it.
    void WriteFile(const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream(PathOf(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    fs::path dir_;
    ManualClock clock_{kNoonTicks};
    // Declared last, so it is destroyed before the clock and the path even without TearDown.
    std::unique_ptr<Engine> engine_;
};

TEST_F(RecordHoldersTest, FirstStartHasFirstRunValuesAndWritesTheTimerFile) {
    Boot();
    Frames(2);
    DataManager& d = *DataManager::data;
    EXPECT_EQ(d.coins, 50);
    EXPECT_EQ(d.soundSetting, 7);
    EXPECT_EQ(d.musicSetting, 7);
    EXPECT_TRUE(d.AreaUnlocked[0]);
    EXPECT_FALSE(d.AreaUnlocked[1]);
    EXPECT_FALSE(d.instPanelsActive[0]);
    EXPECT_TRUE(d.instPanelsActive[1]);
    EXPECT_EQ(d.normalAdReward, 20);
    EXPECT_EQ(d.dailyReward, 100);

    TimerDataManager& t = *TimerDataManager::instance;
    EXPECT_EQ(t.lives, 3);
    EXPECT_TRUE(t.dailyRewardAvail);
    EXPECT_EQ(t.adsWatched, 0);
    EXPECT_EQ(t.lastLifeReward.kind(), DateTimeKind::Local);
    EXPECT_TRUE(fs::exists(PathOf(TimerDataManager::kFileName)));
    EXPECT_FALSE(fs::exists(PathOf(DataManager::kFileName)));  // created by the first save

    LifeTimerRewards& c = *LifeTimerRewards::instance;
    // Only the life countdown's text goes through Localize; the advert and daily texts are
    // compared with the plain word.
    EXPECT_EQ(c.timerString, Localize("Full"));
    EXPECT_EQ(c.adTimerString, "Full");
    EXPECT_EQ(c.dailyTimerString, "Full");
}

TEST_F(RecordHoldersTest, AStartRewritesTheTimerFileOnlyWhenItHoldsOtherBytes) {
    // A save puts a new file in place (a new inode); a file written over in place keeps its.
    auto inode = [&] {
        struct stat st {};
        // Zero stands for a missing file, so the first assertion below also shows that the file
        // was written.
        return ::stat(PathOf(TimerDataManager::kFileName).c_str(), &st) == 0 ? st.st_ino : 0;
    };
    Boot();
    const ino_t first = inode();
    ASSERT_NE(first, 0u) << "a first run writes its timer record";
    Boot();
    EXPECT_EQ(inode(), first) << "the file holds the very record the start would write";

    TimerData interrupted = TimerDataManager::instance->ToRecord();
    interrupted.roundEnded = true;
    WriteFile(TimerDataManager::kFileName, EncodeTimerData(interrupted));
    // Confirms that writing over the file kept its inode, so a different one after the next Boot
    // can only come from a save made by that start.
    ASSERT_EQ(inode(), first);
    Boot();
    EXPECT_FALSE(TimerDataManager::instance->roundEnded);
    EXPECT_NE(inode(), first) << "a record that changed on reading is saved";
}

TEST_F(RecordHoldersTest, BothRecordsAreSavedWhenFocusIsLostAndOnQuit) {
    Boot();
    Frames(1);
    DataManager::data->coins = 61;
    TimerDataManager::instance->lives = 1;
    // The closing false makes this a loss of focus.
    engine_->QueueInput({InputEvent::Type::Focus, 0, {}, Key::Escape, false});
    Frames(1);
    ASSERT_TRUE(fs::exists(PathOf(DataManager::kFileName)));
    // Changed after the focus save wrote 61, so reading 62 back shows that a later save took
    // place.
    DataManager::data->coins = 62;
    engine_->QueueInput({InputEvent::Type::Quit});
    Frames(1);
    EXPECT_TRUE(engine_->quitRequested());
    Boot();
    EXPECT_EQ(DataManager::data->coins, 62);
    EXPECT_EQ(TimerDataManager::instance->lives, 1);
}

TEST_F(RecordHoldersTest, LoadRebuildsDerivedFieldsAndForcesTheFixedFlags) {
    PlayerData saved = PlayerData::FirstRun();
    // Area 0 gets 20 levels of 3 stars, 60 in all, and area 1 a single 2, so the total is 62.
    // Neither sum is set here: the load has to work them out from the ranks.
    for (int l = 0; l < 20; ++l) saved.ArcCompletionRank[0][l] = 3;
    saved.ArcCompletionRank[1][4] = 2;
    saved.ArcScores[1][4] = 12.75f;
    // Both flags are saved as the opposite of what the load forces, so the checks fail if it
    // merely copies them.
    saved.AreaUnlocked[0] = false;
    saved.instPanelsActive[0] = true;
    saved.cmScore = -3.5f;
    WriteFile(DataManager::kFileName, EncodePlayerData(saved));
    Boot();
    DataManager& d = *DataManager::data;
    EXPECT_EQ(d.AreaStars[0], 60);
    EXPECT_EQ(d.AreaStars[1], 2);
    EXPECT_EQ(d.TotalStars, 62);
    EXPECT_TRUE(d.AreasComplete[0]);
    EXPECT_FALSE(d.AreasComplete[1]);
    EXPECT_FALSE(d.AreasComplete[10]);
    EXPECT_TRUE(d.AreaUnlocked[0]);
    EXPECT_FALSE(d.instPanelsActive[0]);
    EXPECT_EQ(d.ArcScores[1][4], 12.75f);
    EXPECT_EQ(d.cmScore, -3.5f);
}

// Ranks are 0..3, but a damaged file can hold anything: the sums stop at the ends of the
// integer range instead of overflowing, and the ranks themselves are kept as they are.
TEST_F(RecordHoldersTest, StarSumsOfHugeRanksStopAtTheIntegerRange) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    PlayerData saved = PlayerData::FirstRun();
    saved.ArcCompletionRank[0][0] = saved.ArcCompletionRank[0][1] = kMax;  // area 1 overflows
    saved.ArcCompletionRank[1][0] = kMax;                                  // the total too
    saved.ArcCompletionRank[2][0] = saved.ArcCompletionRank[2][1] = kMin;  // and downwards
    saved.ArcCompletionRank[3][5] = 2;
    WriteFile(DataManager::kFileName, EncodePlayerData(saved));
    Boot();
    DataManager& d = *DataManager::data;
    EXPECT_EQ(d.AreaStars[0], kMax);
    EXPECT_EQ(d.AreaStars[1], kMax);
    EXPECT_EQ(d.AreaStars[2], kMin);
    EXPECT_EQ(d.AreaStars[3], 2);
    // Clamping after every addition would give max, max, -1 and then 1. The expected result needs
    // a sum wider than int, clamped once at the end: 2147483646 + 2 is 2147483648, one past the
    // range.
    EXPECT_EQ(d.TotalStars, kMax);  // max + max + min + 2, held to the range
    EXPECT_EQ(d.ArcCompletionRank[0][0], kMax);
}

TEST_F(RecordHoldersTest, SaveRoundTripsEverySavedFieldAndLaterCopiesLeaveTheRecordAlone) {
    Boot();
    DataManager& d = *DataManager::data;
    d.coins = 1234;
    // The scores are sums of powers of two that a float holds exactly, so they can be compared
    // with plain equality after the round trip.
    d.zenScore = 98.25f;
    d.ArcScores[9][19] = 4321.5f;
    d.ArcCompletionRank[3][7] = 1;
    d.policyAgreed = true;
    d.magnets = 4;
    d.Save();
    Boot();
    EXPECT_EQ(DataManager::data->coins, 1234);
    EXPECT_EQ(DataManager::data->zenScore, 98.25f);
    EXPECT_EQ(DataManager::data->ArcScores[9][19], 4321.5f);
    EXPECT_EQ(DataManager::data->ArcCompletionRank[3][7], 1);
    // Comes from the single rank of 1 set above, added up again on loading.
    EXPECT_EQ(DataManager::data->TotalStars, 1);
    EXPECT_TRUE(DataManager::data->policyAgreed);
    EXPECT_EQ(DataManager::data->magnets, 4);

    DataManager* first = DataManager::data.get();
    TimerDataManager* timers = TimerDataManager::instance.get();
    // This scene tries to add a second holder of each kind. The statics must go on pointing at the
    // first ones, with their values intact, and the second player object must be gone after one
    // frame. Raw addresses are compared because equal values would not prove that it is the same
    // object.
    engine_->LoadSceneNow(2);
    engine_->Frame(1.0f / 60);
    EXPECT_EQ(DataManager::data.get(), first);
    EXPECT_EQ(TimerDataManager::instance.get(), timers);
    EXPECT_EQ(first->coins, 1234);
    EXPECT_EQ(engine_->Find("DataManager2"), nullptr);
}

TEST_F(RecordHoldersTest, UnreadableSaveGivesFirstRunValuesAndIsKeptBesideTheNewOne) {
    std::vector<uint8_t> garbage = {0x00, 0x01, 0x02, 0xff, 0x13};
    WriteFile(DataManager::kFileName, garbage);
    Boot();
    EXPECT_EQ(DataManager::data->coins, 50);
    EXPECT_TRUE(fs::exists(PathOf(DataManager::kFileName)));  // untouched until a save
    DataManager::data->coins = 70;
    // The start left the bad file where it was; this first save moves it aside before writing the
    // new one. The size check shows that the old bytes were kept whole.
    DataManager::data->Save();
    fs::path kept = dir_ / "PlayerInfo13.unreadable.dat";
    ASSERT_TRUE(fs::exists(kept));
    EXPECT_EQ(fs::file_size(kept), garbage.size());
    Boot();
    EXPECT_EQ(DataManager::data->coins, 70);
}

TEST_F(RecordHoldersTest, TruncatedSaveAtAnyLengthKeepsFirstRunValuesAndTheFile) {
    PlayerData saved = PlayerData::FirstRun();
    saved.coins = 999;
    std::vector<uint8_t> full = EncodePlayerData(saved);
    // From an empty file to one short of its last byte. Coins of 50 and not 999 show that nothing
    // from a partly readable record is taken over, and the unchanged length shows that the start
    // did not write to the file.
    for (size_t len : {size_t{0}, size_t{1}, size_t{17}, full.size() / 2, full.size() - 1}) {
        fs::remove(dir_ / "PlayerInfo13.unreadable.dat");
        WriteFile(DataManager::kFileName,
                  std::vector<uint8_t>(full.begin(), full.begin() + static_cast<long>(len)));
        Boot();
        EXPECT_EQ(DataManager::data->coins, 50) << len;
        EXPECT_EQ(fs::file_size(PathOf(DataManager::kFileName)), len);
    }
}

// One flipped byte can push a time past 9999-12-31, which .NET cannot read back: such a file
// is unreadable like any other damaged one. The last valid tick still loads.
TEST_F(RecordHoldersTest, TimesPastTheLastDayAreUnreadable) {
    constexpr int64_t kLastTick = 3'155'378'975'999'999'999;
    // Pointers to members let one loop damage each of the four times in turn, with the rest of the
    // record valid.
    DateTime TimerData::*const members[] = {
        &TimerData::lastLifeReward, &TimerData::adTimerStartTime, &TimerData::areaUnlockTime,
        &TimerData::dailyRewardTime};
    for (DateTime TimerData::*member : members) {
        // The last valid tick, the first invalid one, and the value with every tick bit set.
        for (int64_t ticks : {kLastTick, kLastTick + 1, int64_t{DateTime::kTicksMask}}) {
            SCOPED_TRACE(ticks);
            // Removes the copy the previous pass may have set aside, so the check at the end
            // speaks for this pass alone.
            fs::remove(dir_ / "TimerInfo3.unreadable.dat");
            TimerData saved = TimerData::FirstRun(TimerDataManager::Now());
            // Differs from the first-run count of 3, so the lives after Boot tell whether the file
            // was read (1) or replaced by first-run values (3).
            saved.lives = 1;
            saved.*member = DateTime::FromTicks(ticks, DateTimeKind::Local);
            WriteFile(TimerDataManager::kFileName, EncodeTimerData(saved));
            Boot();
            const bool valid = ticks == kLastTick;
            EXPECT_EQ(TimerDataManager::instance->lives, valid ? 1 : 3);
            // Unlike the player's file, which waits for the first save, the timer file is written
            // during the start itself, so the unreadable one is already set aside once Boot
            // returns.
            EXPECT_EQ(fs::exists(dir_ / "TimerInfo3.unreadable.dat"), !valid);
        }
    }
}

TEST_F(RecordHoldersTest, LivesComeBackOnePerFrameFromAnHourAgo) {
    Boot();
    TimerDataManager& t = *TimerDataManager::instance;
    Frames(1);  // the holder's first frame sets the maxima
    t.lives = 0;
    // The clock stands still from here on. Each life moves lastLifeReward forward by just 0.1 s,
    // so nearly the whole hour is still owed on the next frame, which gives another life until the
    // maximum of 3.
    t.lastLifeReward = TimerDataManager::Now().AddTicks(-3600 * kTicksPerSecond);
    DateTime before = t.lastLifeReward;
    Frames(1);
    EXPECT_EQ(t.lives, 1);
    Frames(1);
    EXPECT_EQ(t.lives, 2);
    Frames(1);
    EXPECT_EQ(t.lives, 3);
    EXPECT_EQ(t.lastLifeReward.ticks() - before.ticks(), 3 * 1'000'000);  // 3 × 0.1 s
    EXPECT_EQ(LifeTimerRewards::instance->timerString, Localize("Full"));
}

TEST_F(RecordHoldersTest, InterruptedRoundIsClearedWithoutTakingALife) {
    Boot();
    TimerDataManager::instance->roundEnded = true;
    TimerDataManager::instance->lives = 2;
    // Puts the set flag on disk, as a process that ended mid-round would leave it. The next start
    // must clear the flag and leave the 2 lives as they are.
    TimerDataManager::instance->SaveTimers();
    Boot();
    EXPECT_FALSE(TimerDataManager::instance->roundEnded);
    EXPECT_EQ(TimerDataManager::instance->lives, 2);
    Boot();  // and that was saved
    EXPECT_FALSE(TimerDataManager::instance->roundEnded);
}

TEST_F(RecordHoldersTest, AdvertCooldownAndDailyTimerTexts) {
    Boot();
    Frames(1);
    TimerDataManager& t = *TimerDataManager::instance;
    LifeTimerRewards& c = *LifeTimerRewards::instance;
    // The cooldown runs for two hours from the first advert, and later ones do not restart it: 30
    // minutes on, 01h:30m is left, and an hour after that 30:00.
    t.CountAd();
    clock_.Advance(30 * 60);
    t.CountAd();
    t.CountAd();
    Frames(1);
    EXPECT_EQ(c.adTimerString, "01h:30m");
    clock_.Advance(3600);
    Frames(1);
    EXPECT_EQ(c.adTimerString, "30:00");
    clock_.Advance(30 * 60);
    Frames(1);
    // The count drops to zero in the frame where the time runs out; the text is given one more
    // frame to follow.
    EXPECT_EQ(t.adsWatched, 0);
    Frames(1);
    EXPECT_EQ(c.adTimerString, "Full");

    t.ResetDailyTimer();
    // Twenty seconds into a 22-hour wait, 21 h 59 min 40 s is left, and the long form drops the
    // seconds.
    clock_.Advance(20);
    Frames(1);
    EXPECT_EQ(c.dailyTimerString, "21h:59m");
    clock_.Advance(22 * 3600);
    Frames(1);
    EXPECT_TRUE(t.dailyRewardAvail);
}

TEST(TimeSpanTest, CountdownTexts) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // Long spans print hours and minutes, short ones minutes and seconds. A span below zero is not
    // held at zero: the sign stays with the seconds, as in 00:-05.
    for (auto [s, text] : {Case{5400, "01h:30m"}, Case{1800, "30:00"}, Case{59, "00:59"},
                           Case{79140, "21h:59m"}, Case{-5, "00:-05"}}) {
        EXPECT_EQ(LifeTimerRewards::FormatLong(TimeSpan{s * TimeSpan::kTicksPerSecond}), text) << s;
    }
    // 0.1f lies slightly above 0.1, and whole milliseconds make it 100 ms, or 1,000,000 ticks of
    // 100 ns. This is the same step by which lastLifeReward moves for each life.
    EXPECT_EQ(TimeSpan::FromSeconds(0.1f).ticks, 1'000'000);  // rounded to whole milliseconds
}

}  // namespace

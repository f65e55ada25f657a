// Rewarded videos and consent: VideoAdManager's flags, the simulated service's modes and
// scripted outcomes, and whole runs of the game in which a menu pays for a video once.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/VideoAdManager.h"
#include "app/Game.h"
#include "app/StateDump.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/audio/NullAudio.h"
#include "platform/core/Services.h"
#include "platform/render/OffscreenTarget.h"
#include "state/DataManager.h"

namespace gb {
namespace {

constexpr float kFrame = 1.0f / 60;
// In pixels. It must equal the size GameRun sets, as taps on the card are worked out from it.
const Vec2 kScreen{1080, 1920};

/// Records every notification, in order, as text.
class Recorder : public AdListener {
public:
    std::vector<std::string> notes;
    void OnAdReady(const std::string& p) override { notes.push_back("ready " + p); }
    void OnAdError(const std::string&) override { notes.push_back("error"); }
    void OnAdStart(const std::string& p) override { notes.push_back("start " + p); }
    void OnAdFinish(const std::string& p, ShowResult r) override {
        // Indexed by the numeric value of the result, so the order must match ShowResult: 0
        // failed, 1 skipped, 2 finished. A value beyond these would read past the table.
        static const char* names[] = {"failed", "skipped", "finished"};
        notes.push_back(std::string(names[static_cast<int>(r)]) + " " + p);
    }
};

void PumpFor(SimulatedAdService& s, float seconds) {
    // Time goes in frame by frame because one long Pump is capped. The small slack keeps rounding
    // in the running sum from adding an extra frame, so 2 s is about 120 pumps.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) s.Pump(kFrame);
}

void Tap(SimulatedAdService& s, Vec2 at) {
    s.PointerDown(3, at, kScreen);
    s.PointerUp(3, at, kScreen);
}

Vec2 ControlCentre() {
    return AdCard::ControlRect(kScreen).Center();
}

// --- the simulated service --------------------------------------------------------------

struct ServiceTest : ::testing::Test {
    // Declared before the service so that it is destroyed after it, as the service holds its
    // address.
    Recorder rec;
    std::unique_ptr<SimulatedAdService> service;
    // Each call replaces the service with a fresh one that has to load again, while the notes in
    // rec carry over unless the test clears them.
    void Make(SimulatedAdService::Mode mode) {
        service = std::make_unique<SimulatedAdService>(mode);
        service->SetListener(&rec);
        service->Initialize("game-1", true);
    }
};

TEST_F(ServiceTest, BecomesReadyAfterItsDelayAndReportsItOnce) {
    Make(SimulatedAdService::Mode::Normal);
    PumpFor(*service, SimulatedAdService::kReadyDelay - 0.1f);
    EXPECT_FALSE(service->Ready());
    EXPECT_TRUE(rec.notes.empty());
    // Long past the delay, the list must still hold a single note, so readiness is reported on the
    // change and not with every pump.
    PumpFor(*service, 3);
    EXPECT_TRUE(service->Ready());
    EXPECT_EQ(rec.notes, std::vector<std::string>{"ready rewardedVideo"});
    // A listener that arrives later still hears that a video is ready.
    Recorder late;
    service->SetListener(&late);
    // SetListener itself reports nothing here; the news is delivered by the next Pump.
    service->Pump(kFrame);
    EXPECT_EQ(late.notes, std::vector<std::string>{"ready rewardedVideo"});
}

TEST_F(ServiceTest, SkipWorksFromTwoSecondsAndCloseOnlyAfterTheCountdown) {
    Make(SimulatedAdService::Mode::Normal);
    PumpFor(*service, 2);
    service->Show("rewardedVideo");
    ASSERT_TRUE(service->Showing());
    // The card is up as soon as Show returns, but the listener hears of it only from Pump. The
    // same holds for the results below: the tap closes the card at once and the note follows one
    // pump later.
    service->Pump(kFrame);
    EXPECT_EQ(rec.notes.back(), "start rewardedVideo");

    Tap(*service, ControlCentre());  // too early: the skip control is not there yet
    PumpFor(*service, AdCard::kSkipAfter);
    EXPECT_TRUE(service->Showing());
    EXPECT_EQ(service->Card()->ActiveControl(), AdCard::Control::Skip);
    Tap(*service, {10, 10});  // beside the control
    EXPECT_TRUE(service->Showing());
    Tap(*service, ControlCentre());
    EXPECT_FALSE(service->Showing());
    service->Pump(kFrame);
    EXPECT_EQ(rec.notes.back(), "skipped rewardedVideo");

    // No new loading time is needed: a second video can be shown right after the first has closed.
    service->Show("rewardedVideo");
    PumpFor(*service, AdCard::kDuration + 0.1f);
    ASSERT_TRUE(service->Showing());  // the card waits for its close control
    EXPECT_EQ(service->Card()->SecondsLeft(), 0);
    EXPECT_EQ(service->Card()->ActiveControl(), AdCard::Control::Close);
    Tap(*service, ControlCentre());
    service->Pump(kFrame);
    EXPECT_EQ(rec.notes.back(), "finished rewardedVideo");

    // The log lists shows and results in the order they happened, so index 0 is the skipped video
    // and index 1 the finished one.
    nlohmann::json log = service->Log();
    EXPECT_EQ(log["shown"], nlohmann::json::parse(R"(["rewardedVideo", "rewardedVideo"])"));
    EXPECT_EQ(log["results"][0]["result"], "skipped");
    EXPECT_EQ(log["results"][1]["result"], "finished");
    EXPECT_EQ(log["gameId"], "game-1");
}

TEST_F(ServiceTest, ControlActsOnlyWhenPressedAndReleasedOnIt) {
    Make(SimulatedAdService::Mode::Normal);
    PumpFor(*service, 2);
    service->Show("rewardedVideo");
    // The skip control is live from here on, so only the press rule keeps the card up. The card
    // has to remember which pointer went down on the control and accept the release of that
    // pointer alone, inside the control.
    PumpFor(*service, AdCard::kSkipAfter + 0.1f);
    service->PointerDown(1, ControlCentre(), kScreen);
    service->PointerUp(1, {10, 10}, kScreen);  // slid off
    service->PointerDown(2, {10, 10}, kScreen);
    service->PointerUp(2, ControlCentre(), kScreen);  // slid on
    service->PointerDown(1, ControlCentre(), kScreen);
    service->PointerUp(2, ControlCentre(), kScreen);  // another finger
    EXPECT_TRUE(service->Showing());
}

TEST_F(ServiceTest, OfflineAndFailModesAndUnknownPlacementsFail) {
    struct Case {
        // Readiness does not promise success: in Fail mode the service reports ready and still
        // refuses each Show.
        SimulatedAdService::Mode mode;
        const char* placement;
        bool ready;
    } cases[] = {
        {SimulatedAdService::Mode::Offline, "rewardedVideo", false},
        {SimulatedAdService::Mode::Fail, "rewardedVideo", true},
        {SimulatedAdService::Mode::Normal, "bannerTop", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        rec.notes.clear();
        Make(c.mode);
        PumpFor(*service, 10);
        EXPECT_EQ(service->Ready(), c.ready);
        // Drops a possible "ready" note, so that only what Show causes is compared.
        rec.notes.clear();
        service->Show(c.placement);
        EXPECT_FALSE(service->Showing());
        service->Pump(kFrame);
        EXPECT_EQ(rec.notes,
                  (std::vector<std::string>{"error", std::string("failed ") + c.placement}));
    }
}

TEST_F(ServiceTest, ShowBeforeReadyFailsAndShowDuringACardIsOnlyAnError) {
    Make(SimulatedAdService::Mode::Normal);
    // Refused for being early, a Show still ends with a "failed" note, so a caller waiting for a
    // result is not left hanging.
    service->Show("rewardedVideo");
    service->Pump(kFrame);
    EXPECT_EQ(rec.notes, (std::vector<std::string>{"error", "failed rewardedVideo"}));
    PumpFor(*service, 2);
    service->Show("rewardedVideo");
    // The first Show's "start" has not been delivered yet, as no Pump has run, so it still turns
    // up after this clear. The second Show adds an error but no "failed", which would read as the
    // end of the video still on screen.
    rec.notes.clear();
    service->Show("rewardedVideo");
    service->Pump(kFrame);
    EXPECT_EQ(rec.notes, (std::vector<std::string>{"start rewardedVideo", "error"}));
    EXPECT_TRUE(service->Showing());
}

TEST_F(ServiceTest, ScriptedOutcomesEndTheCardOrTheNextShowsInOrder) {
    Make(SimulatedAdService::Mode::Offline);
    // An unknown word is refused with false and queues nothing, as the next two outcomes show.
    EXPECT_FALSE(service->Script("maybe"));
    // Queued outcomes win over the mode, one per Show.
    ASSERT_TRUE(service->Script("finished"));
    ASSERT_TRUE(service->Script("skipped"));
    // Both calls take their queued outcome before any Pump. No card appears, and the results are
    // kept and delivered in order.
    service->Show("rewardedVideo");
    service->Show("rewardedVideo");
    EXPECT_FALSE(service->Showing());
    service->Pump(kFrame);
    EXPECT_EQ(rec.notes,
              (std::vector<std::string>{"finished rewardedVideo", "skipped rewardedVideo"}));

    // "ready" makes even an offline service show its card; an outcome then ends that card.
    rec.notes.clear();
    ASSERT_TRUE(service->Script("ready"));
    service->Show("rewardedVideo");
    EXPECT_TRUE(service->Showing());
    // With a card on screen the outcome ends that card at once instead of waiting for the next
    // Show.
    ASSERT_TRUE(service->Script("failed"));
    EXPECT_FALSE(service->Showing());
    service->Pump(kFrame);
    EXPECT_EQ(rec.notes, (std::vector<std::string>{"ready rewardedVideo", "start rewardedVideo",
                                                   "failed rewardedVideo"}));
}

TEST_F(ServiceTest, OddPumpTimesAreHarmless) {
    Make(SimulatedAdService::Mode::Normal);
    // None of these may reach the loading timer: a NaN added to it would make every later
    // comparison false, and infinity would finish the loading in one go.
    for (float bad : {NAN, -5.0f, INFINITY}) service->Pump(bad);
    EXPECT_FALSE(service->Ready());
    service->Pump(100);  // capped like a frame: one long stall is not 1.5 s of loading
    EXPECT_FALSE(service->Ready());
}

// --- VideoAdManager -----------------------------------------------------------------------

struct ManagerTest : ::testing::Test {
    Engine engine;
    SimulatedAdService service;
    VideoAdManager* manager = nullptr;
    void SetUp() override {
        // Has to be in place before Awaken, because the manager finds its service through
        // Platform() when it comes to life. The same goes for testMode, which is handed on when
        // the service is initialised.
        Platform().ads = &service;
        manager = engine.Create("VideoAdManager")->Add<VideoAdManager>();
        manager->testMode = true;
        engine.Awaken();
        engine.Frame(kFrame);
    }
    // Members are destroyed in reverse order, so the service goes before the engine that owns the
    // manager. Clearing the pointer first leaves no way to the dead service through Platform().
    void TearDown() override { Platform().ads = nullptr; }
};

TEST_F(ManagerTest, InitialisesTheServiceAndFollowsReadiness) {
    EXPECT_EQ(VideoAdManager::instance.get(), manager);
    EXPECT_TRUE(manager->object()->keepAcrossScenes);
    EXPECT_EQ(manager->gameID, GB_AD_GAME_ID);
    EXPECT_EQ(service.Log()["testMode"], true);
    EXPECT_FALSE(manager->allowButton);
    // Only the service is pumped here, not the engine, so the flag is set by the listener call
    // itself and not by an Update.
    PumpFor(service, 2);
    EXPECT_TRUE(manager->allowButton);
    // Readiness counts for the rewarded placement only: news of another one switches the button
    // off again.
    manager->OnAdReady("interstitial");
    EXPECT_FALSE(manager->allowButton);
}

TEST_F(ManagerTest, FinishResultsSetTheFlags) {
    // Finished sets the reward and clears an old failure. Skipped does the reverse. Failed raises
    // the failure flag and leaves the reward alone, so a reward earned but not yet collected is
    // not lost.
    struct Case {
        bool success, fail;  // before
        ShowResult result;
        bool successAfter, failAfter;
    } cases[] = {
        {false, false, ShowResult::Finished, true, false},
        {false, true, ShowResult::Finished, true, false},
        {true, false, ShowResult::Skipped, false, true},  // a skip after a paid video
        {true, false, ShowResult::Failed, true, true},    // a failure keeps a pending reward
        {false, false, ShowResult::Failed, false, true},
        {true, true, static_cast<ShowResult>(7), true, true},  // an unknown result: no change
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        manager->adSuccess = c.success;
        manager->showAdFail = c.fail;
        // The placement plays no part in the outcome; any name sets the flags.
        manager->OnAdFinish("anyPlacement", c.result);
        EXPECT_EQ(manager->adSuccess, c.successAfter);
        EXPECT_EQ(manager->showAdFail, c.failAfter);
    }
}

TEST_F(ManagerTest, ConsentSendsGdprThenPrivacy) {
    manager->ConfirmConsent();
    manager->DeclineConsent();
    // Comparing the whole array checks the order as well: gdpr before privacy for each answer,
    // with the values sent as text and not as booleans.
    EXPECT_EQ(service.Log()["consent"], nlohmann::json::parse(R"([
        {"category": "gdpr", "key": "consent", "value": "true"},
        {"category": "privacy", "key": "consent", "value": "true"},
        {"category": "gdpr", "key": "consent", "value": "false"},
        {"category": "privacy", "key": "consent", "value": "false"}])"));
}

TEST_F(ManagerTest, ShowAdResetsNoFlagAndALaterCopyLeavesTheFirstListening) {
    PumpFor(service, 2);
    manager->adSuccess = true;
    manager->ShowAd();
    // ShowAd leaves the flags as they are, so whoever acts on a flag must clear it, as RewardMenu
    // does below.
    EXPECT_TRUE(manager->adSuccess);
    EXPECT_EQ(service.Log()["shown"], nlohmann::json::parse(R"(["rewardedVideo"])"));

    // A second manager wakes while the first one's video is still up. It must neither take over
    // the instance nor replace the listener, or the skip scripted next would never reach the
    // first.
    engine.Create("VideoAdManager")->Add<VideoAdManager>();
    engine.Awaken();
    engine.Frame(kFrame);
    EXPECT_EQ(VideoAdManager::instance.get(), manager);
    ASSERT_TRUE(service.Script("skipped"));
    service.Pump(kFrame);
    EXPECT_TRUE(manager->showAdFail);
    EXPECT_FALSE(manager->adSuccess);

    // Once the manager is gone the service calls nobody.
    manager->object()->Remove();
    // Frees the object now instead of at the end of a frame, so that the next Pump would call into
    // a destroyed manager if it were still registered.
    engine.FlushRemovals();
    service.Script("ready");
    service.Pump(kFrame);
    EXPECT_FALSE(VideoAdManager::instance);
}

// --- whole runs through the game ---------------------------------------------------------

/// A menu that follows the reward hand-over contract: pays 20 batteries on adSuccess and shows
/// its failure panel on showAdFail, clearing each flag it acts on.
class RewardMenu : public Behaviour {
public:
    GB_TYPENAME(RewardMenu)
    int paid = 0, failPanels = 0;
    void Update() override {
        auto& ads = VideoAdManager::instance;
        // The handle reads as empty as soon as the manager is removed, so it is tested again in
        // each frame.
        if (!ads) return;
        if (ads->adSuccess) {
            ++paid;
            DataManager::data->coins += 20;
            DataManager::data->Save();
            // Without this the reward would be paid again in every following frame, since nothing
            // else clears the flag when a video ends well.
            ads->adSuccess = false;
        }
        if (ads->showAdFail) {
            ++failPanels;
            ads->showAdFail = false;
        }
    }
};

/// Counts presses that reach the world.
class PressCounter : public TouchArea {
public:
    GB_TYPENAME(PressCounter)
    int presses = 0;
    void OnPointerDown() override { ++presses; }
};

// Runs the whole game without sound or window on a save folder of its own. Input is only queued by
// Press and takes effect in the next Frame.
struct GameRun {
    std::string dir;
    std::unique_ptr<Game> game;
    explicit GameRun(AdsMode mode = AdsMode::Normal) {
        dir = (std::filesystem::temp_directory_path() / "gb-ads-XXXXXX").string();
        // mkdtemp writes the final name into the string in place. If it fails, the name is emptied
        // so that the destructor has nothing to delete.
        if (!::mkdtemp(dir.data())) dir.clear();
        Options o;
        o.mode = RunMode::Sim;
        o.ads = mode;
        game = std::make_unique<Game>(o, std::make_unique<NullAudio>(), true);
        game->SetScreenSize(1080, 1920);
        std::string error;
        EXPECT_TRUE(game->Start(dir, &error)) << error;
        // Gives the start-up at most 120 frames, 2 s of game time, to reach scene 2, and stops as
        // soon as it is there.
        for (int i = 0; i < 120 && game->engine().activeScene() != 2; ++i) game->Frame(kFrame);
        // An empty scene of the test's own, so that no menu of the title screen takes the
        // advert flags or the presses these tests watch.
        game->engine().scenes().Register(kEmptyScene, "Empty", [](Engine&) {});
        game->engine().LoadSceneNow(kEmptyScene);
    }
    static constexpr int kEmptyScene = 5;
    ~GameRun() {
        // The game has to be gone before its folder is deleted, or it could still write there. The
        // error code keeps remove_all from throwing out of a destructor.
        game.reset();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    void Seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += kFrame) game->Frame(kFrame);
    }
    void Press(int64_t id, InputEvent::Type type, Vec2 at) {
        InputEvent e;
        e.type = type;
        e.pointerId = id;
        e.pixel = at;
        game->QueueInput(e);
    }
    void TapAt(Vec2 at) {
        // Press and release are handled in the same frame, so a tap has to work even though the
        // finger is never seen resting.
        Press(9, InputEvent::Type::PointerDown, at);
        Press(9, InputEvent::Type::PointerUp, at);
        game->Frame(kFrame);
    }
};

TEST(AdRun, ServiceReadinessReachesTheManagerPerMode) {
    // Each pass builds and destroys a complete game, so the manager checked belongs to this mode's
    // run and not to the one before.
    for (AdsMode mode : {AdsMode::Normal, AdsMode::Offline}) {
        GameRun run(mode);
        run.Seconds(2);
        ASSERT_TRUE(VideoAdManager::instance);
        EXPECT_EQ(VideoAdManager::instance->allowButton, mode == AdsMode::Normal);
        EXPECT_EQ(BuildStateDump(*run.game)["ads"]["ready"], mode == AdsMode::Normal);
    }
}

TEST(AdRun, AWatchedVideoPaysOnceAndASkippedOneShowsTheFailurePanel) {
    GameRun run;
    run.Seconds(2);
    auto* menu = run.game->engine().Create("menu")->Add<RewardMenu>();
    run.game->engine().Awaken();
    // The checks compare against this starting balance, since a new save need not begin at zero.
    int coins = DataManager::data->coins;
    float timeScale = Time::timeScale;

    VideoAdManager::instance->ShowAd();
    // The countdown has run out here, yet nothing is paid: the reward comes with the tap on the
    // close control, not with the time watched.
    run.Seconds(AdCard::kDuration + 0.5f);
    ASSERT_TRUE(run.game->ads().Showing());
    EXPECT_EQ(Time::timeScale, timeScale);  // the card leaves the game's clock alone
    EXPECT_EQ(menu->paid, 0);
    run.TapAt(AdCard::ControlRect(kScreen).Center());
    // Some 60 more updates give the menu ample chance to pay a second time if the flag were left
    // set.
    run.Seconds(1);
    EXPECT_EQ(menu->paid, 1);
    EXPECT_EQ(DataManager::data->coins, coins + 20);

    VideoAdManager::instance->ShowAd();
    run.Seconds(AdCard::kSkipAfter + 0.5f);
    run.TapAt(AdCard::ControlRect(kScreen).Center());
    run.Seconds(1);
    // The skipped video raises only the failure panel; the earlier payment is neither repeated nor
    // taken back.
    EXPECT_EQ(menu->paid, 1);
    EXPECT_EQ(menu->failPanels, 1);
    EXPECT_FALSE(VideoAdManager::instance->showAdFail);
    EXPECT_EQ(DataManager::data->coins, coins + 20);

    // The scripted outcomes give the same hand-over.
    VideoAdManager::instance->ShowAd();
    run.game->ScriptAdOutcome("finished");
    run.Seconds(1);
    EXPECT_EQ(menu->paid, 2);
    nlohmann::json ads = BuildStateDump(*run.game)["ads"];
    EXPECT_EQ(ads["shown"].size(), 3u);
    EXPECT_EQ(ads["results"][2]["result"], "finished");
}

TEST(AdRun, ConsentRecordsReachTheStateFile) {
    GameRun run;
    // Consent is recorded straight away, without waiting for a video to be ready.
    VideoAdManager::instance->DeclineConsent();
    EXPECT_EQ(BuildStateDump(*run.game)["ads"]["consent"], nlohmann::json::parse(R"([
        {"category": "gdpr", "key": "consent", "value": "false"},
        {"category": "privacy", "key": "consent", "value": "false"}])"));
}

TEST(AdRun, TheCardKeepsPressesFromTheGameButLetsAHeldFingerLift) {
    GameRun run;
    run.Seconds(2);
    Engine& e = run.game->engine();
    Object* area = e.Create("pad");
    auto* pad = area->Add<PressCounter>();
    // So large that a press at either test position hits it, which leaves the card as the only
    // thing that can keep presses away.
    pad->size = {1e5f, 1e5f};  // the whole world
    e.Awaken();

    run.Press(1, InputEvent::Type::PointerDown, {540, 1700});  // held through the video
    run.game->Frame(kFrame);
    ASSERT_EQ(pad->presses, 1);
    VideoAdManager::instance->ShowAd();
    // Pointer 9 presses while the card is up. The count stays at 1 and the game never learns that
    // this pointer was down.
    run.TapAt({540, 900});
    EXPECT_EQ(pad->presses, 1);
    EXPECT_FALSE(e.input().IsPointerDown(9));
    // Pointer 1 went down before the card appeared, so its release must pass through; otherwise
    // the game would take the finger as held after the video.
    run.Press(1, InputEvent::Type::PointerUp, {540, 1700});
    run.game->Frame(kFrame);
    EXPECT_FALSE(e.input().AnyPointerDown());

    run.game->ScriptAdOutcome("skipped");
    // A few frames let the card's end take effect; after that the same tap that was swallowed
    // before must count.
    run.Seconds(0.1f);
    run.TapAt({540, 900});
    EXPECT_EQ(pad->presses, 2);
}

/// Counts the frames in which Escape (Android's back) went down.
class EscapeCounter : public Behaviour {
public:
    GB_TYPENAME(EscapeCounter)
    int escapes = 0;
    // Counts frames in which the key went down, not frames in which it is held.
    void Update() override { escapes += engine().input().GetKeyDown(Key::Escape) ? 1 : 0; }
};

// Escape during a Challenge boost video used to leave the round while the card stayed up.
TEST(AdRun, NoKeyReachesTheGameWhileTheCardShows) {
    GameRun run;
    run.Seconds(2);
    Engine& e = run.game->engine();
    auto* counter = e.Create("keys")->Add<EscapeCounter>();
    e.Awaken();
    auto escape = [&] {
        InputEvent key;
        key.type = InputEvent::Type::KeyDown;
        key.key = Key::Escape;
        run.game->QueueInput(key);
        run.game->Frame(kFrame);
    };
    VideoAdManager::instance->ShowAd();
    // Short enough that the skip control is not yet there, and the card must also ignore Escape
    // itself, as the check after it shows.
    run.Seconds(0.1f);
    ASSERT_TRUE(run.game->ads().Showing());
    escape();
    EXPECT_EQ(counter->escapes, 0);
    EXPECT_TRUE(run.game->ads().Showing());

    run.game->ScriptAdOutcome("skipped");
    run.Seconds(0.1f);
    escape();
    EXPECT_EQ(counter->escapes, 1);
}

TEST(AdRun, TheCardIsDrawnOverTheInterfaceHeadless) {
    // The dummy driver lets SDL start its video part on a machine with no display. The hint is
    // read during initialisation, so it has to be set first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    GameRun run;
    run.Seconds(2);
    std::string error;
    // Half the game's 1080 by 1920 in each direction, so the proportions stay the same.
    auto target = OffscreenTarget::Create(540, 960, &error);
    ASSERT_TRUE(target) << error;
    auto frame = [&] {
        run.game->Render(target->Painter());
        return target->ReadPixels();
    };
    // Despite its name this is the picture of the empty scene GameRun loads, taken before the card
    // is up.
    std::vector<Rgba8> title = frame();
    VideoAdManager::instance->ShowAd();
    run.game->Frame(kFrame);
    std::vector<Rgba8> first = frame();
    run.Seconds(0.5f);
    std::vector<Rgba8> later = frame();
    // Counts pixels whose red, green or blue differ, leaving alpha out. Both pictures must have
    // the same size, as the index runs over the first only.
    auto differing = [](const std::vector<Rgba8>& a, const std::vector<Rgba8>& b) {
        size_t n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b;
        return n;
    };
    // A twentieth of 540 x 960 is 25920 pixels, far more than small moving details would change.
    EXPECT_GT(differing(title, first), title.size() / 20);  // the card covers the title
    EXPECT_GT(differing(first, later), 200u);               // and its animation moves
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace gb

// Every screen and window at the phone, tablet and landscape sizes, in every language that has
// a translation: texts fit, nothing of one window overlaps, controls are on screen and at least
// a finger wide, and the arena stands clear of the HUD. Checked from the interface tree.
//
// With GYREBOUND_SCREENS=DIR the run also writes DIR/WxH/LANG/CASE.png for every case and one
// contact sheet of the English cases per size, DIR/sheet-WxH.png (docs/screens/ holds copies).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "ContactSheet.h"
#include "LayoutCheck.h"
#include "MeasuringPainter.h"
#include "TapButton.h"
#include "TestTempDir.h"
#include "app/Game.h"
#include "boot/SceneIndex.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/audio/NullAudio.h"
#include "platform/core/Services.h"
#include "platform/core/WallClock.h"
#include "platform/l10n/Localization.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/ui/Canvas.h"
#include "play/GM.h"
#include "state/DataManager.h"
#include "state/TimerDataManager.h"
#include "ui/TitleScreenMenus.h"
#include "ui/UIManager.h"

namespace gb::test {
namespace {

namespace fs = std::filesystem;

// Faults known today, each with the work that removes it; delete a line when that work lands
// (a line for one size that no longer matches is printed at the end of that size's run). size "" and
// lang "" match any; `where` (the case) and `fault` match with '*' standing for any text.
struct Expected {
    const char* size;
    const char* lang;
    const char* where;
    const char* fault;
};
const std::vector<Expected> kExpected = {};  // none known today

/// Whether `s` matches `pattern`, where '*' stands for any run of characters.
bool Glob(const char* pattern, const char* s) {
    if (!*pattern) return !*s;
    if (*pattern == '*') return Glob(pattern + 1, s) || (*s && Glob(pattern, s + 1));
    return *s == *pattern && Glob(pattern + 1, s + 1);
}

bool Matches(const Expected& x, const std::string& size, const std::string& lang,
             const std::string& where, const std::string& fault) {
    return (!*x.size || size == x.size) && (!*x.lang || lang == x.lang) &&
           Glob(x.where, where.c_str()) && Glob(x.fault, fault.c_str());
}

struct Size {
    int w, h;
    int fromW = 0, fromH = 0;  ///< when set, every scene is built at this size and then turned
};

std::string Name(Size s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h);
}

std::string CaseName(Size s) {
    std::string name = Name(s);
    if (s.fromW > 0) name += "_turned_from_" + Name(Size{s.fromW, s.fromH});
    return name;
}

/// English, then every language with a translation file.
std::vector<std::string> Languages() {
    std::vector<std::string> out{Localization::kEnglish};
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(Platform().localeDir))
        if (entry.path().extension() == ".po") found.insert(entry.path().stem().string());
    out.insert(out.end(), found.begin(), found.end());
    return out;
}

class ScreenLayoutTest : public ::testing::TestWithParam<Size> {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        SetClock(&clock_);
        size_ = GetParam();
        dir_ = UniqueTempDir("gb_screens_");
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Options o;
        o.mode = RunMode::Sim;
        o.seed = 5;
        game_ = std::make_unique<Game>(o, std::make_unique<NullAudio>(), true);
        game_->SetScreenSize(size_.w, size_.h);
        std::string error;
        ASSERT_TRUE(game_->Start(dir_.string(), &error)) << error;
        for (int i = 0; i < 30 && e().activeScene() != scene::kTitle; ++i) Step();
        ASSERT_EQ(e().activeScene(), scene::kTitle);
        target_ = OffscreenTarget::Create(size_.w, size_.h, &error);
        ASSERT_TRUE(target_) << error;
        measure_ = std::make_unique<MeasuringPainter>(target_->Painter());
        if (const char* out = std::getenv("GYREBOUND_SCREENS"); out && *out) shots_ = out;
        // A player well into the game: items open, every window's content present.
        DataManager& d = *DataManager::data;
        d.policyAgreed = d.termsAgreed = d.uninstallLostProgressCheck = true;
        d.ArcCompletionRank[0][19] = 1;
        d.coins = 1234;
        d.bigPaddles = d.slowBalls = d.blockRings = d.extraBalls = d.magnets = d.paddleShots = 12;
    }
    void TearDown() override {
        measure_.reset();
        target_.reset();
        game_.reset();
        Localization::Instance().SetLanguage(Localization::kEnglish, Platform().localeDir);
        SetClock(nullptr);
        fs::remove_all(dir_);
    }

    Engine& e() { return game_->engine(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) game_->Frame(kFrame);
    }
    /// Opens scene `index`; a turned case builds it at the other size and turns the screen.
    void Load(int index) {
        const bool turned = size_.fromW > 0;
        if (turned) game_->SetScreenSize(size_.fromW, size_.fromH);
        e().LoadSceneNow(index);
        Step(2);
        if (turned) {
            game_->SetScreenSize(size_.w, size_.h);
            Step();
        }
        reported_.clear();
    }
    bool Tap(const std::string& calls) {
        if (!QueueTap(*game_, calls)) return false;
        Step();
        return true;
    }

    std::vector<Object*> Windows() {
        std::vector<Object*> out;
        for (auto& o : e().objects())
            if (!o->IsGone() && LayoutCheck::IsWindow(o.get())) out.push_back(o.get());
        return out;
    }
    void HideWindows() {
        for (Object* w : Windows()) w->SetActive(false);
    }

    /// Checks what is shown now as case `where`, and writes its screenshot when asked.
    void Check(const std::string& where, bool play) {
        ++cases_;
        DrawCanvases(e(), *measure_);
        LayoutCheck check(size_.w, size_.h);
        std::vector<std::string> faults = check.Interface(e());
        if (play)
            for (std::string& f : check.Arena(e(), {"livesPanel", "scorePanel"}))
                faults.push_back(std::move(f));
        if (const AdCard* card = game_->ads().Card(); card && card->ActiveControl() != AdCard::Control::None)
            for (std::string& f : check.Control("adCardControl",
                                                AdCard::ControlRect(Vec2(size_.w, size_.h))))
                faults.push_back(std::move(f));
        Report(where, faults);
        if (!shots_.empty()) Shoot(where);
    }

    void Report(const std::string& where, const std::vector<std::string>& faults) {
        for (const std::string& f : faults) {
            // A fault of the screen under a window shows in every window's case: once is enough.
            if (!reported_.insert(f).second) continue;
            bool expected = false;
            for (const Expected& x : kExpected)
                if (Matches(x, Name(size_), lang_, where, f)) {
                    expected = true;
                    used_.insert(&x);
                }
            if (expected)
                ++expectedFaults_;
            else
                ADD_FAILURE() << CaseName(size_) << " " << lang_ << " " << where << ": " << f;
        }
    }

    void Shoot(const std::string& where) {
        game_->Render(target_->Painter());
        fs::path folder = fs::path(shots_) / CaseName(size_) / lang_;
        fs::create_directories(folder);
        std::string file = where, error;
        for (char& c : file)
            if (c == '/' || c == ' ') c = '-';
        EXPECT_TRUE(target_->SavePng((folder / (file + ".png")).string(), &error)) << error;
        if (lang_ == Localization::kEnglish) sheet_.Add(target_->ReadPixels(), size_.w, size_.h);
    }

    /// Each window of the scene alone over the screen as it stands.
    void EachWindow(const std::string& screen, bool play) {
        std::vector<Object*> windows = Windows();
        std::map<Object*, bool> was;
        for (Object* w : windows) was[w] = w->activeSelf();
        for (Object* w : windows) {
            for (Object* other : windows) other->SetActive(other == w);
            Check(screen + "/" + w->name, play);
        }
        for (Object* w : windows) w->SetActive(was[w]);
    }

    void Title() {
        Load(scene::kTitle);
        HideWindows();
        Check("title", false);
        EachWindow("title", false);
        // The video card, over the video window that asked for it.
        game_->ScriptAdOutcome("ready");
        Step();
        e().FindBehaviour<TitleScreenMenus>()->StartRewardedVideoNormal();
        Step(static_cast<int>(AdCard::kSkipAfter * 60) + 2);
        ASSERT_TRUE(game_->ads().Showing());
        Check("title/video card", false);
        game_->ScriptAdOutcome("finished");
        Step();
    }

    void ArcadeChoice() {
        DataManager::data->lastScene = scene::kTitle;
        Load(scene::kArcadeChoice);
        HideWindows();
        Check("arcade choice", false);
        EachWindow("arcade choice", false);
    }

    /// A play scene paused at its start, then in play with each window over it.
    void Play(const std::string& screen, int index) {
        // Every language sees the round's instruction panel, as a new player would.
        DataManager::data->instPanelsActive.fill(true);
        DataManager::data->instPanelsActive[0] = false;
        DataManager::data->instPanelsActive[16] = false;  // no item tutorial over it
        Load(index);
        Check(screen + "/paused", true);
        Tap("UIManager.InstPanelDeactive()");
        HideWindows();
        UIManager::instance->isPaused = false;
        Step();
        Check(screen + "/in play", true);
        EachWindow(screen, true);
    }

    void LevelEnds() {
        Load(scene::LevelScene(1, 1));
        Tap("UIManager.InstPanelDeactive()");
        UIManager::instance->isPaused = false;
        Step();
        GM::instance->bricksLeft = 0;
        Step(5 * 60);
        Check("level 1-1/won", true);
        Load(scene::LevelScene(1, 1));
        Tap("UIManager.InstPanelDeactive()");
        UIManager::instance->isPaused = false;
        Step();
        GM::instance->paddlesLeft = 0;
        GM::instance->CheckGameOver();
        Step(2 * 60);
        Check("level 1-1/lost", true);
    }

    ManualClock clock_{639'032'400'000'000'000};  // a fixed noon
    Size size_{};
    fs::path dir_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<OffscreenTarget> target_;
    std::unique_ptr<MeasuringPainter> measure_;
    std::string shots_, lang_;
    std::set<std::string> reported_;
    std::set<const Expected*> used_;
    ContactSheet sheet_{200, 2400};
    int cases_ = 0, expectedFaults_ = 0;
};

TEST_P(ScreenLayoutTest, EveryScreenFitsInEveryLanguage) {
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& lang : Languages()) {
        lang_ = lang;
        ASSERT_FALSE(Localization::Instance().SetLanguage(lang, Platform().localeDir)) << lang;
        Title();
        ArcadeChoice();
        Play("level 1-1", scene::LevelScene(1, 1));
        LevelEnds();
        Play("chill", scene::kChill);
        Play("challenge", scene::kChallenge);
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
    std::printf("%s: %d cases in %.0f ms, %d expected faults\n", CaseName(size_).c_str(), cases_,
                ms, expectedFaults_);
    for (const Expected& x : kExpected)
        if (!used_.count(&x) && Name(size_) == x.size)
            std::printf("%s: expected fault no longer seen: %s | %s | %s\n", Name(size_).c_str(),
                        x.lang, x.where, x.fault);
    if (!shots_.empty() && !sheet_.Empty() && size_.fromW == 0) {
        std::string error;
        EXPECT_TRUE(sheet_.Save((fs::path(shots_) / ("sheet-" + Name(size_) + ".png")).string(),
                                &error))
            << error;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayoutTest,
                         ::testing::Values(Size{720, 1280}, Size{1080, 1920}, Size{1080, 2400},
                                           Size{1536, 2048}, Size{1920, 1080}, Size{2560, 1080}),
                         [](const ::testing::TestParamInfo<Size>& p) { return Name(p.param); });

// The same screens built for the other orientation (or another landscape shape) and turned
// live to the size checked.
INSTANTIATE_TEST_SUITE_P(Turned, ScreenLayoutTest,
                         ::testing::Values(Size{1920, 1080, 1080, 1920},
                                           Size{1080, 1920, 1920, 1080}, Size{2560, 1080, 720, 1280},
                                           Size{720, 1280, 2560, 1080},
                                           Size{2560, 1080, 1920, 1080}),
                         [](const ::testing::TestParamInfo<Size>& p) { return CaseName(p.param); });

}  // namespace
}  // namespace gb::test

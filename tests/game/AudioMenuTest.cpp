// The volume menu and the audio managers in whole runs of the game: slider steps take effect at
// once and survive a restart, and the scripted rate limits and the jingle dip.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/Game.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "audio/SoundMusicMenu.h"
#include "platform/audio/NullAudio.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/DataManager.h"

namespace gb {
namespace {

constexpr float kFrame = 1.0f / 60;

/// The game from its start to the title screen, headless, on a data folder of its own that
/// outlives restarts within the test.
class GameRun {
public:
    // The audio stamps its plays with game time, so tests can measure gaps between sounds. Start
    // is checked with EXPECT, since googletest's ASSERT cannot be used in a constructor. The loop
    // waits at most 120 frames, two seconds of game time, for scene 2.
    explicit GameRun(std::string dir) : dir_(std::move(dir)) {
        Options o;
        o.mode = RunMode::Sim;
        game_ =
            std::make_unique<Game>(o, std::make_unique<NullAudio>([] { return Time::time; }), true);
        game_->SetScreenSize(1080, 1920);
        std::string error;
        EXPECT_TRUE(game_->Start(dir_, &error)) << error;
        for (int i = 0; i < 120 && game_->engine().activeScene() != 2; ++i) game_->Frame(kFrame);
        game_->Frame(kFrame);  // the title's first frame starts the music
    }
    Game& game() { return *game_; }
    // The cast holds because the constructor hands the game a NullAudio.
    NullAudio& audio() { return static_cast<NullAudio&>(game_->audio()); }
    // Runs whole frames. The small margin keeps rounding in the summed time from adding an extra
    // one: Seconds(kFrame) runs exactly one frame, Seconds(0.1f) six, and Seconds(0) none.
    void Seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += kFrame) game_->Frame(kFrame);
    }
    /// Plays of one clip since the last ClearPlays.
    int Plays(const std::string& clip) {
        int n = 0;
        for (auto& p : audio().Plays()) n += p.clip == clip;
        return n;
    }

private:
    std::string dir_;
    std::unique_ptr<Game> game_;
};

// Each test gets a game on a fresh temporary folder, so no saved settings pass from one test to
// another.
struct AudioRun : ::testing::Test {
    std::string dir;
    std::unique_ptr<GameRun> run;
    void SetUp() override {
        dir = (std::filesystem::temp_directory_path() / "gb-audio-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so dir then holds the real path. On
        // failure it is emptied, which TearDown checks before deleting.
        if (!::mkdtemp(dir.data())) dir.clear();
        run = std::make_unique<GameRun>(dir);
    }
    void TearDown() override {
        // The game has to be gone before its folder is removed, or it could still write there. The
        // error code overload keeps a failed removal from throwing.
        run.reset();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

/// A volume menu as a scene would build it: two 0..7 whole-step sliders and their labels.
SoundMusicMenu* BuildMenu(Engine& e) {
    Object* root = e.Create("OptionCanvas");
    root->Add<Canvas>();
    auto* menu = root->Add<SoundMusicMenu>();
    auto slider = [&](const char* name, float y) {
        auto* s = e.Create(name, root)->Add<Slider>();
        s->wholeNumbers = true;
        s->SetRange(0, 7);
        s->Place({0.5f, y}, {0, 0}, {700, 80});
        return s;
    };
    menu->musicSlider = Ref<Slider>(slider("musicSlider", 0.6f));
    menu->soundSlider = Ref<Slider>(slider("soundSlider", 0.4f));
    menu->musicLabelText = Ref<Label>(e.Create("musicLabelText", root)->Add<Label>("?"));
    menu->soundLabelText = Ref<Label>(e.Create("soundLabelText", root)->Add<Label>("?"));
    // The handlers are attached after SetRange, so setting up the range cannot reach the menu as
    // if the user had moved a slider. Awaken comes last, when all references are in place.
    menu->musicSlider->onValueChanged = [menu](float v) { menu->UserMusicVolumeSet(v); };
    menu->soundSlider->onValueChanged = [menu](float v) { menu->UserSoundVolumeSet(v); };
    e.Awaken();
    return menu;
}

TEST_F(AudioRun, MenuShowsTheStoredStepsWithoutSavingThem) {
    const std::string save = dir + DataManager::kFileName;
    auto saved = [&] {
        std::ifstream in(save, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The settings below are changed in memory only. If showing the menu saved them, the file
    // would differ from this copy.
    auto before = saved();
    DataManager::data->musicSetting = 5;
    DataManager::data->soundSetting = 0;
    SoundMusicMenu* menu = BuildMenu(run->game().engine());
    run->Seconds(kFrame);
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(menu->musicSlider->value(), 5);
    EXPECT_EQ(menu->soundSlider->value(), 0);
    EXPECT_EQ(menu->musicLabelText->text(), "5");
    // Step 0 is shown by the lookup key and not by a digit, so the test asks for the key.
    EXPECT_EQ(menu->soundLabelText->key(), "Mute");
}

TEST_F(AudioRun, SoundSliderSetsTheEffectsVolumeAtOnceAndSavesIt) {
    SoundMusicMenu* menu = BuildMenu(run->game().engine());
    run->Seconds(kFrame);
    menu->soundSlider->SetValue(3);
    EXPECT_EQ(SoundManager::instance->soundSetting, 3);
    EXPECT_EQ(menu->soundLabelText->text(), "3");
    run->audio().ClearPlays();
    // The click plays at 3/7 of full volume, with no frame in between, so the slider takes effect
    // at once.
    SoundManager::instance->ButtonClick();
    ASSERT_EQ(run->audio().Plays().size(), 1u);
    EXPECT_NEAR(run->audio().Plays()[0].volume, 3.0f / 7, 1e-6);

    menu->musicSlider->SetValue(2);
    EXPECT_EQ(MusicManager::instance->userVolume, 2);
    EXPECT_EQ(menu->musicLabelText->text(), "2");
    // The music volume is read after a frame. Step 2 gives 2/7 * 0.95, about 0.271.
    run->Seconds(kFrame);
    EXPECT_NEAR(run->audio().MusicVolume(), 2.0f / 7 * 0.95f, 1e-5);

    // Both steps survive a restart of the game.
    run.reset();
    // The old game is destroyed first. Assigning alone would build the new one while the old was
    // still alive, and both share the static instances.
    run = std::make_unique<GameRun>(dir);
    EXPECT_EQ(DataManager::data->soundSetting, 3);
    EXPECT_EQ(DataManager::data->musicSetting, 2);
    EXPECT_EQ(SoundManager::instance->soundSetting, 3);
}

TEST_F(AudioRun, MuteIsLookedUp) {
    Localization::Instance().SetTranslations("de", {{"Mute", "Stumm"}});
    SoundMusicMenu* menu = BuildMenu(run->game().engine());
    run->Seconds(kFrame);
    menu->musicSlider->SetValue(0);
    // The text is copied while German is active. The language is then put back, because
    // Localization is shared by the whole process and would carry over into later tests.
    std::string shown = menu->musicLabelText->text();
    Localization::Instance().SetLanguage(Localization::kEnglish, "");
    EXPECT_EQ(shown, "Stumm");
    EXPECT_EQ(DataManager::data->musicSetting, 0);
}

TEST(SoundMusicMenuLabel, ShowsTheWholeStepOrLeavesTheLabel) {
    // Fractions are cut off towards zero, so 3.5 shows 3 and both 0.9 and -0.5 show Mute. The
    // accepted steps therefore lie strictly between -1 and 8; anything else, including NaN and
    // infinity, leaves the label as it was.
    struct Case {
        float step;
        const char* shown;
    } cases[] = {
        {0, "Mute"},  {0.9f, "Mute"}, {-0.5f, "Mute"},   {1, "1"},   {3.5f, "3"},
        {6.99f, "6"}, {7, "7"},       {7.5f, "7"},       {8, "old"}, {-1, "old"},
        {100, "old"}, {NAN, "old"},   {INFINITY, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Label label("old");
        SoundMusicMenu::LabelStep(&label, c.step);
        EXPECT_EQ(label.text(), c.shown);
    }
    SoundMusicMenu::LabelStep(nullptr, 3);  // no label: nothing to do
}

// --- scripted rate limits and the dip --------------------------------------------------------

TEST_F(AudioRun, PointUpSoundsStartAtLeastAFifthOfASecondApart) {
    // The pickups at 0.1 and 0.15 s fall within 0.2 s of the first and stay silent. The one at
    // 0.25 s plays, although the last refused one was only 0.1 s before, so a refusal does not
    // restart the wait.
    run->audio().ClearPlays();
    for (float gap : {0.0f, 0.1f, 0.05f}) {  // pickups at 0, 0.1 and 0.15 s
        run->Seconds(gap);
        SoundManager::instance->PointUpSound();
    }
    EXPECT_EQ(run->Plays("pointUpClip"), 1);
    run->Seconds(0.1f);  // 0.25 s after the first
    SoundManager::instance->PointUpSound();
    EXPECT_EQ(run->Plays("pointUpClip"), 2);
}

TEST_F(AudioRun, PowerUpsAtZeroAndTwoAndThreeAndAHalfTenthsPlayTwo) {
    run->Seconds(0.5f);  // the manager's timer has passed its first 0.3 s
    run->audio().ClearPlays();
    double start = Time::time;
    // The gaps add up to calls at 0, 0.2 and 0.35 s. With a limit of 0.3 s the second is dropped
    // and the third plays, measured from the first.
    for (float gap : {0.0f, 0.2f, 0.15f}) {
        run->Seconds(gap);
        SoundManager::instance->PowerUpSound();
    }
    ASSERT_EQ(run->Plays("powerUpClip"), 2);
    // The tolerance of 0.02 s leaves room for one frame of about 0.017 s.
    EXPECT_NEAR(run->audio().Plays()[1].time - start, 0.35, 0.02);
    EXPECT_NEAR(run->audio().Plays()[1].volume, 0.95f, 1e-6);
}

TEST_F(AudioRun, AJingleDipsTheMusicUnlessEffectsAreMuted) {
    ASSERT_TRUE(MusicManager::instance && MusicManager::instance->musicIsPlaying);
    EXPECT_NEAR(run->audio().MusicVolume(), 0.95f, 1e-5);
    struct Sample {
        float at;
        float volume;
    };
    // Times count from the jingle. The music drops to 0.7 * 0.95 = 0.665, still holds that at 1.4
    // s, and is back at 0.95 by 2.2 s.
    const Sample dip[] = {{0.6f, 0.7f * 0.95f}, {1.4f, 0.7f * 0.95f}, {2.2f, 0.95f}};
    // The muted pass comes second, after the first dip has ended, so its music level has to stay
    // at 0.95 throughout.
    for (float sound : {7.0f, 0.0f}) {
        SCOPED_TRACE(sound);
        SoundManager::instance->soundSetting = sound;
        SoundManager::instance->GameWinSound();
        // Starting the fade timer from zero gives both passes the same starting point, so the
        // sample times fit each of them.
        MusicManager::instance->tempFadeTimer = 0;
        float t = 0;
        for (const Sample& s : dip) {
            // Only the time since the last sample is run: 0.6, then 0.8 and 0.8 s.
            run->Seconds(s.at - t);
            t = s.at;
            EXPECT_NEAR(run->audio().MusicVolume(), sound > 0 ? s.volume : 0.95f, 0.01f) << s.at;
        }
    }
}

}  // namespace
}  // namespace gb

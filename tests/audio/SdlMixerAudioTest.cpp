// The device backend on SDL's dummy audio driver (set by the test runner), and its fallback.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <SDL_mixer.h>

#include "platform/audio/MusicStream.h"
#include "platform/audio/SdlMixerAudio.h"
#include "platform/audio/SoundBank.h"

namespace gb {
namespace {

ClipRef Clip(const char* name, int channels = 1) {
    return std::make_shared<const AudioClip>(name, channels,
                                             std::vector<float>(4410 * channels, 0.2f));
}

// SDL reads the driver name when its audio starts; restore the runner's choice afterwards.
class DriverGuard {
public:
    explicit DriverGuard(const char* driver) {
        if (const char* d = std::getenv("SDL_AUDIODRIVER")) saved_ = d, had_ = true;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~DriverGuard() {
        if (had_)
            setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::string saved_;
    bool had_ = false;
};

TEST(SdlMixerAudio, PlaysOnTheDummyDevice) {
    DriverGuard dummy("dummy");
    SdlMixerAudio audio;
    ASSERT_TRUE(audio.DeviceOpen());
    auto hit = Clip("hit"), stereo = Clip("stereo", 2);
    // More one-shots than channels: the oldest are replaced, nothing fails.
    for (int i = 0; i < SdlMixerAudio::kOneShotChannels + 5; ++i)
        audio.PlayOneShot(i % 2 ? hit : stereo, 1.3f);
    audio.PlayOneShot(nullptr, 1);
    audio.SetEffectsVolume(0.5f);
    EXPECT_EQ(audio.EffectsVolume(), 0.5f);
    audio.SetMusicClip(Clip("music", 2));
    audio.SetMusicVolume(0.95f);
    audio.PlayMusic();
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_EQ(audio.MusicVolume(), 0.95f);
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());

    testing::internal::CaptureStderr();
    SdlMixerAudio second;
    EXPECT_FALSE(second.DeviceOpen()) << "only one backend holds the device";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("sound is off"), std::string::npos);
}

// A clip still being made is silent and never waited for; music asked for meanwhile starts
// on the first frame after its clip is ready.
TEST(SdlMixerAudio, PendingClipsStaySilentUntilMade) {
    DriverGuard dummy("dummy");
    SdlMixerAudio audio;
    ASSERT_TRUE(audio.DeviceOpen());
    auto effect = AudioClip::Pending("hit", 1);
    audio.PlayOneShot(effect, 1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    auto music = AudioClip::Pending("music", 2);
    audio.SetMusicClip(music);
    audio.PlayMusic();
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.Update();
    EXPECT_FALSE(audio.MusicOnDevice()) << "nothing to play yet";
    music->Fill(AudioClip("music", 2, std::vector<float>(8820, 0.1f)));
    audio.Update();
    EXPECT_TRUE(audio.MusicOnDevice());
    effect->Fill(AudioClip("hit", 1, std::vector<float>(4410, 0.2f)));
    audio.PlayOneShot(effect, 1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_THROW(effect->Fill(AudioClip("hit", 1, {})), std::invalid_argument);
}

// The streamed music is on the device at once, silent until made, and the device reads it: its
// spans are used up and made again while it plays.
TEST(SdlMixerAudio, ReadsTheStreamedMusic) {
    DriverGuard dummy("dummy");
    SoundBank bank;
    ClipRef music = bank.Find(SoundBank::kMusicName);
    SdlMixerAudio audio;
    ASSERT_TRUE(audio.DeviceOpen());
    audio.SetMusicClip(music);
    audio.PlayMusic();
    EXPECT_TRUE(audio.MusicOnDevice()) << "not waited for";
    bank.StartMaking();
    const uint32_t before = music->Stream()->Wakes();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (music->Stream()->Wakes() == before && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_NE(music->Stream()->Wakes(), before) << "the device never used up a span";
    audio.StopMusic();
    EXPECT_FALSE(audio.MusicOnDevice());
}

TEST(SdlMixerAudio, FallsBackToSilenceAndSaysSoOnce) {
    DriverGuard missing("no-such-driver");
    testing::internal::CaptureStderr();
    {
        SdlMixerAudio audio;
        EXPECT_FALSE(audio.DeviceOpen());
        for (int i = 0; i < 10; ++i) audio.PlayOneShot(Clip("hit"), 1);
        audio.SetMusicClip(Clip("music", 2));
        audio.PlayMusic();
        EXPECT_TRUE(audio.IsMusicPlaying()) << "the music state is kept while silent";
        audio.SetMusicVolume(2);
        EXPECT_EQ(audio.MusicVolume(), 1.0f);
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("sound is off"), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line only: " << err;
    DriverGuard dummy("dummy");
    SdlMixerAudio again;
    EXPECT_TRUE(again.DeviceOpen()) << "a failed attempt does not keep the device held";
}

}  // namespace
}  // namespace gb

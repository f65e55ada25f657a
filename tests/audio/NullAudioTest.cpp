/*
 * Checks the backend that keeps a record of plays. Each accepted one-shot is logged with its clip
 * name, the volume as asked and the time read from the test's clock. Music is followed as a state
 * that needs a clip, and the music and effects volumes are held to 0..1.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/audio/NullAudio.h"

namespace gb {
namespace {

ClipRef Clip(const char* name, size_t frames = 10) {
    return std::make_shared<const AudioClip>(name, 1, std::vector<float>(frames, 0.1f));
}

TEST(NullAudio, RecordsEachPlayWithTheGameTime) {
    double now = 0.5;
    // The clock reads now by reference, so changing the variable between plays changes the time
    // recorded next.
    NullAudio audio([&] { return now; });
    auto button = Clip("buttonClip"), cleared = Clip("clearedClip");
    audio.PlayOneShot(button, 1.0f);
    now = 2.25;
    audio.PlayOneShot(cleared, 1.3f);  // above 1 is recorded as asked
    audio.PlayOneShot(cleared, 0.0f);  // muted effects still count as played
    // A null clip and one with no frames leave no record, so six calls give four entries.
    audio.PlayOneShot(nullptr, 1.0f);
    audio.PlayOneShot(Clip("empty", 0), 1.0f);
    // A clip not made yet counts as played, so the record never depends on synthesis.
    audio.PlayOneShot(AudioClip::Pending("pointUpClip", 1), 0.9f);

    const std::vector<PlayRecord> expected = {{"buttonClip", 1.0f, 0.5},
                                              {"clearedClip", 1.3f, 2.25},
                                              {"clearedClip", 0.0f, 2.25},
                                              {"pointUpClip", 0.9f, 2.25}};
    EXPECT_EQ(audio.Plays(), expected);
    nlohmann::json j = audio.Plays();
    // The volume is written as 1.3f because JSON holds it widened to double, which differs from
    // the double 1.3.
    EXPECT_EQ(j[1], (nlohmann::json{{"clip", "clearedClip"}, {"volume", 1.3f}, {"time", 2.25}}));

    audio.ClearPlays();
    EXPECT_TRUE(audio.Plays().empty());
    NullAudio noClock;
    noClock.PlayOneShot(button, 1.0f);
    EXPECT_EQ(noClock.Plays().at(0).time, 0.0);
}

TEST(NullAudio, KeepsMusicStateAndClampsVolumes) {
    NullAudio audio;
    audio.PlayMusic();
    EXPECT_FALSE(audio.IsMusicPlaying()) << "no clip, no music";
    audio.SetMusicClip(Clip("musicLoop"));
    audio.PlayMusic();
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.SetMusicClip(nullptr);
    EXPECT_FALSE(audio.IsMusicPlaying()) << "clearing the clip while playing stops it";
    audio.SetMusicClip(Clip("other"));
    audio.PlayMusic();
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    // Stopping keeps the clip, unlike setting a null one.
    EXPECT_EQ(audio.MusicClipName(), "other");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with both limits, so a plain range check would let it through; it must
    // become 0.
    for (auto [in, out] : {std::pair{0.95f, 0.95f}, {1.7f, 1.0f}, {-0.2f, 0.0f}, {nan, 0.0f}}) {
        audio.SetMusicVolume(in);
        audio.SetEffectsVolume(in);
        EXPECT_EQ(audio.MusicVolume(), out) << in;
        EXPECT_EQ(audio.EffectsVolume(), out) << in;
    }
}

}  // namespace
}  // namespace gb

/*
 * Checks the clip's handling of samples at the edges: layouts it must refuse, 16-bit conversion in
 * and out, and mono doubled to stereo.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/audio/AudioClip.h"

namespace gb {
namespace {

TEST(AudioClip, RejectsBadLayouts) {
    struct Case {
        int channels;
        size_t samples;
    };
    // Three channels fail even though 6 samples make two whole frames; two channels fail with 3
    // samples, which leave half a frame.
    for (Case c : {Case{0, 4}, Case{3, 6}, Case{-1, 2}, Case{2, 3}}) {
        EXPECT_THROW(AudioClip("bad", c.channels, std::vector<float>(c.samples)),
                     std::invalid_argument)
            << c.channels << " channels, " << c.samples << " samples";
    }
    std::vector<int16_t> odd(5);
    EXPECT_THROW(AudioClip::FromPcm16("bad", 2, odd), std::invalid_argument);
}

TEST(AudioClip, ConvertsPcm16BothWaysAndClampsOutOfRange) {
    const int16_t in[] = {0, 16384, -16384, 32767, -32768, 1, -1, 100};
    AudioClip c = AudioClip::FromPcm16("pcm", 2, in);
    EXPECT_EQ(c.Frames(), 4u);
    // The right side of frame 0 is in[1]: 16384 / 32768 = 0.5.
    EXPECT_FLOAT_EQ(c.At(0, 1), 0.5f);
    std::vector<int16_t> back = c.ToPcm16();
    for (size_t i = 0; i < back.size(); ++i) EXPECT_NEAR(back[i], in[i], 1) << i;

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN has no nearest level and becomes 0, while infinity clamps like any value above 1.
    AudioClip loud("loud", 1, {1.5f, -2.0f, nan, std::numeric_limits<float>::infinity()});
    EXPECT_EQ(loud.ToPcm16(), (std::vector<int16_t>{32767, -32768, 0, 32767}));
}

TEST(AudioClip, MonoBecomesStereoOnBothSides) {
    AudioClip mono("m", 1, {0.1f, -0.2f});
    EXPECT_EQ(mono.ToStereo(), (std::vector<float>{0.1f, 0.1f, -0.2f, -0.2f}));
    EXPECT_DOUBLE_EQ(AudioClip("s", 2, std::vector<float>(88200)).Seconds(), 1.0);
}

}  // namespace
}  // namespace gb

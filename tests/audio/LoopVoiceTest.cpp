// A loop voice handed out in spans holds the very bytes of the same voice built whole.

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Filter.h"
#include "platform/audio/LoopVoice.h"
#include "platform/audio/Signal.h"
#include "platform/audio/Tone.h"

namespace gb {
namespace {

TEST(LoopVoice, SpansMatchTheWholeVoiceBuiltInOneBuffer) {
    struct Case {
        size_t frames;
        bool filtered, shaped;
    };
    // A loop shorter than one span and one of several spans, with and without the finishing.
    const Case cases[] = {{9000, false, false},
                          {9000, true, true},
                          {200000, true, false},
                          {200000, false, true},
                          {200000, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        Tone tone;
        tone.wave = Wave::Saw, tone.hz = 220, tone.gate = 0.05f, tone.detuneCents = 7;
        Tone noise;
        noise.wave = Wave::Noise, noise.gate = 0.01f, noise.seed = 3;
        Signal hit(noise.Frames());
        hit.Add(noise);
        // Sounds at the start, across every span edge and across the loop's end.
        std::vector<size_t> at = {0, c.frames / 3, c.frames - 100};
        for (size_t edge = 65536; edge < c.frames; edge += 65536) at.push_back(edge - 50);

        Signal whole(c.frames);
        LoopVoice voice(c.frames);
        const int h = voice.AddHit(hit);
        for (size_t a : at) {
            whole.AddWrapped(tone, a);
            voice.Place(tone, a);
            whole.MixWrapped(hit.data(), hit.size(), a + 7, 0.6f);
            voice.PlaceHit(h, a + 7, 0.6f);
        }
        const std::vector<float> curve = {1.0f, 0.5f, 0.25f};
        if (c.filtered) {
            Filter(Filter::Kind::LowPass, 900, 1.1f).ProcessLoop(whole.data(), c.frames, 400);
            voice.SetFilter(Filter(Filter::Kind::LowPass, 900, 1.1f), 400);
        }
        if (c.shaped) {
            for (size_t i = 0; i < c.frames; ++i) whole[i] *= curve[i % curve.size()];
            voice.SetShape(curve);
        }

        std::vector<float> streamed;
        voice.Stream([&](size_t from, const float* x, size_t n) {
            EXPECT_EQ(from, streamed.size());
            streamed.insert(streamed.end(), x, x + n);
        });
        ASSERT_EQ(streamed.size(), c.frames);
        EXPECT_EQ(streamed, std::vector<float>(whole.data(), whole.data() + c.frames));
    }
}

}  // namespace
}  // namespace gb

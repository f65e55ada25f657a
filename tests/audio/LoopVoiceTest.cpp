// A loop voice read in spans holds the very bytes of the same voice built whole, turn after turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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
        size_t span;  // frames a read
    };
    // A loop shorter than one read and one of several, reads that meet the loop's end and
    // reads that straddle it, with and without the finishing.
    const Case cases[] = {{9000, false, false, 65536},
                          {9000, true, true, 65536},
                          {200000, true, false, 65536},
                          {200000, false, true, 50000},
                          {200000, true, true, 7777}};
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
            voice.SetShape(std::make_shared<const std::vector<float>>(curve));
        }

        // Two turns, and the start of a third after rewinding part-way through it.
        std::vector<float> read, expected;
        for (int turn = 0; turn < 2; ++turn)
            expected.insert(expected.end(), whole.data(), whole.data() + c.frames);
        std::vector<float> span(c.span);
        while (read.size() < 2 * c.frames) {
            const size_t n = std::min(c.span, 2 * c.frames - read.size());
            voice.Next(span.data(), n);
            read.insert(read.end(), span.begin(), span.begin() + long(n));
        }
        voice.Next(span.data(), 100);
        voice.Rewind();
        voice.Next(span.data(), 100);
        read.insert(read.end(), span.begin(), span.begin() + 100);
        expected.insert(expected.end(), whole.data(), whole.data() + 100);
        EXPECT_EQ(read, expected);
    }
}

}  // namespace
}  // namespace gb

#include "platform/audio/Envelope.h"

#include <cmath>

#include "platform/audio/AudioClip.h"

namespace gb {

namespace {
size_t ToFrames(float seconds) {
    return seconds > 0 ? size_t(std::lround(seconds * AudioClip::kSampleRate)) : 0;
}
}  // namespace

size_t Envelope::Frames(float gateSeconds) const {
    return ToFrames(gateSeconds) + ToFrames(release);
}

void Envelope::Render(float* out, float gateSeconds) const {
    const size_t gate = ToFrames(gateSeconds), rel = ToFrames(release);
    const size_t att = std::min(ToFrames(attack), gate);
    float level = 0;
    size_t i = 0;
    for (; i < att; ++i) out[i] = level = float(i + 1) / float(att);
    // e^-4 is under 2 %: the decay time is when the level has all but reached sustain.
    const size_t decayFrames = ToFrames(decay);
    const float k = decayFrames ? std::exp(-4.0f / float(decayFrames)) : 0.0f;
    float over = (att ? level : 1.0f) - sustain;
    for (; i < gate; ++i) {
        level = sustain + over;
        out[i] = level;
        over *= k;
    }
    // Quadratic ease-out: the level and its slope both reach zero at the last frame.
    for (size_t r = 0; r < rel; ++r, ++i) {
        float u = 1.0f - float(r + 1) / float(rel);
        out[i] = level * u * u;
    }
}

}  // namespace gb

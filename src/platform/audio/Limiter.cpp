/*
 * Boosts each frame, follows the louder channel's peak, and scales both channels by one gain
 * before the soft ceiling. The envelope persists between calls, so consecutive blocks must pass
 * through the same object in order.
 */
#include "platform/audio/Limiter.h"

#include <cmath>

namespace gb {

Limiter::Limiter(const Settings& s, int sampleRate) : s_(s) {
    attack_ = 1.0f - std::exp(-1.0f / (s.attackSeconds * float(sampleRate)));
    release_ = 1.0f - std::exp(-1.0f / (s.releaseSeconds * float(sampleRate)));
}

float Limiter::SoftCeiling(float x) const {
    float a = std::fabs(x);
    if (a <= s_.knee) return x;
    // tanh meets the straight line with the same slope at the knee and flattens below ceiling.
    float room = s_.ceiling - s_.knee;
    float bent = s_.knee + room * std::tanh((a - s_.knee) / room);
    return x < 0 ? -bent : bent;
}

void Limiter::ProcessStereo(float* samples, size_t frames) {
    const float g = s_.makeupGain;
    for (size_t i = 0; i < frames; ++i) {
        float l = samples[2 * i] * g, r = samples[2 * i + 1] * g;
        // An infinite sample would stay in envelope_ and spoil the frames after it.
        if (!std::isfinite(l)) l = 0;
        if (!std::isfinite(r)) r = 0;
        float peak = std::fmax(std::fabs(l), std::fabs(r));
        envelope_ += (peak - envelope_) * (peak > envelope_ ? attack_ : release_);
        // An envelope of 1.4 with the default threshold 0.7 gives a gain of 0.5.
        gain_ = envelope_ > s_.threshold ? s_.threshold / envelope_ : 1.0f;
        samples[2 * i] = SoftCeiling(l * gain_);
        samples[2 * i + 1] = SoftCeiling(r * gain_);
    }
}

}  // namespace gb

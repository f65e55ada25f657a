#include "platform/audio/Envelope.h"

#include <algorithm>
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
    Run(*this, gateSeconds).Render(out, Frames(gateSeconds));
}

Envelope::Run::Run(const Envelope& env, float gateSeconds)
    : att_(std::min(ToFrames(env.attack), ToFrames(gateSeconds))),
      gate_(ToFrames(gateSeconds)),
      rel_(ToFrames(env.release)),
      sustain_(env.sustain) {
    // e^-4 is under 2 %: the decay time is when the level has all but reached sustain.
    const size_t decayFrames = ToFrames(env.decay);
    k_ = decayFrames ? std::exp(-4.0f / float(decayFrames)) : 0.0f;
    // The decay starts from where the attack ends.
    over_ = (att_ ? float(att_) / float(att_) : 1.0f) - sustain_;
}

void Envelope::Run::Render(float* out, size_t n) {
    const size_t from = i_, end = i_ + n;
    size_t i = i_;
    for (; i < end && i < att_; ++i) out[i - from] = level_ = float(i + 1) / float(att_);
    for (; i < end && i < gate_; ++i) {
        level_ = sustain_ + over_;
        out[i - from] = level_;
        over_ *= k_;
    }
    // Quadratic ease-out: the level and its slope both reach zero at the last frame.
    for (; i < end; ++i) {
        const float u = 1.0f - float(i - gate_ + 1) / float(rel_);
        out[i - from] = level_ * u * u;
    }
    i_ = i;
}

}  // namespace gb

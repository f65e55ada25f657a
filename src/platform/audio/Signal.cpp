/*
 * Adds rendered tones and raw samples into one mono buffer, then levels and fades it in place. Add
 * and AddWrapped render into the same two working buffers, so calls on one Signal must not
 * overlap.
 */
#include "platform/audio/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gb {

Signal Signal::OfSeconds(float seconds) {
    return Signal(seconds > 0 ? size_t(std::lround(seconds * AudioClip::kSampleRate)) : 0);
}

void Signal::Add(const Tone& tone, float atSeconds) {
    size_t at = atSeconds > 0 ? size_t(std::lround(atSeconds * AudioClip::kSampleRate)) : 0;
    // Also keeps the subtraction below from wrapping round, as the sizes are unsigned.
    if (at >= s_.size()) return;
    note_.resize(tone.Frames());
    tone.Render(note_.data(), scratch_);
    size_t n = std::min(note_.size(), s_.size() - at);
    for (size_t i = 0; i < n; ++i) s_[at + i] += note_[i];
}

void Signal::AddWrapped(const Tone& tone, size_t at) {
    note_.resize(tone.Frames());
    tone.Render(note_.data(), scratch_);
    MixWrapped(note_.data(), note_.size(), at);
}

void Signal::MixWrapped(const float* src, size_t n, size_t at, float gain) {
    const size_t len = s_.size();
    // An empty buffer would make the modulo divide by zero.
    if (len == 0) return;
    at %= len;
    while (n > 0) {
        // With len 10, at 8 and n 15 the runs are 2, 10 and 3, so a long source overlaps itself.
        size_t run = std::min(n, len - at);
        float* d = s_.data() + at;
        for (size_t i = 0; i < run; ++i) d[i] += src[i] * gain;
        src += run, n -= run, at = 0;
    }
}

void Signal::Scale(float gain) {
    for (float& v : s_) v *= gain;
}

float Signal::Peak() const {
    float p = 0;
    for (float v : s_) p = std::max(p, std::fabs(v));
    return p;
}

float Signal::Mean() const {
    double sum = 0;
    for (float v : s_) sum += v;
    return s_.empty() ? 0.0f : float(sum / double(s_.size()));
}

void Signal::NormalizePeak(float target) {
    float p = Peak();
    if (p > 0) Scale(target / p);
}

// This moves the peak, so a level set earlier by NormalizePeak no longer holds.
void Signal::RemoveDc() {
    float m = Mean();
    for (float& v : s_) v -= m;
}

void Signal::FadeEdges(float inSeconds, float outSeconds) {
    const size_t len = s_.size();
    size_t fin = std::min(len, size_t(std::lround(inSeconds * AudioClip::kSampleRate)));
    size_t fout = std::min(len, size_t(std::lround(outSeconds * AudioClip::kSampleRate)));
    constexpr float kPiF = std::numbers::pi_v<float>;
    // Over 4 frames the gains are 0, 0.15, 0.5 and 0.85; a zero-length fade skips the loop and its
    // division.
    for (size_t i = 0; i < fin; ++i) s_[i] *= 0.5f - 0.5f * std::cos(kPiF * float(i) / float(fin));
    for (size_t i = 0; i < fout; ++i)
        s_[len - 1 - i] *= 0.5f - 0.5f * std::cos(kPiF * float(i) / float(fout));
}

AudioClip Signal::ToClip(std::string name) const {
    return AudioClip(std::move(name), 1, s_);
}

}  // namespace gb

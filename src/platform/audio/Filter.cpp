/*
 * Turns a cutoff into coefficients and runs mono samples through them in place. SetCutoff leaves
 * the state alone and Process carries it from call to call, so a signal filtered in consecutive
 * pieces comes out as if done at once. ProcessLoop relies on this to preload the state, and
 * ProcessSweep to move the cutoff between blocks. Unrelated audio needs Reset or a new filter
 * first.
 */
#include "platform/audio/Filter.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace gb {

Filter::Filter(Kind kind, float hz, float q) : kind_(kind), q_(q > 0.05f ? q : 0.05f) {
    SetCutoff(hz);
}

void Filter::SetCutoff(float hz) {
    const float rate = AudioClip::kSampleRate;
    // The negated test also turns a NaN cutoff into 10 Hz.
    if (!(hz > 10.0f)) hz = 10.0f;
    if (hz > 0.45f * rate) hz = 0.45f * rate;
    const float w = 2.0f * std::numbers::pi_v<float> * hz / rate;
    if (kind_ == Kind::LowPass1 || kind_ == Kind::HighPass1) {
        // y += a (x - y) for the low-pass; the high-pass is the input minus that.
        b0_ = 1.0f - std::exp(-w);
        return;
    }
    const float cw = std::cos(w), alpha = std::sin(w) / (2.0f * q_);
    const float a0 = 1.0f + alpha;
    float b0, b1, b2;
    switch (kind_) {
        case Kind::LowPass:
            b1 = 1.0f - cw, b0 = b2 = b1 / 2;
            break;
        case Kind::HighPass:
            b1 = -(1.0f + cw), b0 = b2 = -b1 / 2;
            break;
        default:
            b0 = alpha, b1 = 0, b2 = -alpha;
            break;
    }
    // Dividing by a0 here spares Process a division per sample.
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
    a1_ = -2.0f * cw / a0, a2_ = (1.0f - alpha) / a0;
}

void Filter::Process(float* x, size_t n) {
    if (kind_ == Kind::LowPass1 || kind_ == Kind::HighPass1) {
        const float a = b0_;
        const bool high = kind_ == Kind::HighPass1;
        float y = z1_;
        for (size_t i = 0; i < n; ++i) {
            y += a * (x[i] - y);
            x[i] = high ? x[i] - y : y;
        }
        z1_ = y;
        return;
    }
    // Transposed direct form II: two state values, good float behaviour at low cutoffs.
    float z1 = z1_, z2 = z2_;
    for (size_t i = 0; i < n; ++i) {
        float in = x[i];
        float out = b0_ * in + z1;
        // z1 needs the previous z2, so it is updated first.
        z1 = b1_ * in - a1_ * out + z2;
        z2 = b2_ * in - a2_ * out;
        x[i] = out;
    }
    z1_ = z1, z2_ = z2;
}

void Filter::ProcessLoop(float* x, size_t n, size_t warmup) {
    if (warmup > n) warmup = n;
    // Warms up on a copy, so the loop's end is not filtered twice.
    std::vector<float> tail(x + (n - warmup), x + n);
    Process(tail.data(), tail.size());
    Process(x, n);
}

void Filter::ProcessSweep(float* x, size_t n, float hzFrom, float hzTo) {
    // Coefficients change every 32 frames: smooth to the ear, cheap to compute.
    constexpr size_t kBlock = 32;
    // Both cutoffs must be above zero. Halfway from 900 to 7000 Hz the cutoff is about 2510 Hz,
    // their geometric mean.
    const float ratio = std::log(hzTo / hzFrom);
    for (size_t i = 0; i < n; i += kBlock) {
        SetCutoff(hzFrom * std::exp(ratio * float(i) / float(n)));
        Process(x + i, std::min(kBlock, n - i));
    }
}

void Filter::Reset() {
    z1_ = z2_ = 0;
}

}  // namespace gb

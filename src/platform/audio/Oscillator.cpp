/*
 * Makes a tone by stepping a phase through 0..1 and multiplying each wave value into a buffer that
 * already holds the envelope. Begin turns a pitch into per-sample increments, RenderNext picks the
 * loop for the wave, and that loop stores its state back so the next part continues without a
 * break. Begin has to come before RenderNext. It resets the pitch movement and the frame count,
 * but the phase, vibrato phase and noise state run on from the previous note.
 */
#include "platform/audio/Oscillator.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/audio/AudioClip.h"

namespace gb {

namespace {

constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;

// The extra last entry closes the cycle, so interpolating in the last cell can still read t[i +
// 1].
const std::array<float, kTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i)
            t[i] = float(std::sin(2.0 * std::numbers::pi * i / kTableSize));
        return t;
    }();
    return table;
}

// Removes the step discontinuity of a naive saw/square around a wrap (t in 0..1, dt = phase
// increment per sample): the classic two-sample polynomial band-limited step.
inline float PolyBlep(float t, float dt) {
    // Just after the wrap the correction climbs from -1 to 0, and just before it from 0 to 1: with
    // dt 0.1, t 0.05 gives -0.25 and t 0.95 gives 0.25. A dt of 0 takes neither branch, so nothing
    // divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Rounds down rather than towards zero, so negatives land in range too: -0.25 becomes 0.75.
inline float Wrap(float x) {
    return x - std::floor(x);
}

}  // namespace

float Oscillator::Sin2Pi(float x) {
    return SinUnit(Wrap(x));
}

float Oscillator::SinUnit(float x) {
    const auto& t = SineTable();
    float p = x * kTableSize;
    int i = int(p);
    // An x of 1, which Wrap can round up to from a tiny negative, would read past the table; held
    // to the last cell, f becomes 1.
    if (i >= kTableSize) i = kTableSize - 1;
    float f = p - float(i);
    return t[i] + (t[i + 1] - t[i]) * f;
}

float Oscillator::MidiHz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

// A zero seed is replaced because the shifts and xors in Run would keep it at zero for ever.
Oscillator::Oscillator(Wave wave, float pulseWidth, uint32_t noiseSeed, float phase)
    : wave_(wave),
      pulseWidth_(pulseWidth),
      noise_(noiseSeed ? noiseSeed : 1u),
      phase_(Wrap(phase)) {
    // Written as a negated test so that NaN also falls back to 0.5.
    if (!(pulseWidth_ > 0.01f && pulseWidth_ < 0.99f)) pulseWidth_ = 0.5f;
}

void Oscillator::RenderTimes(float* env, size_t frames, const Pitch& pitch) {
    Begin(pitch, frames);
    RenderNext(env, frames);
}

void Oscillator::Begin(const Pitch& pitch, size_t frames) {
    constexpr float kInvRate = 1.0f / AudioClip::kSampleRate;
    inc_ = pitch.hz > 0 ? pitch.hz * kInvRate : 0.0f;
    step_ = 0, ratio_ = 1;
    // From 220 to 880 Hz over 2 frames, the ratio is 2 (220, 440, 880) and the linear step is
    // worth 330 Hz (220, 550, 880).
    sweep_ = pitch.hzEnd > 0 && inc_ > 0 ? (pitch.sweepFrames ? pitch.sweepFrames : frames) : 0;
    exponential_ = pitch.exponential;
    if (sweep_) {
        const float endInc = pitch.hzEnd * kInvRate;
        if (exponential_)
            ratio_ = std::pow(endInc / inc_, 1.0f / float(sweep_));
        else
            step_ = (endInc - inc_) / float(sweep_);
    }
    // ln(2)/1200: cents to a relative frequency change, small-angle form of 2^(c/1200).
    vibDepth_ = pitch.vibratoCents * 0.000577623f;
    vibInc_ = pitch.vibratoHz * kInvRate;
    done_ = 0;
}

void Oscillator::RenderNext(float* env, size_t n) {
    switch (wave_) {
        case Wave::Sine:
            Run<Wave::Sine>(env, n);
            break;
        case Wave::Square:
            Run<Wave::Square>(env, n);
            break;
        case Wave::Saw:
            Run<Wave::Saw>(env, n);
            break;
        case Wave::Triangle:
            Run<Wave::Triangle>(env, n);
            break;
        case Wave::Noise:
            Run<Wave::Noise>(env, n);
            break;
    }
}

template <Wave W>
void Oscillator::Run(float* env, size_t n) {
    const float ratio = ratio_, step = step_, vibDepth = vibDepth_, vibInc = vibInc_;
    const bool exponential = exponential_;
    const size_t sweep = sweep_, from = done_;
    const float pw = pulseWidth_;
    // A narrow pulse carries DC: centre it, then scale its taller side back to 1.
    const float pulseDc = 2.0f * pw - 1.0f, pulseScale = 1.0f / (1.0f + std::fabs(pulseDc));
    float inc = inc_, phase = phase_, vib = vibratoPhase_;
    uint32_t noise = noise_;
    for (size_t k = 0; k < n; ++k) {
        float dt = inc;
        if (vibDepth != 0) {
            // Vibrato bends only this sample's dt, never inc, so it does not build up in the
            // sweep.
            dt *= 1.0f + vibDepth * SinUnit(vib);
            vib += vibInc;
            if (vib >= 1.0f) vib -= 1.0f;
        }
        float v;
        if constexpr (W == Wave::Sine) {
            v = SinUnit(phase);
        } else if constexpr (W == Wave::Saw) {
            v = 2.0f * phase - 1.0f - PolyBlep(phase, dt);
        } else if constexpr (W == Wave::Square) {
            // Shifts the phase so the falling edge at pw lands on a wrap, where PolyBlep can
            // smooth it.
            float t2 = phase + (1.0f - pw);
            if (t2 >= 1.0f) t2 -= 1.0f;
            v = (phase < pw ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(t2, dt);
            // With pw 0.25 the levels 1 and -1 become 1 and -1/3, which average to zero over a
            // cycle.
            v = (v - pulseDc) * pulseScale;
        } else if constexpr (W == Wave::Triangle) {
            v = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        } else {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            v = float(int32_t(noise)) * (1.0f / 2147483648.0f);
        }
        env[k] *= v;
        phase += dt;
        // One subtraction is enough only while dt stays below 1.
        if (phase >= 1.0f) phase -= 1.0f;
        // Counted from Begin, so a sweep of 100 frames rendered in parts of 64 stops 36 frames
        // into the second.
        if (from + k < sweep) {
            if (exponential)
                inc *= ratio;
            else
                inc += step;
        }
    }
    inc_ = inc;
    done_ = from + n;
    phase_ = phase;
    vibratoPhase_ = vib;
    noise_ = noise;
}

}  // namespace gb

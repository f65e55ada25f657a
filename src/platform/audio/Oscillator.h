#pragma once
// Band-limited (polyBLEP) oscillators and white noise, rendered a block at a time. The wave is
// chosen once per block, so the inner loops are plain arithmetic with no per-sample dispatch.

#include <cstddef>
#include <cstdint>

namespace gb {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

class Oscillator {
public:
    /// Pitch movement over a block: from `hz` towards `hzEnd` over `sweepFrames` (then held),
    /// exponentially (musical glide) or linearly; plus optional vibrato.
    struct Pitch {
        float hz = 440;
        float hzEnd = 0;  // 0: no sweep
        size_t sweepFrames = 0;
        bool exponential = true;
        float vibratoHz = 0;
        float vibratoCents = 0;
    };

    Oscillator(Wave wave, float pulseWidth = 0.5f, uint32_t noiseSeed = 0x9e3779b9u,
               float phase = 0);

    /// Multiplies `env[i]` by the wave (so `env` carries the envelope in and the tone out).
    void RenderTimes(float* env, size_t frames, const Pitch& pitch);

    /// sin(2 pi x) for any x, from a table (accurate to about 1e-6).
    static float Sin2Pi(float x);
    /// sin(2 pi x) for x in 0..1 (no wrapping: the oscillators' phases already are).
    static float SinUnit(float x);
    /// Hz of a MIDI note number (69 = A4 = 440 Hz).
    static float MidiHz(float note);

private:
    template <Wave W>
    void Run(float* env, size_t frames, const Pitch& pitch);

    Wave wave_;
    float pulseWidth_;
    uint32_t noise_;
    float phase_;
    float vibratoPhase_ = 0;
};

}  // namespace gb

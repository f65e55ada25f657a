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
    /// The same a part at a time: Begin a note of `frames` frames, then RenderNext its frames
    /// in order; the parts joined are what RenderTimes makes.
    void Begin(const Pitch& pitch, size_t frames);
    void RenderNext(float* env, size_t n);

    /// sin(2 pi x) for any x, from a table (accurate to about 1e-6).
    static float Sin2Pi(float x);
    /// sin(2 pi x) for x in 0..1 (no wrapping: the oscillators' phases already are).
    static float SinUnit(float x);
    /// Hz of a MIDI note number (69 = A4 = 440 Hz).
    static float MidiHz(float note);

private:
    template <Wave W>
    void Run(float* env, size_t n);

    Wave wave_;
    float pulseWidth_;
    uint32_t noise_;
    float phase_;
    float vibratoPhase_ = 0;
    // The note begun: its phase increment now, how it moves, and the frames made so far.
    float inc_ = 0, ratio_ = 1, step_ = 0, vibDepth_ = 0, vibInc_ = 0;
    size_t sweep_ = 0, done_ = 0;
    bool exponential_ = true;
};

}  // namespace gb

#pragma once
// Output stage of the effects mix: restores the headroom the mix was made with, then holds the
// sum under full scale with a stereo-linked peak compressor and a soft ceiling, so any number
// of overlapping one-shots never clip and a single one passes unchanged.

#include <cstddef>

namespace gb {

class Limiter {
public:
    struct Settings {
        float makeupGain = 2.0f;  // undoes the attenuation the voices were mixed at
        float threshold = 0.7f;   // peak level above which gain is reduced
        float knee = 0.8f;        // soft ceiling starts bending here...
        float ceiling = 0.97f;    // ...and never reaches this
        float attackSeconds = 0.001f;
        float releaseSeconds = 0.15f;
    };

    explicit Limiter(int sampleRate = 44100) : Limiter(Settings{}, sampleRate) {}
    Limiter(const Settings& s, int sampleRate);

    /// Processes interleaved stereo frames in place.
    void ProcessStereo(float* samples, size_t frames);
    /// Gain reduction currently applied (1 = none).
    float CurrentGain() const { return gain_; }

private:
    float SoftCeiling(float x) const;

    Settings s_;
    float attack_, release_;
    float envelope_ = 0;
    float gain_ = 1;
};

}  // namespace gb

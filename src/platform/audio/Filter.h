#pragma once
// One-pole and biquad (RBJ cookbook) low/high/band-pass filters over mono blocks.

#include <cstddef>

namespace gb {

class Filter {
public:
    enum class Kind { LowPass1, HighPass1, LowPass, HighPass, BandPass };

    /// `hz` is the cutoff (centre for band-pass), clamped inside 10 Hz..0.45 x the sample
    /// rate; `q` is used by the biquads only.
    Filter(Kind kind, float hz, float q = 0.7071f);

    /// Changes the cutoff keeping the state, for sweeps.
    void SetCutoff(float hz);
    void Process(float* samples, size_t frames);
    /// Filters a seamless loop: the state is first run over the loop's last `warmup` frames
    /// so the start continues from the end as it will when the loop repeats.
    void ProcessLoop(float* samples, size_t frames, size_t warmup);
    /// Filters in place while the cutoff moves exponentially from `hzFrom` to `hzTo`.
    void ProcessSweep(float* samples, size_t frames, float hzFrom, float hzTo);
    void Reset();

private:
    Kind kind_;
    float q_;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

}  // namespace gb

#pragma once
// The game's one seeded random generator (PCG32), so a run can be replayed from its seed.

#include <cstdint>

namespace gb {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    /// Integer in [lo, hi); returns lo when hi <= lo.
    int Range(int lo, int hi);
    /// Real number in [lo, hi], both bounds included.
    float Range(float lo, float hi);
    /// Real number in [0, 1], both bounds included.
    float Value();

private:
    uint64_t state_ = 0, inc_ = 0;
};

}  // namespace gb

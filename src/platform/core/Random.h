#pragma once
// The game's one seeded random generator (PCG32), so a run can be replayed from its seed.

#include <cstdint>

namespace gb {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    // Defined here, in line: effects draw several of these for every particle they emit.
    uint32_t NextU32() {
        uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + inc_;
        auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    /// Integer in [lo, hi); returns lo when hi <= lo.
    int Range(int lo, int hi);
    /// Real number in [lo, hi], both bounds included.
    float Range(float lo, float hi) {
        float v = lo + (hi - lo) * Value();
        return v > hi && hi >= lo ? hi : v;
    }
    /// Real number in [0, 1], both bounds included.
    float Value() {
        // 24 random bits over 2^24 - 1 steps reach both 0 and 1 exactly.
        return static_cast<float>(NextU32() >> 8) / 16777215.0f;
    }

private:
    uint64_t state_ = 0, inc_ = 0;
};

}  // namespace gb

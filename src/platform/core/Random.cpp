/*
 * Seeds the generator and draws unbiased integers from its 32-bit output.
 */
#include "platform/core/Random.h"

namespace gb {

void Random::Seed(uint64_t seed) {
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    NextU32();
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    // Rejection sampling keeps every value equally likely.
    uint64_t limit = (0x100000000ULL / span) * span;
    // For a span of 10 the limit is 4294967290, so the six highest draws are thrown away and drawn
    // again.
    uint64_t r;
    do {
        r = NextU32();
    } while (r >= limit);
    return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

}  // namespace gb

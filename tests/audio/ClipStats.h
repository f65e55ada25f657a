#pragma once
// Measurements used to listen-check clips by numbers: level, DC, edges and loop seam.

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace gb::test {

struct ClipStats {
    float peak = 0;
    double rms = 0;
    double mean = 0;  // DC offset, over all channels
};

inline ClipStats Measure(const std::vector<float>& s) {
    ClipStats st;
    double sum = 0, sq = 0;
    for (float v : s) {
        st.peak = std::max(st.peak, std::fabs(v));
        sum += v;
        sq += double(v) * v;
    }
    if (!s.empty()) st.mean = sum / double(s.size()), st.rms = std::sqrt(sq / double(s.size()));
    return st;
}

inline ClipStats Measure(const AudioClip& c) {
    return Measure(c.Samples());
}

/// Largest sample-to-sample step of one channel between frames [from, to).
inline float MaxStep(const AudioClip& c, int ch, size_t from, size_t to) {
    float m = 0;
    for (size_t i = from + 1; i < to && i < c.Frames(); ++i)
        m = std::max(m, std::fabs(c.At(i, ch) - c.At(i - 1, ch)));
    return m;
}

/// The q-quantile (0..1) of sample-to-sample steps of one channel over the whole clip.
inline float StepQuantile(const AudioClip& c, int ch, double q) {
    std::vector<float> d;
    d.reserve(c.Frames());
    for (size_t i = 1; i < c.Frames(); ++i) d.push_back(std::fabs(c.At(i, ch) - c.At(i - 1, ch)));
    auto k = d.begin() + std::ptrdiff_t(q * double(d.size() - 1));
    std::nth_element(d.begin(), k, d.end());
    return *k;
}

}  // namespace gb::test

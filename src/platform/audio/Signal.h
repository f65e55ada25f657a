#pragma once
// A mono float buffer being built up from tones, with the finishing steps every clip gets:
// DC removal, level normalising and click-free edges.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Tone.h"

namespace gb {

class Signal {
public:
    explicit Signal(size_t frames = 0) : s_(frames, 0.0f) {}
    static Signal OfSeconds(float seconds);

    float* data() { return s_.data(); }
    const float* data() const { return s_.data(); }
    size_t size() const { return s_.size(); }
    float& operator[](size_t i) { return s_[i]; }
    float operator[](size_t i) const { return s_[i]; }

    /// Adds `tone` starting at `atSeconds`; what runs past the end is cut.
    void Add(const Tone& tone, float atSeconds = 0);
    /// Adds `tone` starting at frame `at`; what runs past the end wraps to the start (loops).
    void AddWrapped(const Tone& tone, size_t at);
    /// Adds src x gain at frame `at`, wrapping past the end.
    void MixWrapped(const float* src, size_t n, size_t at, float gain = 1);
    void Scale(float gain);
    float Peak() const;
    float Mean() const;
    /// Scales so the peak is `target` (a silent signal stays silent).
    void NormalizePeak(float target);
    /// Subtracts the mean.
    void RemoveDc();
    /// Raised-cosine fade-in and fade-out over the given times: no click at either end.
    void FadeEdges(float inSeconds, float outSeconds);
    AudioClip ToClip(std::string name) const;

private:
    std::vector<float> s_;
    std::vector<float> note_, scratch_;
};

}  // namespace gb

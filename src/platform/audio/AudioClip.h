#pragma once
// A named piece of PCM sound at 44100 Hz, mono or stereo, held as interleaved float samples.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace gb {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    /// Takes interleaved samples in -1..1; throws std::invalid_argument unless channels is 1 or
    /// 2 and the sample count is a whole number of frames.
    AudioClip(std::string name, int channels, std::vector<float> samples);
    /// Builds a clip from interleaved signed 16-bit samples (same checks as above).
    static AudioClip FromPcm16(std::string name, int channels, std::span<const int16_t> samples);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    size_t Frames() const { return channels_ ? samples_.size() / channels_ : 0; }
    double Seconds() const { return double(Frames()) / kSampleRate; }
    bool Empty() const { return samples_.empty(); }
    const std::vector<float>& Samples() const { return samples_; }
    /// Sample of one channel of one frame.
    float At(size_t frame, int channel) const { return samples_[frame * channels_ + channel]; }

    /// The samples rounded to signed 16-bit, clamped to full scale.
    std::vector<int16_t> ToPcm16() const;
    /// The clip as interleaved stereo (a mono clip is copied to both sides).
    std::vector<float> ToStereo() const;

private:
    std::string name_;
    int channels_ = 1;
    std::vector<float> samples_;
};

/// Clips are shared between the game and the backends, which cache device copies of them.
using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace gb

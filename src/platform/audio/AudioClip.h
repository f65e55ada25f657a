#pragma once
// A named piece of PCM sound at 44100 Hz, mono or stereo, held as interleaved float samples.
// A clip can be named before its samples exist (pending): it plays as silence until it is
// filled, which may happen on another thread. The music loop is a streamed clip instead: its
// samples are never held, the audio device reads them from a MusicStream as they are made.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace gb {

class MusicStream;

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    /// Takes interleaved samples in -1..1; throws std::invalid_argument unless channels is 1 or
    /// 2 and the sample count is a whole number of frames.
    AudioClip(std::string name, int channels, std::vector<float> samples);
    /// Builds a clip from interleaved signed 16-bit samples (same checks as above).
    static AudioClip FromPcm16(std::string name, int channels, std::span<const int16_t> samples);
    /// A clip named now whose samples come later through Fill.
    static std::shared_ptr<AudioClip> Pending(std::string name, int channels);
    /// A stereo clip played from `stream`, the loop it makes; it holds no samples.
    static std::shared_ptr<AudioClip> Streamed(std::string name,
                                               std::shared_ptr<MusicStream> stream);
    AudioClip(const AudioClip& other);
    AudioClip(AudioClip&& other) noexcept;
    AudioClip& operator=(const AudioClip& other);
    AudioClip& operator=(AudioClip&& other) noexcept;

    /// Gives a pending clip the samples of `made` (same channels; throws std::invalid_argument
    /// otherwise or if it already has samples). Safe against readers on other threads.
    void Fill(AudioClip&& made);
    /// The samples are there: always for a clip built with them, after Fill for a pending one,
    /// once its stream is primed for a streamed one.
    bool Ready() const;
    /// The stream a streamed clip plays from, else null.
    MusicStream* Stream() const { return stream_.get(); }

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    /// Frames, samples and seconds count nothing until the clip is ready, nor ever for a
    /// streamed clip (its stream knows its length).
    size_t Frames() const { return channels_ ? Samples().size() / channels_ : 0; }
    double Seconds() const { return double(Frames()) / kSampleRate; }
    /// A ready clip with no samples; a pending or streamed clip is not empty (it will sound).
    bool Empty() const { return !stream_ && Ready() && samples_.empty(); }
    const std::vector<float>& Samples() const;
    /// Sample of one channel of one frame.
    float At(size_t frame, int channel) const { return Samples()[frame * channels_ + channel]; }

    /// The samples rounded to signed 16-bit, clamped to full scale.
    std::vector<int16_t> ToPcm16() const;
    /// The clip as interleaved stereo (a mono clip is copied to both sides).
    std::vector<float> ToStereo() const;

private:
    std::string name_;
    int channels_ = 1;
    std::vector<float> samples_;
    std::atomic<bool> ready_{true};
    std::shared_ptr<MusicStream> stream_;
};

/// Clips are shared between the game and the backends, which cache device copies of them.
using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace gb

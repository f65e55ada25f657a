/*
 * Checks, converts and hands over interleaved samples. The hand-over between threads rests on
 * ready_: Fill moves the samples in first and then stores the flag with release order, while
 * Ready() loads it with acquire order. Samples() asks Ready() before giving out the vector, so
 * ToPcm16 and ToStereo, which read through it, yield empty results for a pending clip. A clip with
 * a stream takes its readiness from the stream instead, and its samples_ stays empty.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>

#include "platform/audio/MusicStream.h"

namespace gb {

namespace {

void CheckLayout(const std::string& name, int channels, size_t count) {
    // Tested first, so the remainder below never divides by zero.
    if (channels != 1 && channels != 2)
        throw std::invalid_argument("audio clip '" + name + "': " + std::to_string(channels) +
                                    " channels (only 1 or 2 are supported)");
    if (count % size_t(channels) != 0)
        throw std::invalid_argument("audio clip '" + name + "': " + std::to_string(count) +
                                    " samples is not a whole number of stereo frames");
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {
    // The parameters have been moved from by now, so the check reads the members.
    CheckLayout(name_, channels_, samples_.size());
}

std::shared_ptr<AudioClip> AudioClip::Pending(std::string name, int channels) {
    auto clip = std::make_shared<AudioClip>(std::move(name), channels, std::vector<float>{});
    // Relaxed order is enough, since no other thread can hold the clip yet.
    clip->ready_.store(false, std::memory_order_relaxed);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Streamed(std::string name,
                                               std::shared_ptr<MusicStream> stream) {
    auto clip = std::make_shared<AudioClip>(std::move(name), 2, std::vector<float>{});
    clip->stream_ = std::move(stream);
    return clip;
}

AudioClip::AudioClip(const AudioClip& other)
    : name_(other.name_),
      channels_(other.channels_),
      samples_(other.Samples()),
      ready_(other.ready_.load(std::memory_order_acquire)),
      stream_(other.stream_) {}

AudioClip::AudioClip(AudioClip&& other) noexcept
    : name_(std::move(other.name_)),
      channels_(other.channels_),
      samples_(std::move(other.samples_)),
      ready_(other.ready_.load(std::memory_order_acquire)),
      stream_(std::move(other.stream_)) {}

AudioClip& AudioClip::operator=(const AudioClip& other) {
    // The copy is built in a temporary first, so a failed allocation leaves this clip unchanged.
    if (this != &other) *this = AudioClip(other);
    return *this;
}

AudioClip& AudioClip::operator=(AudioClip&& other) noexcept {
    name_ = std::move(other.name_);
    channels_ = other.channels_;
    samples_ = std::move(other.samples_);
    ready_.store(other.ready_.load(std::memory_order_acquire), std::memory_order_release);
    stream_ = std::move(other.stream_);
    return *this;
}

bool AudioClip::Ready() const {
    return stream_ ? stream_->Primed() : ready_.load(std::memory_order_acquire);
}

void AudioClip::Fill(AudioClip&& made) {
    // A filled clip is ready, so a second Fill throws and cannot swap the samples under a reader.
    if (stream_ || Ready() || made.channels_ != channels_ || !made.Ready())
        throw std::invalid_argument("audio clip '" + name_ + "': filled twice or with " +
                                    std::to_string(made.channels_) + " channels");
    samples_ = std::move(made.samples_);
    ready_.store(true, std::memory_order_release);
}

const std::vector<float>& AudioClip::Samples() const {
    // Static because a reference to it is returned.
    static const std::vector<float> kNone;
    return Ready() ? samples_ : kNone;
}

AudioClip AudioClip::FromPcm16(std::string name, int channels, std::span<const int16_t> samples) {
    CheckLayout(name, channels, samples.size());
    std::vector<float> f(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) f[i] = float(samples[i]) / 32768.0f;
    return AudioClip(std::move(name), channels, std::move(f));
}

std::vector<int16_t> AudioClip::ToPcm16() const {
    const std::vector<float>& samples = Samples();
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // Full scale is 32767 here but 32768 in FromPcm16, so a round trip is not exact: 32767
        // comes back as 32766.
        float v = samples[i] * 32767.0f;
        // The negated comparison is also true for NaN, which becomes silence.
        if (!(v > -32768.0f)) v = std::isnan(v) ? 0.0f : -32768.0f;
        if (v > 32767.0f) v = 32767.0f;
        out[i] = int16_t(std::lround(v));
    }
    return out;
}

std::vector<float> AudioClip::ToStereo() const {
    const std::vector<float>& samples = Samples();
    if (channels_ == 2) return samples;
    std::vector<float> out(samples.size() * 2);
    for (size_t i = 0; i < samples.size(); ++i) out[2 * i] = out[2 * i + 1] = samples[i];
    return out;
}

}  // namespace gb

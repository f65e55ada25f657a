#include "platform/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>

namespace gb {

namespace {

void CheckLayout(const std::string& name, int channels, size_t count) {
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
    CheckLayout(name_, channels_, samples_.size());
}

std::shared_ptr<AudioClip> AudioClip::Pending(std::string name, int channels) {
    auto clip = std::make_shared<AudioClip>(std::move(name), channels, std::vector<float>{});
    clip->ready_.store(false, std::memory_order_relaxed);
    return clip;
}

AudioClip::AudioClip(const AudioClip& other)
    : name_(other.name_),
      channels_(other.channels_),
      samples_(other.Samples()),
      ready_(other.Ready()) {}

AudioClip::AudioClip(AudioClip&& other) noexcept
    : name_(std::move(other.name_)),
      channels_(other.channels_),
      samples_(std::move(other.samples_)),
      ready_(other.Ready()) {}

AudioClip& AudioClip::operator=(const AudioClip& other) {
    if (this != &other) *this = AudioClip(other);
    return *this;
}

AudioClip& AudioClip::operator=(AudioClip&& other) noexcept {
    name_ = std::move(other.name_);
    channels_ = other.channels_;
    samples_ = std::move(other.samples_);
    ready_.store(other.Ready(), std::memory_order_release);
    return *this;
}

void AudioClip::Fill(AudioClip&& made) {
    if (Ready() || made.channels_ != channels_ || !made.Ready())
        throw std::invalid_argument("audio clip '" + name_ + "': filled twice or with " +
                                    std::to_string(made.channels_) + " channels");
    samples_ = std::move(made.samples_);
    ready_.store(true, std::memory_order_release);
}

const std::vector<float>& AudioClip::Samples() const {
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
        float v = samples[i] * 32767.0f;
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

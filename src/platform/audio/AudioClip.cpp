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

AudioClip AudioClip::FromPcm16(std::string name, int channels, std::span<const int16_t> samples) {
    CheckLayout(name, channels, samples.size());
    std::vector<float> f(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) f[i] = float(samples[i]) / 32768.0f;
    return AudioClip(std::move(name), channels, std::move(f));
}

std::vector<int16_t> AudioClip::ToPcm16() const {
    std::vector<int16_t> out(samples_.size());
    for (size_t i = 0; i < samples_.size(); ++i) {
        float v = samples_[i] * 32767.0f;
        if (!(v > -32768.0f)) v = std::isnan(v) ? 0.0f : -32768.0f;
        if (v > 32767.0f) v = 32767.0f;
        out[i] = int16_t(std::lround(v));
    }
    return out;
}

std::vector<float> AudioClip::ToStereo() const {
    if (channels_ == 2) return samples_;
    std::vector<float> out(samples_.size() * 2);
    for (size_t i = 0; i < samples_.size(); ++i) out[2 * i] = out[2 * i + 1] = samples_[i];
    return out;
}

}  // namespace gb

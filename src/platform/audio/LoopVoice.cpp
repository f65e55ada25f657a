#include "platform/audio/LoopVoice.h"

#include <algorithm>

namespace gb {

int LoopVoice::AddHit(Signal hit) {
    hits_.push_back(std::move(hit));
    primed_.reset();
    return int(hits_.size()) - 1;
}

void LoopVoice::PlaceHit(int hit, size_t at, float gain) {
    placed_.push_back({at % frames_, gain, hit, Tone{}});
    primed_.reset();
}

void LoopVoice::Place(const Tone& tone, size_t at) {
    placed_.push_back({at % frames_, 1.0f, -1, tone});
    primed_.reset();
}

void LoopVoice::SetFilter(const Filter& filter, size_t warmup) {
    filter_ = filter;
    warmup_ = std::min(warmup, frames_);
    primed_.reset();
}

void LoopVoice::SetShape(std::vector<float> curve) {
    shape_ = std::move(curve);
}

void LoopVoice::Render(size_t from, float* out, size_t n) {
    std::fill(out, out + n, 0.0f);
    const size_t to = from + n;
    for (const Placed& p : placed_) {
        const size_t length = p.hit >= 0 ? hits_[size_t(p.hit)].size() : p.tone.Frames();
        // The sound covers [at, at + length) and, past the end, [0, at + length - frames_).
        const bool here = (p.at < to && p.at + length > from) ||
                          (p.at + length > frames_ && from < p.at + length - frames_);
        if (!here) continue;
        const float* src = nullptr;
        if (p.hit >= 0) {
            src = hits_[size_t(p.hit)].data();
        } else {
            note_.resize(length);
            p.tone.Render(note_.data(), scratch_);
            src = note_.data();
        }
        // Each frame of the sound lands at (at + k) mod frames_, as a wrapped mix puts it.
        size_t at = p.at, k = 0;
        while (k < length) {
            const size_t run = std::min(length - k, frames_ - at);
            const size_t lo = std::max(at, from), hi = std::min(at + run, to);
            for (size_t j = lo; j < hi; ++j) out[j - from] += src[k + (j - at)] * p.gain;
            k += run, at = 0;
        }
    }
}

void LoopVoice::Rewind() {
    pos_ = 0;
    if (!filter_) return;
    if (!primed_) {
        primed_ = filter_;
        if (warmup_ > 0) {
            std::vector<float> tail(warmup_);
            Render(frames_ - warmup_, tail.data(), warmup_);
            primed_->Process(tail.data(), warmup_);
        }
    }
    state_ = primed_;
}

void LoopVoice::Next(float* out, size_t n) {
    while (n > 0) {
        if (pos_ == frames_) Rewind();
        const size_t run = std::min(n, frames_ - pos_);
        Render(pos_, out, run);
        if (state_) state_->Process(out, run);
        if (!shape_.empty())
            for (size_t i = 0; i < run; ++i) out[i] *= shape_[(pos_ + i) % shape_.size()];
        pos_ += run, out += run, n -= run;
    }
}

}  // namespace gb

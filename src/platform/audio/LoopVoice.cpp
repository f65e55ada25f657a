#include "platform/audio/LoopVoice.h"

#include <algorithm>

namespace gb {

namespace {
// Notes are made in parts this long, so no buffer the length of a note is needed.
constexpr size_t kPart = 1024;
}  // namespace

int LoopVoice::AddHit(Signal hit) {
    // Only the samples: the signal's working buffers are not needed again.
    hits_.emplace_back(hit.data(), hit.data() + hit.size());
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
    for (size_t i = 0; i < placed_.size(); ++i) {
        const Placed& p = placed_[i];
        const size_t length = p.hit >= 0 ? hits_[size_t(p.hit)].size() : p.tone.Frames();
        // The sound covers [at, at + length) and, past the end, [0, at + length - frames_).
        const bool here = (p.at < to && p.at + length > from) ||
                          (p.at + length > frames_ && from < p.at + length - frames_);
        if (!here) continue;
        // Each frame of the sound lands at (at + k) mod frames_, as a wrapped mix puts it.
        size_t at = p.at, k = 0;
        while (k < length) {
            const size_t run = std::min(length - k, frames_ - at);
            const size_t lo = std::max(at, from), hi = std::min(at + run, to);
            if (lo < hi && p.hit < 0) {
                AddNote(i, k + (lo - at), out + (lo - from), hi - lo);
            } else if (lo < hi) {
                const float* src = hits_[size_t(p.hit)].data() + k + (lo - at);
                for (size_t j = 0; j < hi - lo; ++j) out[lo - from + j] += src[j] * p.gain;
            }
            k += run, at = 0;
        }
    }
}

void LoopVoice::AddNote(size_t placed, size_t k, float* out, size_t n) {
    // Playing on, a note continues where the last span left it; otherwise (the first turn's
    // notes wrapped round from the end, or after a Rewind) it is made up to frame k unheard.
    auto it = std::find_if(sounding_.begin(), sounding_.end(),
                           [&](const Sounding& s) { return s.placed == placed; });
    if (it == sounding_.end() || it->run.Done() != k) {
        if (it == sounding_.end())
            it = sounding_.insert(it, {placed, ToneRun(placed_[placed].tone)});
        else
            it->run = ToneRun(placed_[placed].tone);
    }
    note_.resize(kPart);
    ToneRun& run = it->run;
    while (run.Done() < k) run.Render(note_.data(), std::min(kPart, k - run.Done()), scratch_);
    const float gain = placed_[placed].gain;
    for (size_t done = 0; done < n;) {
        const size_t part = std::min(kPart, n - done);
        run.Render(note_.data(), part, scratch_);
        for (size_t j = 0; j < part; ++j) out[done + j] += note_[j] * gain;
        done += part;
    }
    if (run.Left() == 0) sounding_.erase(it);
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

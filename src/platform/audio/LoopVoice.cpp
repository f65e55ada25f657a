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

void LoopVoice::SetShape(Shape curve) {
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

ToneRun* LoopVoice::RunAt(size_t placed, size_t k, size_t* budget) {
    // Playing on, a note continues where the last span left it; otherwise (the notes wrapped
    // round from the end before a first turn, or after a Rewind) it is made up to k unheard.
    auto it = std::find_if(sounding_.begin(), sounding_.end(),
                           [&](const Sounding& s) { return s.placed == placed; });
    if (it == sounding_.end())
        it = sounding_.insert(it, {placed, ToneRun(placed_[placed].tone)});
    else if (it->run.Done() > k)
        it->run = ToneRun(placed_[placed].tone);
    ToneRun& run = it->run;
    note_.resize(kPart);
    while (run.Done() < k) {
        size_t part = std::min(kPart, k - run.Done());
        if (budget) {
            if (*budget == 0) return nullptr;
            part = std::min(part, *budget);
            *budget -= part;
        }
        run.Render(note_.data(), part, scratch_);
    }
    return &run;
}

void LoopVoice::AddNote(size_t placed, size_t k, float* out, size_t n) {
    ToneRun& run = *RunAt(placed, k);
    const float gain = placed_[placed].gain;
    for (size_t done = 0; done < n;) {
        const size_t part = std::min(kPart, n - done);
        run.Render(note_.data(), part, scratch_);
        for (size_t j = 0; j < part; ++j) out[done + j] += note_[j] * gain;
        done += part;
    }
    if (run.Left() == 0)
        std::erase_if(sounding_, [&](const Sounding& s) { return s.placed == placed; });
}

bool LoopVoice::Advance(size_t pos, size_t& budget) {
    for (size_t i = 0; i < placed_.size(); ++i) {
        const Placed& p = placed_[i];
        if (p.hit < 0 && p.at < pos && p.at + p.tone.Frames() > pos &&
            !RunAt(i, pos - p.at, &budget))
            return false;
    }
    return true;
}

bool LoopVoice::Prepare(size_t budget) {
    if (!filter_ || primed_) return Advance(frames_, budget);
    // The warm-up: the notes sounding where it starts are brought there first, then it is
    // filtered a part at a time, exactly as in one go.
    const size_t start = frames_ - warmup_;
    if (!priming_) {
        if (!Advance(start, budget)) return false;
        priming_ = filter_, primedTo_ = 0;
        return false;
    }
    const size_t n = std::min(budget, warmup_ - primedTo_);
    std::vector<float> part(n);
    Render(start + primedTo_, part.data(), n);
    priming_->Process(part.data(), n);
    primedTo_ += n;
    if (primedTo_ == warmup_) primed_ = priming_, priming_.reset();
    return false;
}

void LoopVoice::Rewind() {
    pos_ = 0;
    if (!filter_) return;
    while (!primed_) Prepare(frames_);
    state_ = primed_;
}

void LoopVoice::Next(float* out, size_t n) {
    while (n > 0) {
        if (pos_ == frames_) Rewind();
        const size_t run = std::min(n, frames_ - pos_);
        Render(pos_, out, run);
        if (state_) state_->Process(out, run);
        if (shape_ && !shape_->empty()) {
            const std::vector<float>& shape = *shape_;
            for (size_t i = 0; i < run; ++i) out[i] *= shape[(pos_ + i) % shape.size()];
        }
        pos_ += run, out += run, n -= run;
    }
}

}  // namespace gb

/*
 * Plays the music loop through a ring of slots, so that composing and reading can run on separate
 * threads. MakePiece builds one span over many calls, scales it and publishes it by raising
 * written_; Read copies frames out and gives each slot back by raising read_. Restart only raises
 * an epoch, which makes the composer rewind and Read drop spans stamped with another one.
 */
#include "platform/audio/MusicStream.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/MusicComposer.h"
#include "platform/audio/MusicScore.h"

namespace gb {

MusicStream::MusicStream() = default;

MusicStream::~MusicStream() = default;

size_t MusicStream::Frames() {
    return MusicScore::kLoopFrames;
}

bool MusicStream::MakePiece() {
    if (!composer_) {
        composer_ = std::make_unique<MusicComposer>();
        for (Slot& s : slots_) s.samples.resize(2 * MusicComposer::kSpanFrames);
    }
    MusicComposer& c = *composer_;
    // Taken before the composer's MakePiece, which moves on to the following span when it finishes
    // one.
    const size_t n = c.SpanFrames();
    const uint64_t w = written_.load(std::memory_order_relaxed);
    // The counters only grow, so their difference is the number of filled slots.
    if (w - read_.load(std::memory_order_acquire) >= kSlots) return false;
    if (!midSpan_) {
        const uint32_t epoch = epoch_.load(std::memory_order_acquire);
        if (epoch != madeEpoch_) {
            c.Rewind();
            madeEpoch_ = epoch;
            // Starts over because rewinding can change n: the loop's last span has 1024 frames,
            // its first 16384.
            return MakePiece();
        }
    }
    Slot& slot = slots_[w % kSlots];
    midSpan_ = !c.MakePiece(slot.samples.data());
    if (midSpan_) return true;
    for (size_t i = 0; i < 2 * n; ++i) slot.samples[i] *= MusicComposer::kLoopGain;
    slot.frames = n;
    slot.epoch = madeEpoch_;
    // Release order makes the samples, length and epoch visible before the new count.
    written_.store(w + 1, std::memory_order_release);
    return true;
}

size_t MusicStream::Read(float* out, size_t frames) {
    const uint32_t epoch = epoch_.load(std::memory_order_acquire);
    size_t got = 0;
    while (got < frames) {
        const uint64_t r = read_.load(std::memory_order_relaxed);
        if (r == written_.load(std::memory_order_acquire)) break;
        const Slot& slot = slots_[r % kSlots];
        if (slot.epoch != epoch) {
            pos_ = 0;
            Freed(r);
            continue;
        }
        const size_t n = std::min(frames - got, slot.frames - pos_);
        std::copy_n(slot.samples.data() + 2 * pos_, 2 * n, out + 2 * got);
        got += n, pos_ += n;
        if (pos_ == slot.frames) {
            pos_ = 0;
            Freed(r);
        }
    }
    if (got) touched_.store(true, std::memory_order_relaxed);
    return got;
}

void MusicStream::Freed(uint64_t read) {
    read_.store(read + 1, std::memory_order_release);
#if GB_SOUND_THREADS
    Wake();
#endif
}

void MusicStream::Restart() {
    // Repeated calls with no frames read between them raise the epoch once at most.
    if (touched_.exchange(false, std::memory_order_relaxed))
        epoch_.fetch_add(1, std::memory_order_release);
}

#if GB_SOUND_THREADS
void MusicStream::Wake() {
    wakes_.fetch_add(1, std::memory_order_release);
    wakes_.notify_all();
}
#endif

}  // namespace gb

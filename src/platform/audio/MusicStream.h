#pragma once
// The music loop made a span at a time, a little ahead of playback, into a small ring of spans
// that the audio device reads, so the loop is never held whole. Every span is scaled by the
// loop's one gain (as the whole loop would be), and the loop repeats for ever with every voice
// carried across its seam.
//
// One producer (the sound worker, or the main thread a piece at a time) and one reader (the
// audio device's thread) share it without locks.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The browser build has no threads: there the pieces are made one per frame, and nothing waits.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define GB_SOUND_THREADS 0
#else
#define GB_SOUND_THREADS 1
#endif

namespace gb {

class MusicComposer;

class MusicStream {
public:
    /// Spans made ahead of playback.
    static constexpr int kSlots = 3;

    /// Nothing is made or held until the first MakePiece.
    MusicStream();
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    /// Frames in one turn of the loop.
    static size_t Frames();

    /// Producer, from one thread at a time: makes one piece (one voice of one span) if there
    /// is one to make now; false when the ring is full.
    bool MakePiece();
    /// The ring has been filled once: the loop is playing-ready, and will stay so.
    bool Primed() const { return written_.load(std::memory_order_acquire) >= kSlots; }

    /// Reader: copies the next frames of the loop, up to `frames`, to `out` (interleaved
    /// stereo) and returns how many: fewer when the ring has run dry (the rest is not made
    /// yet), none before the first span is.
    size_t Read(float* out, size_t frames);
    /// While no Read runs: the next Read starts from the top of the loop again (at once if
    /// nothing has been read since the last start).
    void Restart();

#if GB_SOUND_THREADS
    /// For a producer that found nothing to make: how many times a slot has been freed so far;
    /// WaitForRoom(seen) returns once that has changed, or at Wake.
    uint32_t Wakes() const {
        return wakes_.load(std::memory_order_acquire);
    }
    void WaitForRoom(uint32_t seen) const {
        wakes_.wait(seen, std::memory_order_acquire);
    }
    void Wake();
#endif

private:
    struct Slot {
        std::vector<float> samples;  // interleaved stereo
        size_t frames = 0;
        uint32_t epoch = 0;  // the start it belongs to; a span of an earlier start is skipped
    };
    void Freed(uint64_t read);

    std::unique_ptr<MusicComposer> composer_;
    Slot slots_[kSlots];
    uint32_t madeEpoch_ = 0;
    bool midSpan_ = false;  // some voices of the next span are in its slot
    // Spans published and spans read, counted from the start; the reader's place in its span.
    std::atomic<uint64_t> written_{0}, read_{0};
    size_t pos_ = 0;
    std::atomic<uint32_t> epoch_{0};
    std::atomic<bool> touched_{false};  // read since the last start
#if GB_SOUND_THREADS
    mutable std::atomic<uint32_t> wakes_{0};
#endif
};

}  // namespace gb

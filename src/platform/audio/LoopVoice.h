#pragma once
// One voice of a seamless loop, kept as its placed sounds rather than as a loop-length buffer,
// and read a span at a time: each span is the same bytes the whole voice would hold there, and
// reading on past the end starts the loop again, so a voice can be played for ever without ever
// holding all of it.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/Filter.h"
#include "platform/audio/Signal.h"
#include "platform/audio/Tone.h"

namespace gb {

class LoopVoice {
public:
    /// A voice `frames` long; sounds that run past the end wrap to the start. Place its sounds
    /// and set its finishing before reading it.
    explicit LoopVoice(size_t frames) : frames_(frames), pos_(frames) {}

    /// Keeps a sound to be placed many times; returns its number for PlaceHit.
    int AddHit(Signal hit);
    /// Places hit number `hit` x gain at frame `at`.
    void PlaceHit(int hit, size_t at, float gain);
    /// Places `tone` at frame `at`.
    void Place(const Tone& tone, size_t at);
    /// Filters the voice as a loop, primed with its last `warmup` frames.
    void SetFilter(const Filter& filter, size_t warmup);
    /// A curve the voice is multiplied by, which voices can share.
    using Shape = std::shared_ptr<const std::vector<float>>;
    /// Multiplies frame i by (*curve)[i % curve->size()] after filtering.
    void SetShape(Shape curve);

    size_t Frames() const { return frames_; }
    /// Writes the next `n` frames to out and moves on past them, from the start again after
    /// the end.
    void Next(float* out, size_t n);
    /// The next Next starts at the top of the loop.
    void Rewind();
    /// Makes ahead, about `budget` frames of notes a call, what reading from the top needs
    /// first: the filter's warm-up over the loop's tail and the notes that wrap round from the
    /// end (else the first read makes it all at once). True once nothing is left.
    bool Prepare(size_t budget);

private:
    struct Placed {
        size_t at;
        float gain;
        int hit;  // -1 for a tone
        Tone tone;
    };
    // A placed note still sounding: kept across spans so each frame of it is made once.
    struct Sounding {
        size_t placed;
        ToneRun run;
    };
    // Sums the placed sounds over [from, from + n) into out, in the order they were placed.
    void Render(size_t from, float* out, size_t n);
    // Adds frames [k, k + n) of placed note `placed` into out.
    void AddNote(size_t placed, size_t k, float* out, size_t n);
    // The run of placed note `placed`, made up to frame k (spending from budget, if there is
    // one); null once the budget is spent first.
    ToneRun* RunAt(size_t placed, size_t k, size_t* budget = nullptr);
    // Brings every note sounding at frame `pos`, from before it, up to it within budget; true
    // once they all are.
    bool Advance(size_t pos, size_t& budget);

    size_t frames_;
    std::vector<std::vector<float>> hits_;
    std::vector<Placed> placed_;
    std::optional<Filter> filter_;
    size_t warmup_ = 0;
    Shape shape_;
    // Reading: where the next span starts (frames_ means the top again), the filter's state
    // there, and its state at the top, made once from the loop's tail.
    size_t pos_;
    std::optional<Filter> state_, primed_, priming_;
    size_t primedTo_ = 0;  // frames of the warm-up the priming filter has run over
    std::vector<Sounding> sounding_;
    std::vector<float> note_, scratch_;
};

}  // namespace gb

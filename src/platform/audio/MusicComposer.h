#pragma once
// Renders the MusicScore as the looping music: drums, a pumping bass, a ping-pong arpeggio, a
// soft pad and a lead with echoes. Every voice is a LoopVoice whose notes that run past the end
// wrap to the start and whose filters are primed with the loop's tail, so the loop repeats
// without a seam. The loop is made a span at a time, one voice of the span a piece, and goes on
// from its start again after its end, so it can be played for ever without being held whole.

#include <cstddef>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace gb {

class MusicComposer {
public:
    /// Frames of a span (the loop's last one is shorter).
    static constexpr size_t kSpanFrames = size_t(1) << 14;
    /// Pieces that make one span: one per voice.
    static constexpr int kVoices = 9;
    /// The peak of the unscaled mix over the whole loop. The played stream scales every span by
    /// kLoopGain as it is made, so it needs no turn beforehand to find it. A change to the
    /// score or a voice fails the audio tests until this is set to the value they print.
    static constexpr float kLoopPeak = 0x1.014cfep+0f;
    /// The gain that brings the mix's peak to 0.7 (one for both sides keeps the stereo image;
    /// that peak leaves the limiter idle).
    static constexpr float kLoopGain = 0.7f / kLoopPeak;

    /// The peak of the unscaled mix, measured by making the whole loop once.
    static float MeasurePeak();

    /// The whole music loop "musicLoop": stereo, MusicScore::kLoopFrames frames (about 61 s),
    /// scaled by kLoopGain as the stream plays it (its peak at 0.7).
    static AudioClip Compose();

    /// Builds the voices; nothing is rendered until MakePiece.
    MusicComposer();
    ~MusicComposer();
    MusicComposer(const MusicComposer&) = delete;
    MusicComposer& operator=(const MusicComposer&) = delete;

    /// Makes the next piece. The first ones make what the voices need before their first
    /// span and lay the lead's echoes across the loop's seam, and leave `span` alone; every
    /// later one adds one voice of the span at SpanStart() into
    /// `span` (interleaved stereo, SpanFrames() frames, cleared by the span's first voice).
    /// True when that finished the span; the next piece begins the following span, and after
    /// the loop's last span its first again, with the same bytes. The mix is not yet scaled
    /// to its peak.
    bool MakePiece(float* span);
    /// The next pieces begin the loop's first span again (once the echoes are laid).
    void Rewind();
    /// Where the span being made starts, and its length in frames.
    size_t SpanStart() const { return from_; }
    size_t SpanFrames() const;

private:
    struct Voices;
    std::unique_ptr<Voices> voices_;
    size_t from_ = 0;
    int piece_ = 0;
};

}  // namespace gb

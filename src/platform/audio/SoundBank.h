#pragma once
// Every clip the game plays, synthesised from recipes: the eleven effects by their clip-field
// names and the music loop. The clips exist, named, from the start; their samples are made
// later, effects first and the music last, and a clip not made yet plays as silence. The music
// is streamed: made a span at a time a little ahead of playback for as long as it plays.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace gb {

class SoundBank {
public:
    static constexpr std::string_view kMusicName = "musicLoop";

    /// Every clip, pending: nothing is synthesised until StartMaking, Step or Finish.
    SoundBank();
    /// Stops making (between two pieces) and waits for the worker.
    ~SoundBank();
    /// Longest a Step goes on starting further pieces.
    static constexpr double kStepBudgetMs = 1.25;
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    /// Every clip made at once on this thread, the music primed.
    static std::unique_ptr<SoundBank> Generate();

    /// Starts making the clips: on a worker thread where the platform has threads, which then
    /// keeps the music ahead of playback; else a few pieces per Step. Calling it again does
    /// nothing.
    void StartMaking();
    /// Where there is no worker, makes pieces (an effect each, or a voice of a span of the
    /// music) while kStepBudgetMs lasts, at least one: work bounded for one frame. True if
    /// there was something to make.
    bool Step();
    /// Makes on this thread whatever Ready still waits for (alongside the worker, if any).
    void Finish();
    /// Every effect has its samples and the music is primed.
    bool Ready() const;

    /// The clip of that name (possibly still pending), or null if there is none.
    ClipRef Find(std::string_view name) const;
    const std::map<std::string, ClipRef, std::less<>>& All() const { return clips_; }

private:
    struct Maker;
    std::map<std::string, ClipRef, std::less<>> clips_;
    std::shared_ptr<Maker> maker_;
};

}  // namespace gb

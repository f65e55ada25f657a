#pragma once
// Every clip the game plays, synthesised from recipes: the eleven effects by their clip-field
// names and the music loop. The clips exist, named, from the start; their samples are made
// later, effects first and the music last, and a clip not made yet plays as silence.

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
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    /// Every clip, made at once on this thread.
    static std::unique_ptr<SoundBank> Generate();

    /// Starts making the clips: on a worker thread where the platform has threads, else a
    /// piece per Step. Calling it again does nothing.
    void StartMaking();
    /// Where there is no worker, makes the next piece (an effect or a voice of the music);
    /// a bounded amount of work, for one frame. True while pieces remain.
    bool Step();
    /// Makes whatever is left on this thread (waits for the worker if there is one).
    void Finish();
    /// Every clip has its samples.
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

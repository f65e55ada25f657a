#include "platform/audio/SoundBank.h"

#include <future>
#include <vector>

#include "platform/audio/EffectRecipes.h"
#include "platform/audio/MusicComposer.h"
#include "platform/core/WorkerLaunch.h"

namespace gb {

SoundBank SoundBank::Generate() {
    SoundBank bank;
    // The music dominates the cost; the effects are made meanwhile on this thread.
    auto music = std::async(kWorkerLaunch, [] { return MusicComposer::Compose(); });
    for (std::string_view name : EffectRecipes::kNames)
        bank.clips_.emplace(
            name, std::make_shared<const AudioClip>(std::move(*EffectRecipes::Make(name))));
    bank.clips_.emplace(kMusicName, std::make_shared<const AudioClip>(music.get()));
    return bank;
}

ClipRef SoundBank::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

}  // namespace gb

#include "platform/audio/SoundBank.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/audio/EffectRecipes.h"
#include "platform/audio/MusicComposer.h"

// The browser build has no threads: there the pieces are made one per frame.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define GB_SOUND_THREADS 0
#else
#define GB_SOUND_THREADS 1
#include <thread>
#endif

namespace gb {

// The pieces in the order they are made, and who makes them. One piece at a time, under a
// lock, so a Finish on the main thread and the worker never make the same piece twice.
struct SoundBank::Maker {
    std::vector<std::shared_ptr<AudioClip>> effects;
    std::shared_ptr<AudioClip> music;
    std::optional<MusicComposer> composer;
    size_t next = 0;  // effects made so far; then the music's voices
    std::mutex lock;
    std::atomic<bool> stop{false}, done{false};
#if GB_SOUND_THREADS
    std::thread worker;
#endif

    // Makes one piece; false once there is nothing left.
    bool MakeOne() {
        std::lock_guard<std::mutex> hold(lock);
        if (done) return false;
        if (next < effects.size()) {
            auto& clip = effects[next++];
            clip->Fill(std::move(*EffectRecipes::Make(clip->Name())));
            return true;
        }
        if (!composer) composer.emplace();
        if (!composer->Step()) {
            // The voices are in; what remains is the final gain, and freeing the composer.
            music->Fill(composer->Finish());
            composer.reset();
            done = true;
            return false;
        }
        return true;
    }
};

SoundBank::SoundBank() : maker_(std::make_shared<Maker>()) {
    for (std::string_view name : EffectRecipes::kNames) {
        auto clip = AudioClip::Pending(std::string(name), 1);
        maker_->effects.push_back(clip);
        clips_.emplace(name, std::move(clip));
    }
    maker_->music = AudioClip::Pending(std::string(kMusicName), 2);
    clips_.emplace(kMusicName, maker_->music);
}

SoundBank::~SoundBank() {
#if GB_SOUND_THREADS
    maker_->stop = true;
    if (maker_->worker.joinable()) maker_->worker.join();
#endif
}

std::unique_ptr<SoundBank> SoundBank::Generate() {
    auto bank = std::make_unique<SoundBank>();
    bank->Finish();
    return bank;
}

void SoundBank::StartMaking() {
#if GB_SOUND_THREADS
    if (maker_->worker.joinable() || maker_->done) return;
    maker_->worker = std::thread([maker = maker_] {
        while (!maker->stop && maker->MakeOne()) {
        }
    });
#endif
}

bool SoundBank::Step() {
#if GB_SOUND_THREADS
    if (maker_->worker.joinable()) return !maker_->done;
#endif
    return maker_->MakeOne();
}

void SoundBank::Finish() {
#if GB_SOUND_THREADS
    if (maker_->worker.joinable()) maker_->worker.join();
#endif
    while (maker_->MakeOne()) {
    }
}

bool SoundBank::Ready() const {
    return maker_->done;
}

ClipRef SoundBank::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

}  // namespace gb

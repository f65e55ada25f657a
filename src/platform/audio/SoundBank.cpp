#include "platform/audio/SoundBank.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

#include "platform/audio/EffectRecipes.h"
#include "platform/audio/MusicStream.h"

#if GB_SOUND_THREADS
#include <thread>
#endif

namespace gb {

// The pieces in the order they are made, and who makes them. One piece at a time, under a
// lock, so a Finish on the main thread and the worker never make the same piece twice.
struct SoundBank::Maker {
    std::vector<std::shared_ptr<AudioClip>> effects;
    std::shared_ptr<MusicStream> music = std::make_shared<MusicStream>();
    size_t next = 0;  // effects made so far; then the music's pieces
    std::mutex lock;
    std::atomic<bool> stop{false}, effectsDone{false};
#if GB_SOUND_THREADS
    std::thread worker;
#endif

    // Makes one piece; false when there is nothing to make now.
    bool MakeOne() {
        std::lock_guard<std::mutex> hold(lock);
        if (next < effects.size()) {
            auto& clip = effects[next++];
            clip->Fill(std::move(*EffectRecipes::Make(clip->Name())));
            if (next == effects.size()) effectsDone = true;
            return true;
        }
        return music->MakePiece();
    }
};

SoundBank::SoundBank() : maker_(std::make_shared<Maker>()) {
    for (std::string_view name : EffectRecipes::kNames) {
        auto clip = AudioClip::Pending(std::string(name), 1);
        maker_->effects.push_back(clip);
        clips_.emplace(name, std::move(clip));
    }
    clips_.emplace(kMusicName, AudioClip::Streamed(std::string(kMusicName), maker_->music));
}

SoundBank::~SoundBank() {
#if GB_SOUND_THREADS
    maker_->stop = true;
    maker_->music->Wake();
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
    if (maker_->worker.joinable()) return;
    // Once the music is primed the worker sleeps until playback frees a span, then makes the
    // next: about one span's voices every second and a half while the music plays.
    maker_->worker = std::thread([maker = maker_] {
        while (!maker->stop) {
            const uint32_t seen = maker->music->Wakes();
            if (maker->MakeOne() || maker->stop) continue;
            maker->music->WaitForRoom(seen);
        }
    });
#endif
}

bool SoundBank::Step() {
#if GB_SOUND_THREADS
    if (maker_->worker.joinable()) return !Ready();
#endif
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double, std::milli>(kStepBudgetMs);
    if (!maker_->MakeOne()) return false;
    while (Clock::now() < until && maker_->MakeOne()) {
    }
    return true;
}

void SoundBank::Finish() {
    while (!Ready() && maker_->MakeOne()) {
    }
}

bool SoundBank::Ready() const {
    return maker_->effectsDone && maker_->music->Primed();
}

ClipRef SoundBank::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

}  // namespace gb

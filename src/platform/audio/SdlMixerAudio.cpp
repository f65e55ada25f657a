#include "platform/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "platform/audio/Limiter.h"

namespace gb {

namespace {

constexpr int kMusicChannel = 0;
constexpr int kOneShotGroup = 1;
constexpr int kBufferFrames = 1024;
// Voices are mixed at 1/kHeadroom so that SDL's integer channel volume (at most 1.0) can still
// express scales up to kMaxVolumeScale; the limiter's makeup gain restores the level.
constexpr float kHeadroom = AudioBackend::kMaxVolumeScale;

std::atomic<bool> gDeviceHeld{false};

int ChannelVolume(float scale, float effectsVolume) {
    float v = SanitizeVolume(scale, AudioBackend::kMaxVolumeScale) * effectsVolume;
    return int(std::lround(v * MIX_MAX_VOLUME / kHeadroom));
}

Limiter::Settings LimiterSettings() {
    Limiter::Settings s;
    s.makeupGain = kHeadroom;
    return s;
}

// Device-format (stereo float) samples of a clip: the clip's own storage when it is already
// stereo, otherwise a converted copy kept alongside.
struct DeviceSamples {
    ClipRef clip;
    std::vector<float> converted;
    const float* data() const {
        return converted.empty() ? clip->Samples().data() : converted.data();
    }
    size_t bytes() const { return clip->Frames() * 2 * sizeof(float); }
    explicit DeviceSamples(ClipRef c) : clip(std::move(c)) {
        if (clip->Channels() != 2) converted = clip->ToStereo();
    }
};

void SDLCALL PostMix(void* limiter, Uint8* stream, int len) {
    static_cast<Limiter*>(limiter)->ProcessStereo(reinterpret_cast<float*>(stream),
                                                  size_t(len) / (2 * sizeof(float)));
}

}  // namespace

struct SdlMixerAudio::Impl {
    bool tried = false;  // OpenDevice has run
    bool open = false;
    bool initialised = false;
    Limiter limiter{LimiterSettings(), AudioClip::kSampleRate};
    struct Cached {
        DeviceSamples samples;
        Mix_Chunk* chunk;
    };
    std::unordered_map<const AudioClip*, Cached> chunks;
    std::array<float, kOneShotChannels + 1> channelScale{};
    float effectsVolume = 1;
    ClipRef musicClip;
    bool musicPlaying = false;
    bool musicWaiting = false;  // playing, but its clip is still being made
    float musicVolume = 1;

    Mix_Chunk* ChunkFor(const ClipRef& clip) {
        auto it = chunks.find(clip.get());
        if (it == chunks.end()) {
            DeviceSamples s(clip);
            // SDL_mixer only reads the buffer; QuickLoad neither copies nor frees it.
            Mix_Chunk* c = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<float*>(s.data())),
                                             Uint32(s.bytes()));
            if (!c) return nullptr;
            it = chunks.emplace(clip.get(), Cached{std::move(s), c}).first;
        }
        return it->second.chunk;
    }

    void Fail(const char* what) {
        std::fprintf(stderr, "gyrebound: %s (%s); sound is off\n", what, SDL_GetError());
    }
};

SdlMixerAudio::SdlMixerAudio(Open when) : impl_(std::make_unique<Impl>()) {
    if (when == Open::Now) OpenDevice();
}

void SdlMixerAudio::OpenDevice() {
    if (impl_->tried) return;
    impl_->tried = true;
    if (gDeviceHeld.exchange(true)) {
        SDL_SetError("another SdlMixerAudio holds the device");
        impl_->Fail("audio device already in use");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        impl_->Fail("cannot start SDL audio");
        gDeviceHeld = false;
        return;
    }
    impl_->initialised = true;
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) !=
        0) {
        impl_->Fail("cannot open the audio device");
        return;
    }
    impl_->open = true;
    Mix_AllocateChannels(kOneShotChannels + 1);
    Mix_ReserveChannels(1);
    Mix_GroupChannels(1, kOneShotChannels, kOneShotGroup);
    Mix_SetPostMix(PostMix, &impl_->limiter);
    if (impl_->musicPlaying) PlayMusic();
}

SdlMixerAudio::~SdlMixerAudio() {
    if (impl_->open) {
        Mix_HaltChannel(-1);
        Mix_SetPostMix(nullptr, nullptr);
        for (auto& [clip, cached] : impl_->chunks) Mix_FreeChunk(cached.chunk);
        Mix_CloseAudio();
    }
    if (impl_->initialised) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gDeviceHeld = false;
    }
}

bool SdlMixerAudio::DeviceOpen() const {
    return impl_->open;
}

void SdlMixerAudio::PlayOneShot(const ClipRef& clip, float volumeScale) {
    // A clip still being made stays silent rather than wait for it.
    if (!impl_->open || !clip || !clip->Ready() || clip->Empty()) return;
    Mix_Chunk* chunk = impl_->ChunkFor(clip);
    if (!chunk) return;
    // Pick the channel first so its volume is set before the mixer thread can hear it.
    int channel = -1;
    for (int c = 1; c <= kOneShotChannels && channel < 0; ++c)
        if (!Mix_Playing(c)) channel = c;
    if (channel < 0) {
        channel = Mix_GroupOldest(kOneShotGroup);
        if (channel < 0) return;
        Mix_HaltChannel(channel);
    }
    impl_->channelScale[channel] = volumeScale;
    Mix_Volume(channel, ChannelVolume(volumeScale, impl_->effectsVolume));
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlMixerAudio::SetEffectsVolume(float volume) {
    impl_->effectsVolume = SanitizeVolume(volume, 1);
    if (!impl_->open) return;
    for (int c = 1; c <= kOneShotChannels; ++c)
        Mix_Volume(c, ChannelVolume(impl_->channelScale[c], impl_->effectsVolume));
}

float SdlMixerAudio::EffectsVolume() const {
    return impl_->effectsVolume;
}

void SdlMixerAudio::SetMusicClip(ClipRef clip) {
    impl_->musicClip = std::move(clip);
    if (impl_->musicPlaying) PlayMusic();
}

void SdlMixerAudio::PlayMusic() {
    const ClipRef& clip = impl_->musicClip;
    impl_->musicPlaying = clip && !clip->Empty();
    if (!impl_->open) return;
    Mix_HaltChannel(kMusicChannel);
    impl_->musicWaiting = impl_->musicPlaying && !clip->Ready();
    if (!impl_->musicPlaying || impl_->musicWaiting) return;
    Mix_Chunk* chunk = impl_->ChunkFor(clip);
    if (!chunk) return;
    Mix_Volume(kMusicChannel, ChannelVolume(impl_->musicVolume, 1));
    Mix_PlayChannel(kMusicChannel, chunk, -1);
}

void SdlMixerAudio::Update() {
    if (impl_->musicWaiting && impl_->musicClip->Ready()) PlayMusic();
}

void SdlMixerAudio::StopMusic() {
    impl_->musicPlaying = false;
    impl_->musicWaiting = false;
    if (impl_->open) Mix_HaltChannel(kMusicChannel);
}

void SdlMixerAudio::SetMusicVolume(float volume) {
    impl_->musicVolume = SanitizeVolume(volume, 1);
    if (impl_->open) Mix_Volume(kMusicChannel, ChannelVolume(impl_->musicVolume, 1));
}

float SdlMixerAudio::MusicVolume() const {
    return impl_->musicVolume;
}

bool SdlMixerAudio::IsMusicPlaying() const {
    return impl_->musicPlaying;
}

std::vector<float> SdlMixerAudio::MixOffline(std::span<const OfflinePlay> plays, size_t frames,
                                             float effectsVolume) {
    std::vector<DeviceSamples> voices;
    auto audible = [](const OfflinePlay& p) { return p.clip && p.clip->Ready() && !p.clip->Empty(); };
    for (const OfflinePlay& p : plays)
        if (audible(p)) voices.emplace_back(p.clip);
    std::vector<float> out(frames * 2, 0.0f);
    Limiter limiter(LimiterSettings(), AudioClip::kSampleRate);
    effectsVolume = SanitizeVolume(effectsVolume, 1);
    // Block by block, as the device callback sees it: each channel added with SDL's own
    // routine at its integer volume, then the post-mix stage.
    for (size_t block = 0; block < frames; block += kBufferFrames) {
        size_t blockEnd = std::min(frames, block + kBufferFrames);
        size_t v = 0;
        for (const OfflinePlay& p : plays) {
            if (!audible(p)) continue;
            const DeviceSamples& s = voices[v++];
            size_t from = std::max(block, p.startFrame);
            size_t to = std::min(blockEnd, p.startFrame + p.clip->Frames());
            if (from >= to) continue;
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out.data() + 2 * from),
                               reinterpret_cast<const Uint8*>(s.data() + 2 * (from - p.startFrame)),
                               AUDIO_F32SYS, Uint32((to - from) * 2 * sizeof(float)),
                               ChannelVolume(p.volumeScale, effectsVolume));
        }
        limiter.ProcessStereo(out.data() + 2 * block, blockEnd - block);
    }
    return out;
}

}  // namespace gb

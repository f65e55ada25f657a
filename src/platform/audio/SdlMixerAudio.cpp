#include "platform/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "platform/audio/Limiter.h"
#include "platform/audio/MusicStream.h"

namespace gb {

namespace {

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

// What the music hook plays: a streamed loop read as it is made, or a held clip looped from
// its device samples. Changed only while the hook is off, except the volume.
struct MusicFeed {
    MusicStream* stream = nullptr;
    const float* held = nullptr;
    size_t heldFrames = 0, pos = 0;
    std::atomic<int> volume{0};
    std::vector<float> buffer = std::vector<float>(2 * kBufferFrames);

    size_t Take(float* out, size_t frames) {
        if (stream) return stream->Read(out, frames);
        for (size_t k = 0; k < frames;) {
            const size_t run = std::min(frames - k, heldFrames - pos);
            std::copy_n(held + 2 * pos, 2 * run, out + 2 * k);
            k += run, pos += run;
            if (pos == heldFrames) pos = 0;
        }
        return frames;
    }
};

// The music goes in first, onto the silence SDL_mixer starts each buffer with, at its volume
// with SDL's own mixing routine, as a channel's sound would; one-shots are added on top.
void SDLCALL MusicHook(void* feed, Uint8* stream, int len) {
    auto& f = *static_cast<MusicFeed*>(feed);
    const int volume = f.volume.load(std::memory_order_relaxed);
    auto* out = reinterpret_cast<float*>(stream);
    for (size_t frames = size_t(len) / (2 * sizeof(float)); frames > 0;) {
        const size_t n = std::min(frames, f.buffer.size() / 2);
        const size_t got = f.Take(f.buffer.data(), n);
        SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out),
                           reinterpret_cast<const Uint8*>(f.buffer.data()), AUDIO_F32SYS,
                           Uint32(got * 2 * sizeof(float)), volume);
        // A stream that has run dry leaves the rest of the buffer silent.
        if (got < n) break;
        out += 2 * n, frames -= n;
    }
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
    std::array<float, kOneShotChannels> channelScale{};
    float effectsVolume = 1;
    ClipRef musicClip;
    bool musicPlaying = false;
    bool musicWaiting = false;  // playing, but its held clip is still being made
    bool musicHooked = false;
    float musicVolume = 1;
    MusicFeed feed;

    void Unhook() {
        // Takes the audio lock, so no hook runs once it returns.
        if (musicHooked) Mix_HookMusic(nullptr, nullptr);
        musicHooked = false;
    }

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
    Mix_AllocateChannels(kOneShotChannels);
    Mix_GroupChannels(0, kOneShotChannels - 1, kOneShotGroup);
    Mix_SetPostMix(PostMix, &impl_->limiter);
    if (impl_->musicPlaying) PlayMusic();
}

SdlMixerAudio::~SdlMixerAudio() {
    if (impl_->open) {
        impl_->Unhook();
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
    if (!impl_->open || !clip || !clip->Ready() || clip->Empty() || clip->Stream()) return;
    Mix_Chunk* chunk = impl_->ChunkFor(clip);
    if (!chunk) return;
    // Pick the channel first so its volume is set before the mixer thread can hear it.
    int channel = -1;
    for (int c = 0; c < kOneShotChannels && channel < 0; ++c)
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
    for (int c = 0; c < kOneShotChannels; ++c)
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
    impl_->Unhook();
    // A streamed clip plays at once: it is silent until its first span is made.
    impl_->musicWaiting = impl_->musicPlaying && !clip->Stream() && !clip->Ready();
    if (!impl_->musicPlaying || impl_->musicWaiting) return;
    MusicFeed& feed = impl_->feed;
    feed.stream = clip->Stream();
    feed.pos = 0;
    if (feed.stream) {
        feed.stream->Restart();
    } else {
        if (!impl_->ChunkFor(clip)) return;
        feed.held = impl_->chunks.at(clip.get()).samples.data();
        feed.heldFrames = clip->Frames();
    }
    feed.volume = ChannelVolume(impl_->musicVolume, 1);
    Mix_HookMusic(MusicHook, &feed);
    impl_->musicHooked = true;
}

void SdlMixerAudio::Update() {
    if (impl_->musicWaiting && impl_->musicClip->Ready()) PlayMusic();
}

void SdlMixerAudio::StopMusic() {
    impl_->musicPlaying = false;
    impl_->musicWaiting = false;
    impl_->Unhook();
}

void SdlMixerAudio::SetMusicVolume(float volume) {
    impl_->musicVolume = SanitizeVolume(volume, 1);
    impl_->feed.volume = ChannelVolume(impl_->musicVolume, 1);
}

float SdlMixerAudio::MusicVolume() const {
    return impl_->musicVolume;
}

bool SdlMixerAudio::IsMusicPlaying() const {
    return impl_->musicPlaying;
}

bool SdlMixerAudio::MusicOnDevice() const {
    return impl_->musicHooked;
}

std::vector<float> SdlMixerAudio::MixOffline(std::span<const OfflinePlay> plays, size_t frames,
                                             float effectsVolume) {
    std::vector<DeviceSamples> voices;
    auto audible = [](const OfflinePlay& p) {
        return p.clip && p.clip->Ready() && !p.clip->Empty();
    };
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

#include "platform/audio/MusicComposer.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/Filter.h"
#include "platform/audio/MusicScore.h"
#include "platform/audio/Signal.h"

namespace gb {

namespace {

using Score = MusicScore;
constexpr size_t kStep = Score::kStepFrames;
constexpr size_t kLoop = Score::kLoopFrames;
constexpr float kStepSeconds = float(kStep) / AudioClip::kSampleRate;
// Long enough for every filter used here to forget its starting state.
constexpr size_t kFilterWarmup = 4 * kStep;

size_t At(int step) {
    return size_t(step) * kStep;
}

Tone Note(Wave wave, int midi, float gate, Envelope env, float gain) {
    Tone t;
    t.wave = wave;
    t.hz = Oscillator::MidiHz(float(midi));
    t.gate = gate;
    t.env = env;
    t.gain = gain;
    return t;
}

// One drum hit rendered once and copied to every step it plays on.
Signal Hit(const Tone& tone, Filter* filter = nullptr) {
    Signal s(tone.Frames());
    s.Add(tone);
    if (filter) filter->Process(s.data(), s.size());
    return s;
}

Tone NoiseTone(float gate, Envelope env, float gain, uint32_t seed) {
    Tone t;
    t.wave = Wave::Noise;
    t.gate = gate, t.env = env, t.gain = gain, t.seed = seed;
    return t;
}

// A voice's finished mono buffer and where it sits in the stereo mix.
struct Stem {
    Signal sound;
    float left, right;
    size_t delay;
};
using Stems = std::vector<Stem>;

// Equal-power pan: -1 left, 0 centre, 1 right.
Stem Panned(Signal s, float gain, float pan, size_t delay = 0) {
    float a = (pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    return {std::move(s), gain * std::cos(a), gain * std::sin(a), delay};
}

// The drum voices: each loop-length buffer holds one drum's hits over every bar.
Signal Kicks() {
    Tone kickTone = Note(Wave::Sine, 0, 0.16f, {0.001f, 0.22f, 0, 0.06f}, 1.0f);
    kickTone.hz = 160, kickTone.hzEnd = 48, kickTone.sweepSeconds = 0.09f;
    Signal kick = Hit(kickTone);
    Signal kicks(kLoop);
    for (int bar = 0; bar < Score::kBars; ++bar)
        for (int s = 0; s < Score::kStepsPerBar; s += 4)
            kicks.MixWrapped(kick.data(), kick.size(), At(bar * Score::kStepsPerBar + s), 1.0f);
    return kicks;
}

Signal Snares() {
    Filter snareBand(Filter::Kind::BandPass, 1900, 0.6f);
    Signal snare = Hit(NoiseTone(0.03f, {0.001f, 0.16f, 0, 0.08f}, 1.0f, 5), &snareBand);
    snare.Add(Note(Wave::Triangle, 54, 0.02f, Envelope::Pluck(0.08f), 0.5f));
    Signal snares(kLoop);
    for (int bar = 0; bar < Score::kBars; ++bar) {
        const int top = bar * Score::kStepsPerBar;
        const bool fill = bar % 8 == 7;
        for (int s = 0; s < Score::kStepsPerBar; ++s) {
            const size_t at = At(top + s);
            if (s == 4 || s == 12) snares.MixWrapped(snare.data(), snare.size(), at, 1.0f);
            // Fills: a rising roll over the last half bar of each section.
            if (fill && s >= 8 && s != 12 && (bar == Score::kBars - 1 || s >= 12))
                snares.MixWrapped(snare.data(), snare.size(), at, 0.3f + 0.05f * float(s - 8));
        }
    }
    return snares;
}

// Closed hats, and (`open`) the open hats with a crash at the top of every eight bars.
Signal Hats(bool open) {
    Filter hatHigh(Filter::Kind::HighPass, 7500);
    Filter openHigh(Filter::Kind::HighPass, 6000);
    Filter crashHigh(Filter::Kind::HighPass, 3500);
    Signal hat, openHat, crash;
    if (open) {
        openHat = Hit(NoiseTone(0.08f, {0.001f, 0.2f, 0.2f, 0.1f}, 1.0f, 13), &openHigh);
        crash = Hit(NoiseTone(0.05f, {0.001f, 1.4f, 0, 0.3f}, 1.0f, 17), &crashHigh);
    } else {
        hat = Hit(NoiseTone(0.005f, {0.0005f, 0.03f, 0, 0.02f}, 1.0f, 9), &hatHigh);
    }
    Signal out(kLoop);
    for (int bar = 0; bar < Score::kBars; ++bar) {
        const int section = Score::SectionOfBar(bar), top = bar * Score::kStepsPerBar;
        if (open && bar % 8 == 0) out.MixWrapped(crash.data(), crash.size(), At(top), 0.55f);
        for (int s = 0; s < Score::kStepsPerBar; ++s) {
            const size_t at = At(top + s);
            const bool offbeat = s % 4 == 2;
            if ((section == 1 || section == 3) && offbeat) {
                if (open) out.MixWrapped(openHat.data(), openHat.size(), at, 0.45f);
            } else if (!open && (offbeat || ((section == 1 || section == 3) && s % 2 == 1) ||
                                 (section == 2 && s % 2 == 0))) {
                out.MixWrapped(hat.data(), hat.size(), at, offbeat ? 0.8f : 0.45f);
            }
        }
    }
    return out;
}

// Bass, arpeggio and pad duck under each kick, the pumping of dance music.
void Duck(Signal& s) {
    const size_t beat = 4 * kStep;
    std::vector<float> curve(beat);
    for (size_t i = 0; i < beat; ++i)
        curve[i] = 1.0f - 0.45f * std::exp(-float(i) / (0.07f * AudioClip::kSampleRate));
    for (size_t start = 0; start < s.size(); start += beat)
        for (size_t i = 0; i < beat && start + i < s.size(); ++i) s[start + i] *= curve[i];
}

Stems Bass() {
    Signal bass(kLoop);
    const Envelope env{0.003f, 0.2f, 0.35f, 0.04f};
    for (int bar = 0; bar < Score::kBars; ++bar) {
        const int root = Score::ChordOfBar(bar).root;
        for (int e = 0; e < 8; ++e) {
            const int midi = root + (e == 3 || e == 7 ? 12 : 0);
            Tone t = Note(Wave::Saw, midi, kStepSeconds * 1.4f, env, e % 2 ? 0.8f : 1.0f);
            bass.AddWrapped(t, At(bar * Score::kStepsPerBar + 2 * e));
        }
    }
    Filter(Filter::Kind::LowPass, 750, 1.1f).ProcessLoop(bass.data(), bass.size(), kFilterWarmup);
    Duck(bass);
    Stems out;
    out.push_back(Panned(std::move(bass), 0.55f, 0));
    return out;
}

// One side of the ping-pong arpeggio: the even steps go left, the odd ones right.
Stem ArpeggioSide(int side) {
    static constexpr int kPattern[16] = {0, 1, 2, 3, 1, 2, 3, 2, 0, 1, 2, 3, 2, 3, 1, 2};
    Signal notes(kLoop);
    for (int bar = 0; bar < Score::kBars; ++bar) {
        const auto& tones = Score::ChordOfBar(bar).tones;
        for (int s = side; s < Score::kStepsPerBar; s += 2) {
            Tone t = Note(Wave::Square, tones[kPattern[s]], kStepSeconds * 0.5f,
                          Envelope::Pluck(0.12f, 0.04f), s % 4 == 0 ? 1.0f : 0.7f);
            t.pulseWidth = 0.25f;
            notes.AddWrapped(t, At(bar * Score::kStepsPerBar + s));
        }
    }
    Filter(Filter::Kind::LowPass, 4200).ProcessLoop(notes.data(), kLoop, kFilterWarmup);
    Duck(notes);
    return Panned(std::move(notes), 0.16f, side ? 0.6f : -0.6f);
}

Stems Pad() {
    Signal pad(kLoop);
    for (int bar = Score::kBars / 4; bar < Score::kBars; ++bar) {
        const auto& tones = Score::ChordOfBar(bar).tones;
        for (int k = 0; k < 3; ++k) {
            Tone t = Note(Wave::Triangle, tones[k] - 12, kStepSeconds * 15,
                          {0.15f, 0.5f, 0.8f, 0.3f}, 1.0f);
            t.detuneCents = 7;
            pad.AddWrapped(t, At(bar * Score::kStepsPerBar));
        }
    }
    Duck(pad);
    Stems out;
    out.push_back(Panned(std::move(pad), 0.12f, 0));
    return out;
}

// Feedback echo on a loop, in place: the second lap picks up the echoes that wrap past the end.
// The first lap only feeds the second through its last `delay` values, so it runs in a ring of
// that length and the dry line is overwritten only by the second lap, which needs no copy.
void LoopEcho(Signal& y, size_t delay, float feedback) {
    std::vector<float> ring(delay);
    for (size_t i = 0; i < delay; ++i) ring[i] = y[i] + feedback * y[i + kLoop - delay];
    for (size_t i = delay; i < kLoop; ++i) ring[i % delay] = y[i] + feedback * ring[i % delay];
    for (size_t i = 0; i < delay; ++i) y[i] = y[i] + feedback * ring[(i + kLoop - delay) % delay];
    for (size_t i = delay; i < kLoop; ++i) y[i] = y[i] + feedback * y[i - delay];
}

// Adds a stem into interleaved stereo, shifted by its delay with wrap-around.
void MixStem(const Stem& stem, std::vector<float>& out) {
    const float* src = stem.sound.data();
    const size_t delay = stem.delay % kLoop;
    for (size_t i = 0; i < kLoop; ++i) {
        const size_t j = i + delay < kLoop ? i + delay : i + delay - kLoop;
        out[2 * j] += src[i] * stem.left;
        out[2 * j + 1] += src[i] * stem.right;
    }
}

// The lead, then its ping-pong echoes, which alternate left (odd repeats) and right (even
// repeats) at a dotted eighth: the dry line is mixed in before the echoes are made from it.
void MixLead(std::vector<float>& out) {
    Signal lead(kLoop);
    for (const Score::Note& n : Score::Melody()) {
        Tone t = Note(Wave::Saw, n.midi, kStepSeconds * (float(n.length) - 0.3f),
                      {0.006f, 0.3f, 0.55f, 0.09f}, 1.0f);
        t.detuneCents = 8;
        t.vibratoHz = 5.2f, t.vibratoCents = 10;
        lead.AddWrapped(t, At(n.step));
    }
    Filter(Filter::Kind::LowPass, 3600, 0.9f).ProcessLoop(lead.data(), kLoop, kFilterWarmup);
    const size_t d = 3 * kStep;
    const float fb = 0.4f;
    Stem dry = Panned(std::move(lead), 0.32f, 0);
    MixStem(dry, out);
    LoopEcho(dry.sound, 2 * d, fb * fb);
    Stem echoes = Panned(std::move(dry.sound), 0.32f * fb, -0.8f, d);
    MixStem(echoes, out);
    // The same echoes again, fainter, on the other side.
    Stem again = Panned(Signal(), 0.32f * fb * fb, 0.8f, 2 * d);
    again.sound = std::move(echoes.sound);
    MixStem(again, out);
}

}  // namespace

MusicComposer::MusicComposer() : mix_(2 * kLoop, 0.0f) {}

bool MusicComposer::Step() {
    // One voice a step, each mixed in as soon as it is made and then freed, in a fixed order,
    // so the loop comes out the same however the steps are spread.
    if (next_ >= kSteps) return false;
    auto mix = [this](const Stems& stems) {
        for (const Stem& stem : stems) MixStem(stem, mix_);
    };
    switch (next_++) {
        case 0:
            MixStem(Panned(Kicks(), 0.9f, 0), mix_);
            break;
        case 1:
            MixStem(Panned(Snares(), 0.55f, 0.05f), mix_);
            break;
        case 2:
            MixStem(Panned(Hats(false), 0.3f, 0.35f), mix_);
            break;
        case 3:
            MixStem(Panned(Hats(true), 0.25f, -0.25f), mix_);
            break;
        case 4:
            mix(Bass());
            break;
        case 5:
            // One side at a time, so only one is held.
            MixStem(ArpeggioSide(0), mix_);
            MixStem(ArpeggioSide(1), mix_);
            break;
        case 6:
            mix(Pad());
            break;
        default:
            MixLead(mix_);
            break;
    }
    return next_ < kSteps;
}

AudioClip MusicComposer::Finish() {
    while (Step()) {
    }
    // One gain for both sides keeps the stereo image; this peak leaves the limiter idle.
    float peak = 0;
    for (float v : mix_) peak = std::max(peak, std::fabs(v));
    if (peak > 0)
        for (float& v : mix_) v *= 0.7f / peak;
    return AudioClip("musicLoop", 2, std::move(mix_));
}

AudioClip MusicComposer::Compose() {
    return MusicComposer().Finish();
}

}  // namespace gb

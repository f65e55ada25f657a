#include "platform/audio/MusicComposer.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/Filter.h"
#include "platform/audio/LoopVoice.h"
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

// Where a voice sits in the stereo mix.
struct Pan {
    float left, right;
};

// Equal-power pan: -1 left, 0 centre, 1 right.
Pan Panned(float gain, float pan) {
    float a = (pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    return {gain * std::cos(a), gain * std::sin(a)};
}

// Adds a voice into interleaved stereo a span at a time.
void MixVoice(const LoopVoice& voice, Pan pan, std::vector<float>& out) {
    voice.Stream([&](size_t from, const float* src, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            out[2 * (from + i)] += src[i] * pan.left;
            out[2 * (from + i) + 1] += src[i] * pan.right;
        }
    });
}

// The drum voices: each holds one drum's hits over every bar.
LoopVoice Kicks() {
    Tone kickTone = Note(Wave::Sine, 0, 0.16f, {0.001f, 0.22f, 0, 0.06f}, 1.0f);
    kickTone.hz = 160, kickTone.hzEnd = 48, kickTone.sweepSeconds = 0.09f;
    LoopVoice kicks(kLoop);
    const int kick = kicks.AddHit(Hit(kickTone));
    for (int bar = 0; bar < Score::kBars; ++bar)
        for (int s = 0; s < Score::kStepsPerBar; s += 4)
            kicks.PlaceHit(kick, At(bar * Score::kStepsPerBar + s), 1.0f);
    return kicks;
}

LoopVoice Snares() {
    Filter snareBand(Filter::Kind::BandPass, 1900, 0.6f);
    Signal snareHit = Hit(NoiseTone(0.03f, {0.001f, 0.16f, 0, 0.08f}, 1.0f, 5), &snareBand);
    snareHit.Add(Note(Wave::Triangle, 54, 0.02f, Envelope::Pluck(0.08f), 0.5f));
    LoopVoice snares(kLoop);
    const int snare = snares.AddHit(std::move(snareHit));
    for (int bar = 0; bar < Score::kBars; ++bar) {
        const int top = bar * Score::kStepsPerBar;
        const bool fill = bar % 8 == 7;
        for (int s = 0; s < Score::kStepsPerBar; ++s) {
            const size_t at = At(top + s);
            if (s == 4 || s == 12) snares.PlaceHit(snare, at, 1.0f);
            // Fills: a rising roll over the last half bar of each section.
            if (fill && s >= 8 && s != 12 && (bar == Score::kBars - 1 || s >= 12))
                snares.PlaceHit(snare, at, 0.3f + 0.05f * float(s - 8));
        }
    }
    return snares;
}

// Closed hats, and (`open`) the open hats with a crash at the top of every eight bars.
LoopVoice Hats(bool open) {
    Filter hatHigh(Filter::Kind::HighPass, 7500);
    Filter openHigh(Filter::Kind::HighPass, 6000);
    Filter crashHigh(Filter::Kind::HighPass, 3500);
    LoopVoice out(kLoop);
    int hat = -1, openHat = -1, crash = -1;
    if (open) {
        openHat =
            out.AddHit(Hit(NoiseTone(0.08f, {0.001f, 0.2f, 0.2f, 0.1f}, 1.0f, 13), &openHigh));
        crash = out.AddHit(Hit(NoiseTone(0.05f, {0.001f, 1.4f, 0, 0.3f}, 1.0f, 17), &crashHigh));
    } else {
        hat = out.AddHit(Hit(NoiseTone(0.005f, {0.0005f, 0.03f, 0, 0.02f}, 1.0f, 9), &hatHigh));
    }
    for (int bar = 0; bar < Score::kBars; ++bar) {
        const int section = Score::SectionOfBar(bar), top = bar * Score::kStepsPerBar;
        if (open && bar % 8 == 0) out.PlaceHit(crash, At(top), 0.55f);
        for (int s = 0; s < Score::kStepsPerBar; ++s) {
            const size_t at = At(top + s);
            const bool offbeat = s % 4 == 2;
            if ((section == 1 || section == 3) && offbeat) {
                if (open) out.PlaceHit(openHat, at, 0.45f);
            } else if (!open && (offbeat || ((section == 1 || section == 3) && s % 2 == 1) ||
                                 (section == 2 && s % 2 == 0))) {
                out.PlaceHit(hat, at, offbeat ? 0.8f : 0.45f);
            }
        }
    }
    return out;
}

// Bass, arpeggio and pad duck under each kick, the pumping of dance music.
std::vector<float> DuckCurve() {
    const size_t beat = 4 * kStep;
    std::vector<float> curve(beat);
    for (size_t i = 0; i < beat; ++i)
        curve[i] = 1.0f - 0.45f * std::exp(-float(i) / (0.07f * AudioClip::kSampleRate));
    return curve;
}

LoopVoice Bass() {
    LoopVoice bass(kLoop);
    const Envelope env{0.003f, 0.2f, 0.35f, 0.04f};
    for (int bar = 0; bar < Score::kBars; ++bar) {
        const int root = Score::ChordOfBar(bar).root;
        for (int e = 0; e < 8; ++e) {
            const int midi = root + (e == 3 || e == 7 ? 12 : 0);
            Tone t = Note(Wave::Saw, midi, kStepSeconds * 1.4f, env, e % 2 ? 0.8f : 1.0f);
            bass.Place(t, At(bar * Score::kStepsPerBar + 2 * e));
        }
    }
    bass.SetFilter(Filter(Filter::Kind::LowPass, 750, 1.1f), kFilterWarmup);
    bass.SetShape(DuckCurve());
    return bass;
}

// One side of the ping-pong arpeggio: the even steps go left, the odd ones right.
LoopVoice ArpeggioSide(int side) {
    static constexpr int kPattern[16] = {0, 1, 2, 3, 1, 2, 3, 2, 0, 1, 2, 3, 2, 3, 1, 2};
    LoopVoice notes(kLoop);
    for (int bar = 0; bar < Score::kBars; ++bar) {
        const auto& tones = Score::ChordOfBar(bar).tones;
        for (int s = side; s < Score::kStepsPerBar; s += 2) {
            Tone t = Note(Wave::Square, tones[kPattern[s]], kStepSeconds * 0.5f,
                          Envelope::Pluck(0.12f, 0.04f), s % 4 == 0 ? 1.0f : 0.7f);
            t.pulseWidth = 0.25f;
            notes.Place(t, At(bar * Score::kStepsPerBar + s));
        }
    }
    notes.SetFilter(Filter(Filter::Kind::LowPass, 4200), kFilterWarmup);
    notes.SetShape(DuckCurve());
    return notes;
}

LoopVoice Pad() {
    LoopVoice pad(kLoop);
    for (int bar = Score::kBars / 4; bar < Score::kBars; ++bar) {
        const auto& tones = Score::ChordOfBar(bar).tones;
        for (int k = 0; k < 3; ++k) {
            Tone t = Note(Wave::Triangle, tones[k] - 12, kStepSeconds * 15,
                          {0.15f, 0.5f, 0.8f, 0.3f}, 1.0f);
            t.detuneCents = 7;
            pad.Place(t, At(bar * Score::kStepsPerBar));
        }
    }
    pad.SetShape(DuckCurve());
    return pad;
}

LoopVoice Lead() {
    LoopVoice lead(kLoop);
    for (const Score::Note& n : Score::Melody()) {
        Tone t = Note(Wave::Saw, n.midi, kStepSeconds * (float(n.length) - 0.3f),
                      {0.006f, 0.3f, 0.55f, 0.09f}, 1.0f);
        t.detuneCents = 8;
        t.vibratoHz = 5.2f, t.vibratoCents = 10;
        lead.Place(t, At(n.step));
    }
    lead.SetFilter(Filter(Filter::Kind::LowPass, 3600, 0.9f), kFilterWarmup);
    return lead;
}

// The lead, then its ping-pong echoes, which alternate left (odd repeats) and right (even
// repeats) at a dotted eighth. The repeats are a feedback echo on the loop run for two laps, so
// the second picks up the echoes that wrap past the end. Each lap only needs the last `delay`
// frames of what came before (`carry`), so the lead is streamed once per pass and never held:
// pass 0 mixes the dry line in and keeps its tail, pass 1 runs the first lap, pass 2 mixes the
// second lap in as it is made. Every frame of the mix gets the dry line, then the echo, then
// the fainter echo on the other side.
void MixLead(int pass, std::vector<float>& out, std::vector<float>& carry) {
    const LoopVoice lead = Lead();
    const size_t d = 3 * kStep, delay = 2 * d;
    const float fb = 0.4f, feedback = fb * fb;
    const Pan dry = Panned(0.32f, 0), echo = Panned(0.32f * fb, -0.8f),
              again = Panned(0.32f * fb * fb, 0.8f);
    auto mix = [&out](size_t j, float v, Pan pan) {
        out[2 * j] += v * pan.left;
        out[2 * j + 1] += v * pan.right;
    };
    std::vector<float> next(delay);
    if (pass == 0) {
        lead.Stream([&](size_t from, const float* x, size_t n) {
            for (size_t k = 0; k < n; ++k) {
                const size_t i = from + k;
                mix(i, x[k], dry);
                if (i >= kLoop - delay) next[i - (kLoop - delay)] = x[k];
            }
        });
    } else if (pass == 1) {
        // next[i % delay] holds the latest `delay` frames of the lap; carry is the dry tail.
        lead.Stream([&](size_t from, const float* x, size_t n) {
            for (size_t k = 0; k < n; ++k) {
                const size_t i = from + k;
                float& y = next[i % delay];
                y = i < delay ? x[k] + feedback * carry[i] : x[k] + feedback * y;
            }
        });
    } else {
        // carry is the first lap's ring; the echo lands d frames on, the fainter echo 2d.
        lead.Stream([&](size_t from, const float* x, size_t n) {
            for (size_t k = 0; k < n; ++k) {
                const size_t i = from + k;
                float& y = next[i % delay];
                y = i < delay ? x[k] + feedback * carry[(i + kLoop - delay) % delay]
                              : x[k] + feedback * y;
                const size_t j = i + d < kLoop ? i + d : i + d - kLoop;
                mix(j, y, echo);
                // The fainter echo of frame j comes from i - d; before d that wraps to the
                // end, which is added once the lap is done.
                if (i >= d) mix(j, next[(i - d) % delay], again);
            }
        });
        for (size_t i = 0; i < d; ++i) mix(i + d, next[(kLoop - d + i) % delay], again);
    }
    carry = std::move(next);
}
}  // namespace

MusicComposer::MusicComposer() : mix_(2 * kLoop, 0.0f) {}

bool MusicComposer::Step() {
    // One voice a step, each mixed in a span at a time as it is made, in a fixed order, so the
    // loop comes out the same however the steps are spread.
    if (next_ >= kSteps) return false;
    switch (next_++) {
        case 0:
            MixVoice(Kicks(), Panned(0.9f, 0), mix_);
            break;
        case 1:
            MixVoice(Snares(), Panned(0.55f, 0.05f), mix_);
            break;
        case 2:
            MixVoice(Hats(false), Panned(0.3f, 0.35f), mix_);
            break;
        case 3:
            MixVoice(Hats(true), Panned(0.25f, -0.25f), mix_);
            break;
        case 4:
            MixVoice(Bass(), Panned(0.55f, 0), mix_);
            break;
        case 5:
            MixVoice(ArpeggioSide(0), Panned(0.16f, -0.6f), mix_);
            MixVoice(ArpeggioSide(1), Panned(0.16f, 0.6f), mix_);
            break;
        case 6:
            MixVoice(Pad(), Panned(0.12f, 0), mix_);
            break;
        default:
            MixLead(next_ - 8, mix_, leadCarry_);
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

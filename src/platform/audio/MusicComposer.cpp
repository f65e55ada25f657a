#include "platform/audio/MusicComposer.h"

#include <algorithm>
#include <cmath>
#include <memory>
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
using Shape = LoopVoice::Shape;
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

// Bass, arpeggio and pad duck under each kick, the pumping of dance music; the four voices
// share the one curve.
Shape DuckCurve() {
    const size_t beat = 4 * kStep;
    std::vector<float> curve(beat);
    for (size_t i = 0; i < beat; ++i)
        curve[i] = 1.0f - 0.45f * std::exp(-float(i) / (0.07f * AudioClip::kSampleRate));
    return std::make_shared<const std::vector<float>>(std::move(curve));
}

LoopVoice Bass(const Shape& duck) {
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
    bass.SetShape(duck);
    return bass;
}

// One side of the ping-pong arpeggio: the even steps go left, the odd ones right.
LoopVoice ArpeggioSide(int side, const Shape& duck) {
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
    notes.SetShape(duck);
    return notes;
}

LoopVoice Pad(const Shape& duck) {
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
    pad.SetShape(duck);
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

// The lead's ping-pong echoes, which alternate left (odd repeats) and right (even repeats) at a
// dotted eighth: a feedback echo on the loop, as if run for two laps so that the second picks up
// the echoes that wrap past the end. Only the last `delay` frames of a lap ever matter to the
// next, so the echo is kept as three short lines: the first lap's tail (what the recurrence
// starts each turn from), the second lap's tail (what the top of each turn hears as echoes from
// the end) and the line of the turn being played.
class Echo {
public:
    static constexpr size_t kD = 3 * kStep, kDelay = 2 * kD;
    static constexpr float kFb = 0.4f, kFeedback = kFb * kFb;

    Echo() : seed_(kDelay), tail_(kDelay), line_(kDelay) {}

    /// One span of a seeding lap of the dry lead `x`: lap 0 keeps the dry line's tail, lap 1
    /// runs the first lap from it, lap 2 the second; each keeps what the next one needs.
    void Seed(int lap, size_t from, const float* x, size_t n) {
        if (lap == 0) {
            for (size_t k = 0; k < n; ++k)
                if (from + k >= kLoop - kDelay) seed_[from + k - (kLoop - kDelay)] = x[k];
            return;
        }
        for (size_t k = 0; k < n; ++k) {
            const size_t i = from + k;
            float& y = line_[i % kDelay];
            y = i < kDelay ? x[k] + kFeedback * seed_[i] : x[k] + kFeedback * y;
        }
        if (from + n < kLoop) return;
        std::vector<float>& kept = lap == 1 ? seed_ : tail_;
        for (size_t k = 0; k < kDelay; ++k) kept[k] = line_[(kLoop - kDelay + k) % kDelay];
    }

    /// Mixes one span of the dry lead `x` and its echoes into interleaved stereo: every frame
    /// gets the dry line, then the echo d frames on, then the fainter echo 2d frames on.
    void Mix(size_t from, const float* x, size_t n, float* out) {
        const Pan dry = Panned(0.32f, 0), echo = Panned(0.32f * kFb, -0.8f),
                  again = Panned(0.32f * kFb * kFb, 0.8f);
        for (size_t k = 0; k < n; ++k) {
            const size_t i = from + k;
            float& y = line_[i % kDelay];
            const float e = i < kD ? tail_[kD + i] : line_[(i - kD) % kDelay];
            const float a = i < kDelay ? tail_[i] : y;
            y = i < kDelay ? x[k] + kFeedback * seed_[i] : x[k] + kFeedback * y;
            out[2 * k] += x[k] * dry.left;
            out[2 * k + 1] += x[k] * dry.right;
            out[2 * k] += e * echo.left;
            out[2 * k + 1] += e * echo.right;
            out[2 * k] += a * again.left;
            out[2 * k + 1] += a * again.right;
        }
    }

private:
    std::vector<float> seed_, tail_, line_;
};

// Adds one span of a mono voice into interleaved stereo.
void MixMono(const float* src, size_t n, Pan pan, float* out) {
    for (size_t i = 0; i < n; ++i) {
        out[2 * i] += src[i] * pan.left;
        out[2 * i + 1] += src[i] * pan.right;
    }
}

// The seeding laps of the echo, before the first span can be mixed.
constexpr int kSeedLaps = 3;

}  // namespace

struct MusicComposer::Voices {
    // Mixed in this order, the lead last.
    std::vector<LoopVoice> voices;
    std::vector<Pan> pans;
    LoopVoice lead = Lead();
    Echo echo;
    std::vector<float> mono = std::vector<float>(kSpanFrames);
    int lap = 0;        // seeding laps done
    int preparing = 0;  // voices prepared to be read from the top (the lead last)

    LoopVoice& Voice(int i) { return i + 1 < kVoices ? voices[size_t(i)] : lead; }

    Voices() {
        auto add = [this](LoopVoice v, Pan p) {
            voices.push_back(std::move(v));
            pans.push_back(p);
        };
        add(Kicks(), Panned(0.9f, 0));
        add(Snares(), Panned(0.55f, 0.05f));
        add(Hats(false), Panned(0.3f, 0.35f));
        add(Hats(true), Panned(0.25f, -0.25f));
        const Shape duck = DuckCurve();
        add(Bass(duck), Panned(0.55f, 0));
        add(ArpeggioSide(0, duck), Panned(0.16f, -0.6f));
        add(ArpeggioSide(1, duck), Panned(0.16f, 0.6f));
        add(Pad(duck), Panned(0.12f, 0));
    }
};

MusicComposer::MusicComposer() : voices_(std::make_unique<Voices>()) {}

MusicComposer::~MusicComposer() = default;

size_t MusicComposer::SpanFrames() const {
    return std::min(kSpanFrames, kLoop - from_);
}

bool MusicComposer::MakePiece(float* span) {
    Voices& v = *voices_;
    const size_t n = SpanFrames();
    float* mono = v.mono.data();
    bool finished = false;
    if (v.preparing < kVoices) {
        // What each voice makes before its first span is spread over pieces too.
        if (v.Voice(v.preparing).Prepare(kSpanFrames)) ++v.preparing;
        return false;
    }
    if (v.lap < kSeedLaps) {
        v.lead.Next(mono, n);
        v.echo.Seed(v.lap, from_, mono, n);
    } else {
        // Voices are mixed in a fixed order, so every frame sums the same way however the
        // pieces are spread.
        if (piece_ == 0) std::fill(span, span + 2 * n, 0.0f);
        if (piece_ + 1 < kVoices) {
            v.Voice(piece_).Next(mono, n);
            MixMono(mono, n, v.pans[size_t(piece_)], span);
        } else {
            v.lead.Next(mono, n);
            v.echo.Mix(from_, mono, n, span);
        }
        finished = ++piece_ == kVoices;
        if (!finished) return false;
        piece_ = 0;
    }
    from_ += n;
    if (from_ == kLoop) {
        from_ = 0;
        if (v.lap < kSeedLaps) ++v.lap;
    }
    return finished;
}

void MusicComposer::Rewind() {
    if (voices_->lap < kSeedLaps) return;
    from_ = 0, piece_ = 0;
    for (int i = 0; i < kVoices; ++i) voices_->Voice(i).Rewind();
    voices_->preparing = 0;
}

namespace {

// The unscaled mix of the whole loop, interleaved stereo.
std::vector<float> MixWholeLoop() {
    MusicComposer composer;
    std::vector<float> mix(2 * kLoop);
    for (bool last = false; !last;) {
        const size_t from = composer.SpanStart(), n = composer.SpanFrames();
        last = composer.MakePiece(mix.data() + 2 * from) && from + n == kLoop;
    }
    return mix;
}

float PeakOf(const std::vector<float>& mix) {
    float peak = 0;
    for (float v : mix) peak = std::max(peak, std::fabs(v));
    return peak;
}

}  // namespace

float MusicComposer::MeasurePeak() {
    return PeakOf(MixWholeLoop());
}

AudioClip MusicComposer::Compose() {
    std::vector<float> mix = MixWholeLoop();
    for (float& v : mix) v *= kLoopGain;
    return AudioClip("musicLoop", 2, std::move(mix));
}

}  // namespace gb

/*
 * Synthesises mono effects from tones and noise. Make picks a recipe by name, the recipe adds its
 * layers to a Signal of fixed length, and Finish cleans that up and turns it into a clip. Order
 * matters inside a recipe: a filter run over the whole signal shapes only the layers added before
 * it. Gains there set the balance between layers, not the loudness, because Finish normalises the
 * peak afterwards.
 */
#include "platform/audio/EffectRecipes.h"

#include "platform/audio/Filter.h"
#include "platform/audio/Signal.h"

namespace gb {

namespace {

Tone Note(Wave wave, float midi, float gate, Envelope env, float gain = 1) {
    Tone t;
    t.wave = wave;
    t.hz = Oscillator::MidiHz(midi);
    t.gate = gate;
    t.env = env;
    t.gain = gain;
    return t;
}

// Leaves sweepSeconds at its default; a recipe that needs a set sweep time assigns it afterwards.
Tone Glide(Wave wave, float hzFrom, float hzTo, float gate, Envelope env, float gain = 1) {
    Tone t;
    t.wave = wave;
    t.hz = hzFrom;
    t.hzEnd = hzTo;
    t.gate = gate;
    t.env = env;
    t.gain = gain;
    return t;
}

Tone NoiseBurst(float gate, Envelope env, float gain, uint32_t seed) {
    Tone t;
    t.wave = Wave::Noise;
    t.gate = gate;
    t.env = env;
    t.gain = gain;
    t.seed = seed;
    return t;
}

// A bandpassed or high-passed noise layer, rendered alone so its filter touches nothing else.
Signal FilteredNoise(size_t frames, const Tone& burst, Filter filter) {
    Signal n(frames);
    n.Add(burst);
    filter.Process(n.data(), n.size());
    return n;
}

// Stops at the shorter signal, so neither is accessed past its end.
void AddInto(Signal& dst, const Signal& src, float gain = 1) {
    for (size_t i = 0; i < std::min(dst.size(), src.size()); ++i) dst[i] += src[i] * gain;
}

// Every clip ends the same way: no rumble or DC, no click at the edges, a set peak level.
AudioClip Finish(Signal s, std::string_view name, float peak) {
    Filter(Filter::Kind::HighPass1, 40).Process(s.data(), s.size());
    // The fades follow the DC removal, since shifting the signal later would lift its edges off
    // zero. Normalising comes last because the steps before it change the peak.
    s.RemoveDc();
    s.FadeEdges(0.002f, 0.012f);
    s.NormalizePeak(peak);
    return s.ToClip(std::string(name));
}

Signal NoBreakHit() {
    auto s = Signal::OfSeconds(0.12f);
    // The glide settles at 1318 Hz, about MIDI note 88, so the triangle at note 100 rings an
    // octave above it.
    Tone body = Glide(Wave::Sine, 1420, 1318, 0.01f, Envelope::Pluck(0.07f, 0.03f));
    body.sweepSeconds = 0.02f;
    s.Add(body);
    s.Add(Note(Wave::Triangle, 100, 0.01f, Envelope::Pluck(0.04f, 0.02f), 0.35f));
    AddInto(s, FilteredNoise(s.size(), NoiseBurst(0.003f, {0.0005f, 0.004f, 0, 0.004f}, 0.4f, 11),
                             Filter(Filter::Kind::HighPass, 3000)));
    return s;
}

Signal BreakHit() {
    auto s = Signal::OfSeconds(0.36f);
    Tone zap = Glide(Wave::Square, 1760, 330, 0.05f, Envelope::Pluck(0.18f, 0.1f), 0.55f);
    zap.pulseWidth = 0.3f;
    zap.sweepSeconds = 0.14f;
    s.Add(zap);
    s.Add(Glide(Wave::Sine, 240, 110, 0.03f, Envelope::Pluck(0.12f, 0.05f), 0.6f));
    AddInto(s, FilteredNoise(s.size(), NoiseBurst(0.02f, {0.001f, 0.2f, 0, 0.1f}, 0.7f, 23),
                             Filter(Filter::Kind::HighPass, 2500)));
    // Runs after the noise is mixed in, so the noise is left with a band of roughly 2500 to 9000
    // Hz.
    Filter(Filter::Kind::LowPass, 9000).Process(s.data(), s.size());
    return s;
}

Signal Shoot() {
    auto s = Signal::OfSeconds(0.17f);
    Tone pew = Glide(Wave::Saw, 2400, 520, 0.03f, Envelope::Pluck(0.12f, 0.04f));
    pew.sweepSeconds = 0.12f;
    s.Add(pew);
    // Copied once the sweep time is set, so both layers fall in step, this one an octave lower:
    // 1200 to 260 Hz.
    Tone under = pew;
    under.wave = Wave::Square;
    under.hz /= 2, under.hzEnd /= 2, under.gain = 0.4f;
    s.Add(under);
    Filter(Filter::Kind::LowPass, 5200).Process(s.data(), s.size());
    return s;
}

Signal Button() {
    auto s = Signal::OfSeconds(0.07f);
    s.Add(Note(Wave::Sine, 88, 0.005f, Envelope::Pluck(0.04f, 0.02f)));  // E6
    s.Add(Note(Wave::Triangle, 100, 0.004f, Envelope::Pluck(0.02f, 0.01f), 0.25f));
    AddInto(s, FilteredNoise(s.size(), NoiseBurst(0.002f, {0.0003f, 0.002f, 0, 0.002f}, 0.3f, 31),
                             Filter(Filter::Kind::HighPass, 4000)));
    return s;
}

// A soft bell: a sine with a quiet inharmonic partial that dies faster.
void Bell(Signal& s, float midi, float at, float decay, float gain) {
    s.Add(Note(Wave::Sine, midi, 0.01f, {0.002f, decay, 0, decay * 0.4f}, gain), at);
    // The partial decays in 0.35 of the main tone's time: 0.133 s against 0.38 s for the bells in
    // Cleared.
    Tone partial = Note(Wave::Sine, midi, 0.01f, {0.001f, decay * 0.35f, 0, 0.05f}, gain * 0.3f);
    partial.hz *= 2.76f;
    s.Add(partial, at);
}

Signal Cleared() {
    auto s = Signal::OfSeconds(0.62f);
    const float notes[] = {81, 85, 88, 93};  // A5 C#6 E6 A6
    // The bells start 0.055 s apart, the last and loudest at 0.165 s, and overlap as they ring.
    for (int i = 0; i < 4; ++i) Bell(s, notes[i], 0.055f * float(i), 0.38f, i == 3 ? 0.9f : 0.6f);
    return s;
}

Signal GameWin() {
    auto s = Signal::OfSeconds(1.65f);
    const float run[] = {72, 76, 79};  // C5 E5 G5, then C6 held
    for (int i = 0; i < 3; ++i) {
        // The run starts at 0, 0.11 and 0.22 s, so the held note at 0.33 s lands on the next step
        // of the same rhythm.
        Tone t = Note(Wave::Square, run[i], 0.08f, {0.003f, 0.1f, 0.5f, 0.06f}, 0.5f);
        t.pulseWidth = 0.25f;
        s.Add(t, 0.11f * float(i));
    }
    Tone top = Note(Wave::Saw, 84, 0.75f, {0.01f, 0.3f, 0.6f, 0.45f}, 0.45f);
    top.detuneCents = 9;
    top.vibratoHz = 5.5f, top.vibratoCents = 18;
    s.Add(top, 0.33f);
    // A C major chord (C4, G4, E5) that enters together with the held C6.
    for (float m : {60.0f, 67.0f, 76.0f})
        s.Add(Note(Wave::Triangle, m, 0.7f, {0.02f, 0.4f, 0.5f, 0.5f}, 0.3f), 0.33f);
    // The remainder makes the pitches cycle: notes 96, 99, 102, 96, 99, starting from 0.36 to 0.72
    // s.
    for (int i = 0; i < 5; ++i)
        Bell(s, 96 + float(i % 3) * 3, 0.36f + 0.09f * float(i), 0.25f, 0.12f);
    Filter(Filter::Kind::LowPass, 7000).Process(s.data(), s.size());
    return s;
}

Signal GameLose() {
    auto s = Signal::OfSeconds(1.5f);
    const float fall[] = {76, 72, 69};  // E5 C5 A4, then a drooping G#4
    for (int i = 0; i < 3; ++i) {
        Tone t = Note(Wave::Triangle, fall[i], 0.16f, {0.005f, 0.15f, 0.6f, 0.08f}, 0.7f);
        s.Add(t, 0.2f * float(i));
        // A quiet square copy at the same pitch and time adds harmonics to the soft triangle.
        Tone edge = t;
        edge.wave = Wave::Square, edge.gain = 0.2f, edge.pulseWidth = 0.4f;
        s.Add(edge, 0.2f * float(i));
    }
    Tone droop = Note(Wave::Square, 68, 0.55f, {0.01f, 0.3f, 0.5f, 0.3f}, 0.35f);
    // Falls three and a half semitones, from note 68 to 64.5. Its start at 0.6 s continues the 0.2
    // s steps of the three notes before it.
    droop.hzEnd = Oscillator::MidiHz(64.5f);
    droop.vibratoHz = 4.5f, droop.vibratoCents = 25;
    s.Add(droop, 0.6f);
    s.Add(Note(Wave::Triangle, 45, 0.55f, {0.01f, 0.3f, 0.6f, 0.3f}, 0.5f), 0.6f);  // A2 under it
    Filter(Filter::Kind::LowPass, 2400).Process(s.data(), s.size());
    return s;
}

Signal PointUp() {
    auto s = Signal::OfSeconds(0.19f);
    s.Add(Note(Wave::Square, 83, 0.045f, {0.001f, 0.05f, 0.7f, 0.01f}, 0.6f));        // B5
    // Starts 0.05 s in, just after the first note's 0.045 s gate ends, and five semitones higher.
    s.Add(Note(Wave::Square, 88, 0.06f, Envelope::Pluck(0.1f, 0.05f), 0.6f), 0.05f);  // E6
    Filter(Filter::Kind::LowPass, 6000).Process(s.data(), s.size());
    return s;
}

// Serves both power effects; the arguments give the direction. Power-up climbs two octaves, 220 to
// 880 Hz, while the low-pass opens from 900 to 7000 Hz; power-down falls from 880 to 160 Hz while
// it closes.
Signal Sweep(float hzFrom, float hzTo, float lpFrom, float lpTo, float vibratoHz) {
    auto s = Signal::OfSeconds(0.5f);
    Tone main = Glide(Wave::Square, hzFrom, hzTo, 0.36f, {0.005f, 0.3f, 0.7f, 0.12f}, 0.6f);
    main.pulseWidth = 0.3f;
    main.vibratoHz = vibratoHz, main.vibratoCents = 45;
    s.Add(main);
    Tone fifth = main;
    fifth.wave = Wave::Saw;
    // Scaling both ends by 1.5 keeps the interval constant through the glide: 220 to 880 Hz
    // becomes 330 to 1320 Hz.
    fifth.hz *= 1.5f, fifth.hzEnd *= 1.5f, fifth.gain = 0.3f;
    s.Add(fifth);
    Filter(Filter::Kind::LowPass, lpFrom, 1.2f).ProcessSweep(s.data(), s.size(), lpFrom, lpTo);
    return s;
}

Signal DeadBall() {
    auto s = Signal::OfSeconds(0.72f);
    Tone fall = Glide(Wave::Saw, 330, 55, 0.4f, {0.004f, 0.5f, 0.5f, 0.3f}, 0.7f);
    fall.detuneCents = 14;
    s.Add(fall);
    s.Add(Glide(Wave::Sine, 165, 41, 0.4f, {0.004f, 0.5f, 0.6f, 0.3f}, 0.5f));
    // Filters the two falling tones before the noise is added, so the closing cutoff does not
    // muffle the noise band around 900 Hz.
    Filter(Filter::Kind::LowPass, 1800, 1.1f).ProcessSweep(s.data(), s.size(), 1800, 220);
    AddInto(s, FilteredNoise(s.size(), NoiseBurst(0.15f, {0.03f, 0.2f, 0.2f, 0.2f}, 0.25f, 47),
                             Filter(Filter::Kind::BandPass, 900, 0.8f)));
    return s;
}

}  // namespace

// Each call renders the effect afresh. The names here and in kNames are separate lists, so a
// change to one must be made in the other too.
std::optional<AudioClip> EffectRecipes::Make(std::string_view name) {
    // Peaks are set per effect: the frequent ones (hits, shots, clicks) sit lower so a rally
    // of them never dominates the music; the cleared chime is played at 1.3 x.
    if (name == "noBreakHitClip") return Finish(NoBreakHit(), name, 0.45f);
    if (name == "breakHitClip") return Finish(BreakHit(), name, 0.62f);
    if (name == "shootClip") return Finish(Shoot(), name, 0.45f);
    if (name == "buttonClip") return Finish(Button(), name, 0.5f);
    if (name == "clearedClip") return Finish(Cleared(), name, 0.52f);
    if (name == "gameWinClip") return Finish(GameWin(), name, 0.68f);
    if (name == "gameLoseClip") return Finish(GameLose(), name, 0.68f);
    if (name == "pointUpClip") return Finish(PointUp(), name, 0.42f);
    if (name == "powerUpClip") return Finish(Sweep(220, 880, 900, 7000, 11), name, 0.52f);
    if (name == "powerDownClip") return Finish(Sweep(880, 160, 6000, 700, 6), name, 0.52f);
    if (name == "deadBallClip") return Finish(DeadBall(), name, 0.68f);
    return std::nullopt;
}

}  // namespace gb

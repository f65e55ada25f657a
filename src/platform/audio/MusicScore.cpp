#include "platform/audio/MusicScore.h"

#include <cctype>
#include <sstream>
#include <string>

namespace gb {

namespace {

// Chords, voiced so the arpeggio stays between E4 and A5 and moves by small steps.
const MusicScore::Chord kAm{45, {69, 72, 76, 81}};
const MusicScore::Chord kF{41, {65, 69, 72, 77}};
const MusicScore::Chord kC{48, {67, 72, 76, 79}};
const MusicScore::Chord kG{43, {67, 71, 74, 79}};
const MusicScore::Chord kEm{40, {64, 67, 71, 76}};
const MusicScore::Chord kE{40, {64, 68, 71, 76}};

const MusicScore::Chord* const kProgression[MusicScore::kBars] = {
    &kAm, &kF, &kC,  &kG,  &kAm, &kF, &kC,  &kG,  // theme
    &kAm, &kF, &kC,  &kG,  &kAm, &kF, &kC,  &kG,  // ornamented theme
    &kF,  &kG, &kEm, &kAm, &kF,  &kG, &kAm, &kE,  // bridge, ending on the dominant
    &kAm, &kF, &kC,  &kG,  &kAm, &kF, &kC,  &kG,  // theme and turnaround
};

// One string per bar, one token per sixteenth: a note ("e5", "g#5") starts, "-" holds the
// note before, "." is silence.
const char* const kMelody[MusicScore::kBars] = {
    // theme
    "e5 - - - c5 - e5 - a5 - - - g5 - e5 -",
    "f5 - - - e5 - c5 - a4 - - - c5 - - -",
    "g5 - - - e5 - g5 - c6 - - - b5 - g5 -",
    "d5 - - - - - b4 - d5 - g5 - - - - -",
    "e5 - - - c5 - e5 - a5 - - - g5 - e5 -",
    "f5 - - - e5 - c5 - a4 - - - c5 - - -",
    "g5 - e5 - g5 - c6 - e6 - d6 - c6 - g5 -",
    "b5 - - - a5 - g5 - d5 - - - . . . .",
    // ornamented theme
    "e5 - a5 - c6 - b5 a5 g5 - e5 - g5 a5 - -",
    "f5 - a5 - c6 - a5 - f5 - e5 - c5 - e5 -",
    "g5 - c6 - e6 - d6 c6 b5 - g5 - e5 g5 - -",
    "d5 - g5 - b5 - a5 g5 d5 - - - b4 - d5 -",
    "e5 - a5 - c6 - b5 a5 g5 - e5 - g5 a5 - -",
    "f5 - a5 - c6 - e6 - d6 - c6 - a5 - - -",
    "g5 - e5 - g5 - c6 - e6 - g6 - e6 - d6 -",
    "d6 - - - b5 - - - g5 - - - . . . .",
    // bridge
    "a5 - - - - - c6 - a5 - f5 - - - - -",
    "g5 - - - - - b5 - d6 - - - b5 - - -",
    "e5 - - - g5 - b5 - e6 - - - d6 - b5 -",
    "c6 - - - - - - - a5 - - - - - - -",
    "a5 - - - - - c6 - f6 - - - e6 - c6 -",
    "d6 - - - - - b5 - g5 - - - d6 - - -",
    "c6 - - - b5 - a5 - e5 - - - a5 - - -",
    "g#5 - - - - - b5 - e6 - - - - - . .",
    // theme, rising into the top of the loop
    "e5 - - - c5 - e5 - a5 - - - g5 - e5 -",
    "f5 - - - e5 - c5 - a4 - - - c5 - - -",
    "g5 - - - e5 - g5 - c6 - - - b5 - g5 -",
    "d5 - - - - - b4 - d5 - g5 - - - - -",
    "e5 - - - c5 - e5 - a5 - - - g5 - e5 -",
    "f5 - - - e5 - c5 - a4 - - - c5 - - -",
    "g5 - e5 - g5 - c6 - e6 - d6 - c6 - g5 -",
    "d5 - e5 - g5 - a5 - b5 - d6 - . . . .",
};

int ParsePitch(const std::string& t) {
    static const int kOffsets[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    int pc = kOffsets[std::tolower(static_cast<unsigned char>(t[0])) - 'a'];
    size_t i = 1;
    if (i < t.size() && t[i] == '#') ++pc, ++i;
    return 12 * (std::stoi(t.substr(i)) + 1) + pc;
}

}  // namespace

std::vector<MusicScore::Note> MusicScore::Melody() {
    std::vector<Note> notes;
    for (int bar = 0; bar < kBars; ++bar) {
        std::istringstream in(kMelody[bar]);
        std::string token;
        int step = bar * kStepsPerBar;
        bool holding = false;
        while (in >> token && step < (bar + 1) * kStepsPerBar) {
            if (token == "-") {
                if (holding) ++notes.back().length;
            } else if (token == ".") {
                holding = false;
            } else {
                notes.push_back({step, 1, ParsePitch(token)});
                holding = true;
            }
            ++step;
        }
    }
    return notes;
}

const MusicScore::Chord& MusicScore::ChordOfBar(int bar) {
    return *kProgression[((bar % kBars) + kBars) % kBars];
}

}  // namespace gb

#include "platform/audio/MusicScore.h"

#include <cctype>
#include <string_view>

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

// "e5", "g#5": a note name, an optional sharp, an octave number.
int ParsePitch(std::string_view t) {
    static const int kOffsets[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    int pc = kOffsets[std::tolower(static_cast<unsigned char>(t[0])) - 'a'];
    size_t i = 1;
    if (i < t.size() && t[i] == '#') ++pc, ++i;
    int octave = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) octave = octave * 10 + (t[i] - '0');
    return 12 * (octave + 1) + pc;
}

// The next space-separated token of `line` from `pos` on; empty at the end.
std::string_view NextToken(std::string_view line, size_t* pos) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    size_t start = *pos;
    while (start < line.size() && space(line[start])) ++start;
    size_t end = start;
    while (end < line.size() && !space(line[end])) ++end;
    *pos = end;
    return line.substr(start, end - start);
}

}  // namespace

std::vector<MusicScore::Note> MusicScore::Melody() {
    std::vector<Note> notes;
    for (int bar = 0; bar < kBars; ++bar) {
        // Split by hand: a string stream would bring the C++ locale into the program.
        const std::string_view line = kMelody[bar];
        size_t pos = 0;
        std::string_view token;
        int step = bar * kStepsPerBar;
        bool holding = false;
        while (!(token = NextToken(line, &pos)).empty() && step < (bar + 1) * kStepsPerBar) {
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

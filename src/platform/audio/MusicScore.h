#pragma once
// The notes of the music loop: 32 bars of 16 steps in A minor at 126 beats a minute, in four
// 8-bar sections (theme, ornamented theme, bridge, theme with a rising turnaround that leads
// back to bar 1).

#include <array>
#include <cstddef>
#include <vector>

namespace gb {

class MusicScore {
public:
    static constexpr int kBars = 32;
    static constexpr int kStepsPerBar = 16;
    static constexpr int kSteps = kBars * kStepsPerBar;
    /// 126 beats a minute: a sixteenth is exactly 5250 frames at 44100 Hz, so steps never drift.
    static constexpr size_t kStepFrames = 5250;
    static constexpr size_t kLoopFrames = kSteps * kStepFrames;

    struct Note {
        int step;    // start, in steps from the top of the loop
        int length;  // in steps
        int midi;    // 69 = A4
    };

    /// A bar's chord: the bass root and four arpeggio tones (MIDI numbers).
    struct Chord {
        int root;
        std::array<int, 4> tones;
    };

    /// The lead melody, in order, parsed from its bar-by-bar notation.
    static std::vector<Note> Melody();
    static const Chord& ChordOfBar(int bar);
    /// 0 theme, 1 ornamented theme, 2 bridge, 3 theme with turnaround.
    static int SectionOfBar(int bar) { return (bar / 8) % 4; }
};

}  // namespace gb

/*
 * Builds fixed player and timer records and turns any such record into text that can be compared
 * line by line. VariedPlayer lays extreme and generated values over the first-run record, while
 * TimersA and TimersB fill in every timer field by hand. The Dump functions write the fields in a
 * fixed order through the small formatting helpers, with floats and times as raw bits, so that a
 * difference == would miss, such as 0 against -0, still shows. Nothing is shared between calls:
 * the generator's state is a local of VariedPlayer, so each call gives the same record.
 */
#pragma once
// The value sets and the text dump of tests/interop/NrbfPeer.cs, mirrored in C++: the same
// formulas give the same bits on both sides, so files Mono wrote can be checked against values
// made here and the other way round. Change both files together.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "state/PlayerData.h"
#include "state/TimerData.h"

namespace gb::test {

// Steps the state and returns all of it. Unsigned arithmetic wraps at 2^32 by definition, which
// the sequence relies on; a state of 0 gives 1013904223.
inline uint32_t NextSample(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state;
}

// Any bit pattern, with NaNs made the one quiet NaN so no payload rides on a float register.
inline float SampleFloat(uint32_t bits) {
    // An exponent of all ones means infinity or NaN, and a nonzero fraction singles out the NaN.
    // So 0xff800001 becomes 0x7fc00000, losing its sign too, while the infinity 0x7f800000 passes
    // unchanged.
    if ((bits & 0x7f800000u) == 0x7f800000u && (bits & 0x007fffffu) != 0) bits = 0x7fc00000u;
    return std::bit_cast<float>(bits);
}

inline PlayerData VariedPlayer() {
    PlayerData p = PlayerData::FirstRun();
    p.coins = -123456;
    for (int i = 0; i < 20; ++i) p.instPanelsActive[i] = i % 3 == 1;
    p.soundSetting = 3.5f;
    p.musicSetting = 0.1f;
    p.slowBalls = 2147483647;
    // The lowest int, written this way because 2147483648 alone does not fit in an int.
    p.bigPaddles = -2147483647 - 1;
    p.blockRings = 1;
    p.extraBalls = -1;
    p.magnets = 65536;
    p.paddleShots = 7;
    // Equal to 0 under ==; only the sign bit tells them apart.
    p.zenSliderPosition = -0.0f;
    p.zenScore = 1234567.5f;
    p.cmScore = std::bit_cast<float>(0x7fc12345u);  // a quiet NaN with a payload
    uint32_t state = 20240611u;
    for (int a = 0; a < 200; ++a) {
        for (int l = 0; l < 20; ++l) {
            // Drawn for every cell, even in the first ten areas, where it goes unused. Later areas
            // draw twice per cell, score first and then rank, so leaving out or swapping a draw
            // changes the values that follow.
            const uint32_t r = NextSample(state);
            // The first ten areas hold exact quarters from -50 to -0.25: area 1, level 4 gives 24
            // * 0.25 - 50 = -44.
            p.ArcScores[a][l] = a < 10 ? (a * 20 + l) * 0.25f - 50.0f : SampleFloat(r);
            p.ArcCompletionRank[a][l] =
                a < 10 ? (a + l) % 4 : static_cast<int32_t>(NextSample(state));
        }
    }
    // These three replace values the loop has just written, so they must come after it. The other
    // two are infinity and the largest finite float.
    p.ArcScores[0][1] = std::bit_cast<float>(1u);  // the smallest subnormal
    p.ArcScores[0][2] = std::bit_cast<float>(0x7f800000u);
    p.ArcScores[0][3] = std::bit_cast<float>(0x7f7fffffu);
    for (int i = 0; i < 200; ++i) p.AreaUnlocked[i] = (i * i) % 7 < 3;
    // The formula gives true for index 0, so this has to follow the loop.
    p.AreaUnlocked[0] = false;
    p.policyAgreed = true;
    p.termsAgreed = false;
    p.uninstallLostProgressCheck = true;
    return p;
}

// Between them, TimersA and TimersB use all three kinds of time, the first and last valid ticks
// and a default time, and each flag takes both values.
inline TimerData TimersA() {
    TimerData t;
    t.lives = 2;
    t.lastLifeReward = DateTime::FromTicks(638470000000000000, DateTimeKind::Local);
    t.adsWatched = -3;
    t.adTimerStartTime = DateTime::FromTicks(638470123456789012, DateTimeKind::Utc);
    t.areaUnlockable = true;
    t.areaUnlockTime = {};
    t.dailyRewardAvail = false;
    t.dailyRewardTime = DateTime::FromTicks(3155378975999999999, DateTimeKind::Unspecified);
    t.roundEnded = true;
    return t;
}

inline TimerData TimersB() {
    TimerData t;
    t.lives = 0;
    t.lastLifeReward = DateTime::FromTicks(1, DateTimeKind::Utc);
    t.adsWatched = 2147483647;
    t.adTimerStartTime = DateTime::FromTicks(3155378975999999999, DateTimeKind::Local);
    t.areaUnlockable = false;
    // Exactly 730119 whole days, which is midnight on 2000-01-01.
    t.areaUnlockTime = DateTime::FromTicks(630822816000000000, DateTimeKind::Unspecified);
    t.dailyRewardAvail = true;
    t.dailyRewardTime = DateTime::FromTicks(0, DateTimeKind::Local);
    t.roundEnded = false;
    return t;
}

// Pads with zeros to the given width but does not cut a wider value. Sixteen digits and the
// terminator are the most a 64-bit value needs, so 20 characters suffice for the widths 8 and 16
// used here.
inline std::string Hex(uint64_t value, int digits) {
    char text[20];
    std::snprintf(text, sizeof text, "%0*llx", digits, static_cast<unsigned long long>(value));
    return text;
}

// For example, 1.0f gives 3f800000 and -0.0f gives 80000000.
inline std::string Bits(float f) {
    return Hex(std::bit_cast<uint32_t>(f), 8);
}

template <size_t N>
std::string Flags(const std::array<bool, N>& flags) {
    std::string text;
    for (bool b : flags) text += b ? '1' : '0';
    return text;
}

inline std::string Time(DateTime d) {
    // The raw word decides equality; the ticks and kind after it make a mismatch readable.
    return Hex(d.raw, 16) + " ticks=" + std::to_string(d.ticks()) + " kind=" + KindName(d.kind());
}

/// Every field as one line (the arrays one line per row); floats as their bits.
inline std::string Dump(const PlayerData& p) {
    std::string s = "class PlayerData\n";
    auto line = [&](const char* name, const std::string& value) {
        s += std::string(name) + " " + value + "\n";
    };
    line("coins", std::to_string(p.coins));
    line("instPanelsActive", Flags(p.instPanelsActive));
    line("soundSetting", Bits(p.soundSetting));
    line("musicSetting", Bits(p.musicSetting));
    line("slowBalls", std::to_string(p.slowBalls));
    line("bigPaddles", std::to_string(p.bigPaddles));
    line("blockRings", std::to_string(p.blockRings));
    line("extraBalls", std::to_string(p.extraBalls));
    line("magnets", std::to_string(p.magnets));
    line("paddleShots", std::to_string(p.paddleShots));
    line("zenSliderPosition", Bits(p.zenSliderPosition));
    line("zenScore", Bits(p.zenScore));
    line("cmScore", Bits(p.cmScore));
    line("ArcScores", "200x20");
    for (int a = 0; a < 200; ++a) {
        // A row starts with its area number, so a differing line names the area.
        s += " " + std::to_string(a) + ":";
        for (float f : p.ArcScores[a]) s += " " + Bits(f);
        s += "\n";
    }
    line("ArcCompletionRank", "200x20");
    for (int a = 0; a < 200; ++a) {
        s += " " + std::to_string(a) + ":";
        for (int32_t r : p.ArcCompletionRank[a]) s += " " + std::to_string(r);
        s += "\n";
    }
    line("AreaUnlocked", Flags(p.AreaUnlocked));
    line("policyAgreed", p.policyAgreed ? "1" : "0");
    line("termsAgreed", p.termsAgreed ? "1" : "0");
    line("uninstallLostProgressCheck", p.uninstallLostProgressCheck ? "1" : "0");
    return s;
}

inline std::string Dump(const TimerData& t) {
    return "class TimerData\nlives " + std::to_string(t.lives) + "\nlastLifeReward " +
           Time(t.lastLifeReward) + "\nadsWatched " + std::to_string(t.adsWatched) +
           "\nadTimerStartTime " + Time(t.adTimerStartTime) + "\nareaUnlockable " +
           (t.areaUnlockable ? "1" : "0") + "\nareaUnlockTime " + Time(t.areaUnlockTime) +
           "\ndailyRewardAvail " + (t.dailyRewardAvail ? "1" : "0") + "\ndailyRewardTime " +
           Time(t.dailyRewardTime) + "\nroundEnded " + (t.roundEnded ? "1" : "0") + "\n";
}

// Gives an empty vector when the file cannot be opened, the same as for an empty file.
inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string ReadText(const std::string& path) {
    // Binary mode leaves line endings as they are in the file, so the text can be compared byte
    // for byte with a Dump, which ends its lines with a bare newline.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace gb::test

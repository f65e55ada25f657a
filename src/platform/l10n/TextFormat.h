#pragma once
// Number texts as the game shows them: scores, multipliers, counts and score lines.

#include <string>
#include <string_view>

namespace gb {

/// A single-precision number in the general form of every score on screen, the same in every
/// language: at most 7 significant digits, rounded half away from zero, trailing zeros and a bare
/// decimal point dropped; scientific form ("1E+07", "1.234568E+07", "1E-05") when the decimal
/// exponent is 7 or more or -5 or less. "NaN", "Infinity", "-Infinity"; -0 prints as "0". Examples:
/// 1.5, 2, 12.9, 0.1, 123456.7.
std::string FormatFloat(float value);

/// Plain decimal text of an integer.
std::string FormatInt(int value);

/// The game's score line: the lookup of `label` ("Score:", "High Score:"), a space and the value.
std::string ScoreLine(std::string_view label, float value);

}  // namespace gb

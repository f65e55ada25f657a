#include "platform/l10n/TextFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/l10n/Localization.h"

namespace gb {

namespace {

constexpr int kSignificantDigits = 7;

}  // namespace

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    // Whole numbers under 10^7 (scores, counts) have at most 7 digits, so they print as the
    // integer they are; the exact expansion below costs thousands of instructions.
    if (std::fabs(value) < 1e7f && value == std::trunc(value))
        return std::to_string(static_cast<int32_t>(value));

    // Every float has an exact decimal expansion of at most 112 significant digits, and glibc
    // prints it exactly, so the rounding below sees the true value (no double rounding).
    char buf[160];
    std::snprintf(buf, sizeof buf, "%.119e", std::fabs(static_cast<double>(value)));
    char digits[kSignificantDigits + 1];
    digits[0] = buf[0];
    for (int i = 1; i < kSignificantDigits; ++i) digits[i] = buf[i + 1];  // skip the point
    int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    if (buf[kSignificantDigits + 1] >= '5') {  // half away from zero, as .NET rounds
        int i = kSignificantDigits - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            ++exponent;
        }
    }
    int count = kSignificantDigits;
    while (count > 1 && digits[count - 1] == '0') --count;

    std::string out = value < 0 ? "-" : "";
    if (exponent >= kSignificantDigits || exponent < -4) {
        out += digits[0];
        if (count > 1) out.append(".").append(digits + 1, count - 1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + exp;
    }
    if (exponent < 0) {
        out.append("0.").append(-exponent - 1, '0').append(digits, count);
    } else if (count <= exponent + 1) {
        out.append(digits, count).append(exponent + 1 - count, '0');
    } else {
        out.append(digits, exponent + 1)
            .append(".")
            .append(digits + exponent + 1, count - exponent - 1);
    }
    return out;
}

std::string FormatInt(int value) {
    return std::to_string(value);
}

std::string ScoreLine(std::string_view label, float value) {
    return Localize(label) + " " + FormatFloat(value);
}

}  // namespace gb

/*
 * Pins the exact text that numbers get on screen. FormatFloat is held to a table of chosen edge
 * cases and then to a recorded file of bit patterns, and ScoreLine is checked for joining a
 * translated label to a number.
 */
#include "platform/l10n/TextFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>

#include "platform/l10n/Localization.h"

namespace gb {
namespace {

TEST(TextFormat, FormatFloatTable) {
    struct Case {
        float value;
        const char* text;
    };
    // Plain notation holds from 0.0001 up to below 1E+07, and exponents have at least two digits.
    // Of the two ties, -2345678.5 is the telling one: rounding to even would give -2345678, while
    // 1234567.5 gives 1234568 either way.
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.0f, "1"},
        {1.5f, "1.5"},
        {2.0f, "2"},
        {12.9f, "12.9"},
        {-3.25f, "-3.25"},
        {0.1f, "0.1"},
        {1000000.0f, "1000000"},
        {1e7f, "1E+07"},
        {123456.7f, "123456.7"},
        {9999999.0f, "9999999"},
        {-4200.0f, "-4200"},
        {12345678.0f, "1.234568E+07"},  // 7 significant digits, as on Mono
        {1234567.5f, "1234568"},        // exact tie: away from zero
        {-2345678.5f, "-2345679"},
        {9999999.5f, "1E+07"},  // rounding carries into a new digit
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-1.5e-7f, "-1.5E-07"},
        {3.4028235e38f, "3.402823E+38"},
        {1.0f / 3.0f, "0.3333333"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text) << c.value;
}

// Recorded from Mono's float.ToString() by make_float_text.cs.
TEST(TextFormat, FormatFloatMatchesMono) {
    std::ifstream in(GB_TEST_DIR "/l10n/float_text_mono.txt");
    ASSERT_TRUE(in);
    std::string hex, expected;
    int count = 0;
    while (in >> hex >> expected) {
        // Going through the bits avoids any decimal parsing of the input: 3FC00000 is exactly 1.5.
        float value = std::bit_cast<float>(static_cast<uint32_t>(std::stoul(hex, nullptr, 16)));
        EXPECT_EQ(FormatFloat(value), expected) << hex;
        ++count;
    }
    // The loop stops at the first pair it cannot read, so a cut-off file would otherwise pass
    // after few checks.
    EXPECT_GT(count, 900);
}

TEST(TextFormat, IntegersAndScoreLines) {
    EXPECT_EQ(FormatInt(0), "0");
    EXPECT_EQ(FormatInt(-25), "-25");
    EXPECT_EQ(FormatInt(2147483647), "2147483647");

    // The instance is shared by the whole process, so the translations are reset below to keep
    // "de" from leaking into other tests. A label without a translation, like "High Score:", is
    // shown as it is.
    Localization& l10n = Localization::Instance();
    l10n.SetTranslations("de", {{"Score:", "Punkte:"}});
    EXPECT_EQ(ScoreLine("Score:", 1500.5f), "Punkte: 1500.5");
    EXPECT_EQ(ScoreLine("High Score:", 3000), "High Score: 3000");
    l10n.SetTranslations(Localization::kEnglish, {});
    EXPECT_EQ(ScoreLine("Score:", 0), "Score: 0");
}

}  // namespace
}  // namespace gb

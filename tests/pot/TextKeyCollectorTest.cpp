/*
 * Checks how translatable keys are gathered, from the text that is read to the template that is
 * written. One test feeds in snippets of C++ and compares the keys found, one passes the template
 * made from such keys through PoFile::Parse, and one collects from the scenes and looks at the
 * screens listed for each key. Every collector is filled from one input only, so no keys carry
 * over between cases or tests.
 */
#include "TextKeyCollector.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/l10n/PoFile.h"

namespace gb::test {
namespace {

// Drops the screens stored with each key, as a bare snippet is judged by its keys alone.
std::set<std::string> KeysOf(const std::string& source) {
    TextKeyCollector c;
    c.CollectSource(source);
    std::set<std::string> keys;
    for (const auto& [key, screens] : c.keys()) keys.insert(key);
    return keys;
}

TEST(TextKeyCollector, TakesTheLiteralsHandedDirectlyToALookupCall) {
    // A literal counts through ?: and plain brackets, but not inside a further call: ScoreLine
    // gives "Score:" and leaves out the literal handed to FormatFloat. Comments, quote characters
    // and digit separators must not throw the reading of later literals off.
    const struct {
        const char* source;
        std::vector<std::string> keys;
    } cases[] = {
        {R"(SetText(a, Localize("Area") + " " + n);)", {"Area"}},
        {R"(SetKey(t, lights ? "Turn the Lights Green" : "Clear the Rings");)",
         {"Clear the Rings", "Turn the Lights Green"}},
        {R"(SetKey(t, (grouped ? "In brackets" : "Too"));)", {"In brackets", "Too"}},
        {"Localize(\"Long text, \"\n    \"joined.\");", {"Long text, joined."}},
        {R"(Localize("Line\nbreak \"quoted\" \\ back");)", {"Line\nbreak \"quoted\" \\ back"}},
        {R"(ScoreLine("Score:", FormatFloat(x, "not a key"));)", {"Score:"}},
        {R"(SetKey(l, Pick("inner call"));)", {}},
        {R"(MakeLabel(e, p, "name", kCentre, {0, 0}, {1, 1}, 42, "Label key");)", {}},
        {"// Localize(\"line comment\")\n/* SetKey(x, \"block comment\") */", {}},
        {R"(char q = '"'; Localize("after a quote character");)", {"after a quote character"}},
        {R"(int n = 1'000; SetContinueText("after a digit separator");)",
         {"after a digit separator"}},
        {R"(const char* rows[] = {TextKey("Slowest"), "Not marked"};)", {"Slowest"}},
        {R"(std::string Localize(std::string_view englishKey);)", {}},
        {R"x(Localize(R"(raw "text")");)x", {"raw \"text\""}},
    };
    for (const auto& c : cases) {
        // Compared as sets, so the order in which a case lists its keys does not matter.
        std::set<std::string> want(c.keys.begin(), c.keys.end());
        EXPECT_EQ(KeysOf(c.source), want) << c.source;
    }
}

TEST(TextKeyCollector, TheTemplateIsAValidPoFileWithAnEmptyEntryPerKey) {
    TextKeyCollector c;
    c.CollectSource(
        R"(Localize("Rings left: {[Rings]}"); Localize("First\n\nSecond"); Localize("Plain");)");
    const std::string pot = c.Template();
    EXPECT_NE(pot.find("#. {[Rings]} is filled in by the game: keep it as written.\n"
                       "msgid \"Rings left: {[Rings]}\"\nmsgstr \"\"\n"),
              std::string::npos)
        << pot;
    // A key with newlines starts with an empty string and breaks after each \n, so the blank line
    // between First and Second becomes a "\n" of its own.
    EXPECT_NE(pot.find("msgid \"\"\n\"First\\n\"\n\"\\n\"\n\"Second\"\nmsgstr \"\"\n"),
              std::string::npos)
        << pot;
    EXPECT_LT(pot.find("\"First"), pot.find("msgid \"Plain\"")) << "byte order";
    PoFile::Table table;
    // A result that tests true is an error. The table stays empty because an entry with an empty
    // msgstr adds no translation.
    auto error = PoFile::Parse(pot, "gyrebound.pot", &table);
    EXPECT_FALSE(error) << error->Describe();
    EXPECT_TRUE(table.empty()) << "every entry is untranslated";
}

TEST(TextKeyCollector, EveryScenesLabelsGiveTheirKeysAndScreens) {
    TextKeyCollector c;
    std::string error;
    ASSERT_TRUE(c.CollectScenes(&error)) << error;
    const auto& keys = c.keys();
    // Fatal if missing, since at() below would throw for an absent key.
    ASSERT_TRUE(keys.count("Play"));
    EXPECT_EQ(keys.at("Play"), (std::set<std::string>{"title screen"}));
    ASSERT_TRUE(keys.count("Begin!"));
    EXPECT_TRUE(keys.at("Begin!").count("Chill"));
    EXPECT_TRUE(keys.at("Begin!").count("arcade levels"));
    EXPECT_TRUE(keys.count("Choose an Area")) << "arcade choice screen";
    EXPECT_TRUE(keys.count("Clear the Rings")) << "looked up on a level's first frame";
    EXPECT_FALSE(keys.count("")) << "labels set as they stand give no key";
}

}  // namespace
}  // namespace gb::test

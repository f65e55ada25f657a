/*
 * Checks how a key becomes displayed text: a lookup takes the key's translation, or the key
 * itself, then fills each {[Name]} mark from the registered providers. Translations come from .po
 * files in a fixture folder or straight from a table, and parameter values from a small map-backed
 * provider. The Localization instance is shared by all the tests, so the fixture resets providers
 * and language around each one. Listeners are not reset there: a test that adds one must remove it
 * before the locals it captures die.
 */
#include "platform/l10n/Localization.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>

#include "platform/l10n/ParameterProvider.h"

namespace gb {
namespace {

// GB_TEST_DIR has to be a string literal, since it is joined to the path at compile time.
const std::string kLocaleDir = GB_TEST_DIR "/l10n/locale";

class MapProvider : public ParameterProvider {
public:
    MapProvider(std::initializer_list<std::pair<const std::string, std::string>> values)
        : values_(values) {}
    // Logs the name before searching, so misses are recorded as well. A nullopt passes the
    // question on to the next provider, while an empty value is an answer.
    std::optional<std::string> GetParameterValue(const std::string& name) override {
        asked.push_back(name);
        auto it = values_.find(name);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    std::vector<std::string> asked;

private:
    std::map<std::string, std::string> values_;
};

// Each test starts from the game's instance in English with no providers.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Reads the list anew on each pass, because every removal changes it.
    void Reset() {
        while (!l10n.Providers().empty()) l10n.RemoveProvider(l10n.Providers().front());
        l10n.SetTranslations(Localization::kEnglish, {});
    }
    Localization& l10n = Localization::Instance();
};

TEST_F(LocalizationTest, LooksUpTranslationsAndFallsBackToTheKey) {
    EXPECT_EQ(l10n.Language(), "en");
    EXPECT_EQ(l10n.Lookup("High Score:"), "High Score:");

    ASSERT_FALSE(l10n.SetLanguage("fixture", kLocaleDir));
    EXPECT_EQ(l10n.Language(), "fixture");
    EXPECT_EQ(l10n.Lookup("High Score:"), "Höchstpunktzahl:");
    EXPECT_EQ(Localize("Clear the Rings"), "Räume die Ringe ab");
    EXPECT_EQ(l10n.Lookup("Not in the file"), "Not in the file");
    EXPECT_EQ(l10n.Lookup("Untranslated"), "Untranslated");
    EXPECT_EQ(l10n.Lookup("Begin!"), "Begin!");  // fuzzy
    EXPECT_EQ(l10n.Lookup(""), "");

    // English reads no file, even from a folder that does not exist.
    ASSERT_FALSE(l10n.SetLanguage("en", "/nonexistent"));
    EXPECT_EQ(l10n.Lookup("High Score:"), "High Score:");
}

TEST_F(LocalizationTest, BadLanguageFallsBackToEnglishWithTheReason) {
    struct Case {
        std::string code;
        std::string described;  // part of Describe()
    };
    // The third code would lead to a fixture file that exists, so it is refused for its spelling
    // and not for a missing file. The NUL case passes its length, or the string would stop at
    // "de".
    const Case cases[] = {
        {"broken", "broken.po:5: unknown escape"},
        {"absent", "absent.po: cannot open"},
        {"../locale/fixture", "invalid language code"},
        {"de/fixture", "invalid language code"},
        {"de.po", "invalid language code"},
        {"", "invalid language code"},
        {std::string("de\0x", 4), "invalid language code"},
        {std::string(33, 'a'), "invalid language code"},
    };
    for (const Case& c : cases) {
        // Starts each case from a loaded language, so the return to English can be seen.
        ASSERT_FALSE(l10n.SetLanguage("fixture", kLocaleDir));
        auto error = l10n.SetLanguage(c.code, kLocaleDir);
        ASSERT_TRUE(error) << c.code;
        EXPECT_NE(error->Describe().find(c.described), std::string::npos) << error->Describe();
        EXPECT_EQ(l10n.Language(), "en") << c.code;
        EXPECT_EQ(l10n.Lookup("Score:"), "Score:") << c.code;
    }
    EXPECT_TRUE(Localization::IsValidLanguageCode("pt-BR"));
    EXPECT_TRUE(Localization::IsValidLanguageCode("zh_Hant_TW"));
}

TEST_F(LocalizationTest, PlaceholdersAskProvidersInRegistrationOrder) {
    MapProvider arcade{{"Rings", "12"}, {"Lives", "2"}};
    // Rings is known to both; arcade is registered first, so its 12 wins and the word here must
    // not show up.
    MapProvider title{{"Rings", "never"}, {"HeartCost", "25"}, {"Empty", ""}};
    l10n.AddProvider(&arcade);
    l10n.AddProvider(&title);
    l10n.SetTranslations("de", {{"Rings left: {[Rings]}", "Ringe übrig: {[Rings]}"}});

    struct Case {
        const char* key;
        const char* text;
    };
    // An unknown name stays as written, but an empty value is filled in, which leaves just the
    // outer brackets, []. In "{[ {[Lives]}" the last opening before the end mark counts, so the
    // first one stays as text.
    const Case cases[] = {
        {"Rings left: {[Rings]}", "Ringe übrig: 12"},
        {"{[Lives]}/{[HeartCost]}", "2/25"},
        {"{[Unknown]} and {[Rings]}", "{[Unknown]} and 12"},
        {"{[rings]}", "{[rings]}"},  // names are case-sensitive
        {"[{[Empty]}]", "[]"},
        {"{[Rings]", "{[Rings]"},
        {"Rings]} {[", "Rings]} {["},
        {"{[ {[Lives]}", "{[ 2"},
        {"{[]}", "{[]}"},
        {"{[Rings]}{[Rings]}", "1212"},
    };
    for (const Case& c : cases) EXPECT_EQ(l10n.Lookup(c.key), c.text) << c.key;

    arcade.asked.clear();
    title.asked.clear();
    EXPECT_EQ(l10n.Lookup("{[HeartCost]}"), "25");
    EXPECT_EQ(arcade.asked, std::vector<std::string>{"HeartCost"});
    EXPECT_EQ(title.asked, std::vector<std::string>{"HeartCost"});
    EXPECT_EQ(l10n.Translate("Rings left: {[Rings]}"), "Ringe übrig: {[Rings]}");
}

TEST_F(LocalizationTest, ProvidersAreListedOnceAndLeaveWhenDestroyed) {
    MapProvider a{{"X", "a"}};
    l10n.AddProvider(&a);
    l10n.AddProvider(&a);
    EXPECT_EQ(l10n.Providers().size(), 1u);
    {
        // Not removed by hand: leaving the block destroys it, and that alone must take it off the
        // list. make_unique cannot forward the braced list, hence new.
        auto b = std::unique_ptr<MapProvider>(new MapProvider{{"Y", "b"}});
        l10n.AddProvider(b.get());
        EXPECT_EQ(l10n.Lookup("{[Y]}"), "b");
    }
    EXPECT_EQ(l10n.Providers(), std::vector<ParameterProvider*>{&a});
    EXPECT_EQ(l10n.Lookup("{[Y]}"), "{[Y]}");
    l10n.RemoveProvider(&a);
    l10n.RemoveProvider(&a);
    EXPECT_TRUE(l10n.Providers().empty());
    EXPECT_EQ(l10n.Lookup("{[X]}"), "{[X]}");
}

TEST_F(LocalizationTest, RegistrationAndLanguageChangesRetranslate) {
    int calls = 0;
    auto id = l10n.AddRetranslateListener([&] { ++calls; });
    uint64_t start = l10n.Revision();
    MapProvider p{};

    l10n.AddProvider(&p);
    EXPECT_EQ(l10n.Revision(), start + 1);
    l10n.AddProvider(&p);  // already listed: nothing to redo
    l10n.RemoveProvider(&p);
    // One step for three calls: the repeated add and the removal do not count as changes.
    EXPECT_EQ(l10n.Revision(), start + 1);
    l10n.SetLanguage("fixture", kLocaleDir);
    l10n.SetLanguage("absent", kLocaleDir);  // falls back to English: texts change too
    // 1 for the provider plus 2 for the two language calls, the failed one included.
    EXPECT_EQ(l10n.Revision(), start + 3);
    EXPECT_EQ(calls, 3);

    l10n.RemoveRetranslateListener(id);
    l10n.Retranslate();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(l10n.Revision(), start + 4);
}

TEST_F(LocalizationTest, TellsWhichTextsTakeParameters) {
    l10n.SetTranslations("xx", {{"Rings left", "{[Rings]} Ringe"}, {"Lives: {[Lives]}", "Leben"}});
    // The answer depends on the marks alone, in the right order in the text after translation; no
    // provider is registered here.
    const std::pair<const char*, bool> cases[] = {
        {"Rings left", true},         // the translation has one
        {"Lives: {[Lives]}", false},  // only the key has one
        {"Area {[Area]}", true},      // untranslated: the key is the text
        {"Score:", false},
        {"open {[ only", false},
        {"]} {[ reversed", false},
        {"{[]}", true},  // an empty name still counts, as when filled
        {"", false},
    };
    for (const auto& [key, has] : cases) EXPECT_EQ(l10n.HasParameters(key), has) << key;
}

TEST_F(LocalizationTest, ListenersAreToldWhatChanged) {
    std::vector<Localization::Change> told;
    int plain = 0;
    auto a = l10n.AddRetranslateListener([&](Localization::Change c) { told.push_back(c); });
    auto b = l10n.AddRetranslateListener([&] { ++plain; });
    uint64_t start = l10n.Revision();
    l10n.RetranslateParameters();
    l10n.Retranslate();
    EXPECT_EQ(told, (std::vector{Localization::Change::Parameters, Localization::Change::Texts}));
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(l10n.Revision(), start + 2);
    l10n.RemoveRetranslateListener(a);
    l10n.RemoveRetranslateListener(b);
}

TEST_F(LocalizationTest, ListenersMayChangeTheListWhileCalled) {
    std::vector<std::string> log;
    // Declared ahead because the listeners use these ids when they run, after the registrations
    // have filled them in.
    Localization::ListenerId first = 0, second = 0, added = 0;
    first = l10n.AddRetranslateListener([&] {
        log.push_back("first");
        l10n.RemoveRetranslateListener(second);  // removed before its turn: not called
        // Added during a round of calls, so it is first called in the next one.
        added = l10n.AddRetranslateListener([&] { log.push_back("added"); });
        l10n.RemoveRetranslateListener(first);
    });
    second = l10n.AddRetranslateListener([&] { log.push_back("second"); });
    l10n.Retranslate();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    l10n.Retranslate();
    // The first two listeners are both off the list by now, so only the added one runs.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
    l10n.RemoveRetranslateListener(added);
}

}  // namespace
}  // namespace gb

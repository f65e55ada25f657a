/*
 * Runs PoFile::Parse on inline text and PoFile::Load on fixture files. Both fill the Table they
 * are given and return an error that tests false on success, so each test checks the error first
 * and then the table. Good text is compared with the complete expected table, so an entry kept by
 * mistake fails just like a missing one. Bad text must name its file and line, and leave the table
 * empty.
 */
#include "platform/l10n/PoFile.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

// GB_TEST_DIR has to expand to a string literal, as it is joined to the next literal at compile
// time.
const std::string kLocaleDir = GB_TEST_DIR "/l10n/locale";

TEST(PoFile, FixtureCoversTheFormat) {
    PoFile::Table table;
    auto error = PoFile::Load(kLocaleDir + "/fixture.po", &table);
    // The streamed part runs only when the assertion fails, so error is dereferenced only when
    // there is one.
    ASSERT_FALSE(error) << error->Describe();
    // The "Line" key holds a backslash and an n as two characters, while its translation holds a
    // real newline.
    const PoFile::Table expected = {
        {"High Score:", "Höchstpunktzahl:"},
        {"Score:", "Punkte:"},
        {"Clear the Rings", "Räume die Ringe ab"},
        {"Line\\nBreak\t\"quoted\"", "Zeile\nUmbruch\t\"zitiert\" \\ Ende"},
        {"Ring", "Ring"},         // plural: msgstr[0]
        {"Back", "Zurück"},       // the entry without context wins
        {"Options", "Optionen"},  // context alone is ignored for lookup
        {"Rings left: {[Rings]}", "Ringe übrig: {[Rings]}"},
        {"Indented", "Eingerückt"},
        {"Last", "Zuletzt"},
    };  // absent: header, fuzzy "Begin!" and "Paused", empty "Untranslated", obsolete #~
    EXPECT_EQ(table, expected);
}

TEST(PoFile, SmallCases) {
    struct Case {
        const char* text;
        PoFile::Table expected;
    };
    // The same msgid under two contexts is no duplicate: the first, "1", is kept. A plural entry
    // stands or falls with msgstr[0], so an empty one drops the entry although msgstr[1] has text.
    // A fuzzy flag covers just the entry after it, so "k" survives a fuzzy header. U+FFFD written
    // out in the file is ordinary text and must not be taken for a decoding failure.
    const Case cases[] = {
        {"", {}},
        {"\xEF\xBB\xBFmsgid \"a\"\nmsgstr \"b\"", {{"a", "b"}}},  // BOM, no final newline
        {"msgid \"a\"\r\nmsgstr \"b\"\r\n", {{"a", "b"}}},
        {"msgid \"a\"\nmsgstr \"\"\n\"\"\n", {}},
        {"msgctxt \"x\"\nmsgid \"a\"\nmsgstr \"1\"\nmsgctxt \"y\"\nmsgid \"a\"\nmsgstr \"2\"\n",
         {{"a", "1"}}},
        {"msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[1] \"x\"\nmsgstr[0] \"\"\n", {}},
        {"msgid \"a\"\nmsgstr \"b\"\n#, fuzzy\nmsgid \"c\"\nmsgstr \"d\"\n", {{"a", "b"}}},
        {"#, fuzzy\nmsgid \"\"\nmsgstr \"header\"\nmsgid \"k\"\nmsgstr \"v\"\n", {{"k", "v"}}},
        {"msgid \"tab\\there\"\nmsgstr \"cr\\r\"", {{"tab\there", "cr\r"}}},
        {"msgid \"?\"\nmsgstr \"\xEF\xBF\xBD\"\n", {{"?", "\xEF\xBF\xBD"}}},  // U+FFFD
    };
    for (const Case& c : cases) {
        PoFile::Table table;
        auto error = PoFile::Parse(c.text, "t.po", &table);
        EXPECT_FALSE(error) << c.text << " -> " << error->Describe();
        EXPECT_EQ(table, c.expected) << c.text;
    }
}

TEST(PoFile, MalformedTextNamesFileAndLine) {
    struct Case {
        const char* text;
        int line;
        const char* message;  // part of the message
    };
    const Case cases[] = {
        {"msgid \"a\"\nmsgstr \"b", 2, "no closing quote"},
        {"msgid \"a\"\nmsgstr \"b\\x\"", 2, "unknown escape \\x"},
        {"msgid \"a\"\nmsgstr \"b\" junk", 2, "after the closing quote"},
        {"\"orphan\"\n", 1, "no keyword"},
        {"msgid \"a\"\n\nmsgid \"b\"\nmsgstr \"c\"\n", 1, "has no msgstr"},
        {"msgid \"a\"\n", 1, "has no msgstr"},
        {"msgid \"a\"\nmsgstr \"b\"\nmsgstr \"c\"\n", 3, "second msgstr"},
        {"msgstr \"b\"\n", 1, "without msgid"},
        {"msgid \"a\"\nmsgctxt \"c\"\n", 2, "msgctxt after msgid"},
        {"msgctxt \"c\"\nmsgstr \"b\"\n", 2, "without msgid"},
        {"msgctxt \"c\"\n", 1, "msgctxt without msgid"},
        {"msgid \"a\"\nmsgid_plural \"b\"\nmsgstr \"c\"\n", 3, "needs msgstr[N]"},
        {"msgid \"a\"\nmsgstr[0] \"c\"\n", 2, "without msgid_plural"},
        {"msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[x] \"c\"\n", 3, "bad plural index"},
        {"msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[1] \"c\"\n", 1, "no msgstr[0]"},
        {"msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[0] \"c\"\nmsgstr[0] \"d\"\n", 4, "repeated"},
        {"msgid \"a\"\nmsgstr \"b\"\n\nmsgid \"a\"\nmsgstr \"c\"\n", 4, "first at line 1"},
        {"msgid \"a\"\nmsgtxt \"b\"\n", 2, "unknown keyword 'msgtxt'"},
        {"msgid a\nmsgstr \"b\"\n", 1, "expected a quoted string"},
        {"msgid\n", 1, "expected a quoted string"},
        // Not UTF-8 (Latin-1, a lone continuation byte, an overlong '/', a surrogate): the
        // texts would break drawing and the state file.
        {"msgid \"a\"\nmsgstr \"Gr\xFC\xDF"
         "e\"\n",
         2, "not valid UTF-8 (byte 11 of"},
        {"# \x80\nmsgid \"a\"\nmsgstr \"b\"\n", 1, "not valid UTF-8 (byte 3 of"},
        {"msgid \"a\"\nmsgstr \"\xC0\xAF\"\n", 2, "not valid UTF-8"},
        {"msgid \"\xED\xA0\x80\"\nmsgstr \"b\"\n", 1, "not valid UTF-8"},
    };
    for (const Case& c : cases) {
        // Starts with an entry so that the last check proves Parse empties the table on failure,
        // leaving neither old nor half-read entries.
        PoFile::Table table = {{"stale", "entry"}};
        auto error = PoFile::Parse(c.text, "de.po", &table);
        ASSERT_TRUE(error) << c.text;
        EXPECT_EQ(error->file, "de.po");
        EXPECT_EQ(error->line, c.line) << c.text << " -> " << error->Describe();
        EXPECT_NE(error->message.find(c.message), std::string::npos) << error->Describe();
        EXPECT_TRUE(table.empty()) << c.text;
    }
}

TEST(PoFile, LoadReportsTheFile) {
    PoFile::Table table;
    auto error = PoFile::Load(kLocaleDir + "/broken.po", &table);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Describe(), kLocaleDir + "/broken.po:5: unknown escape \\q");

    error = PoFile::Load(kLocaleDir + "/absent.po", &table);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 0);
    EXPECT_EQ(error->Describe(), kLocaleDir + "/absent.po: cannot open the translation file");
}

}  // namespace
}  // namespace gb

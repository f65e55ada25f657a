/*
 * Gathers text keys into one map, each key with the set of screens it was seen on, and renders
 * that map as a gettext template. CollectScenes runs the game headless and records what labels
 * look up and hold, scene by scene. CollectSources feeds each source file to CollectSource, which
 * splits it into tokens and takes literals passed to the lookup calls, with no screen name. Both
 * routes end in Add, so they may run in either order and a key found by both keeps its screens.
 * Template only reads the map, whose sorted order fixes the order of entries.
 */
#include "TextKeyCollector.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include "app/Game.h"
#include "boot/SceneIndex.h"
#include "platform/audio/NullAudio.h"
#include "platform/core/Time.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace gb {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// At kFrame a step this comes to two seconds of stepped time. The wait for the title scene ends
// there even if that scene never becomes active, and collection goes on.
constexpr int kBootFrameLimit = 120;

// Test kind as well as value: the literal in SetKey("(") gives a Text whose value is the same
// single character as the Mark that opens the call.
struct Token {
    enum class Kind { Word, Text, Mark } kind;
    std::string value;  // an identifier or number, a decoded string literal, one character
};

std::string Decode(std::string_view body) {
    std::string out;
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '\\' || i + 1 == body.size()) {
            out += body[i];
            continue;
        }
        // Advancing i here uses up the escaped character, so the second backslash of a pair cannot
        // start another escape: the source characters \\n become a backslash and an n, not a line
        // break.
        switch (char c = body[++i]) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                out += c;
        }
    }
    return out;
}

/// Splits C++ source into words, string literals and single marks; comments and character
/// literals are dropped, and adjacent string literals joined as the compiler joins them.
std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> tokens;
    bool lastWasText = false;
    auto text = [&](std::string value) {
        if (lastWasText)
            tokens.back().value += value;
        else
            tokens.push_back({Token::Kind::Text, std::move(value)});
        lastWasText = true;
    };
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        const char next = i + 1 < s.size() ? s[i + 1] : '\0';
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '/' && next == '/') {
            // With no further line break, find gives npos and min turns that into the end of the
            // source.
            i = std::min(s.find('\n', i), s.size());
            continue;
        }
        if (c == '/' && next == '*') {
            size_t end = s.find("*/", i + 2);
            i = end == std::string_view::npos ? s.size() : end + 2;
            continue;
        }
        if (c == '"' || c == '\'') {
            size_t j = i + 1;
            while (j < s.size() && s[j] != c) j += s[j] == '\\' ? 2 : 1;
            if (c == '"') text(Decode(s.substr(i + 1, std::min(j, s.size()) - i - 1)));
            i = j + 1;
            continue;
        }
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            // The separator has to be consumed with its number: left behind, the quote in 1'000
            // would open a character literal in the branch above and swallow the code up to the
            // next quote.
            size_t j = i;
            // Numbers may hold digit separators (1'000); words may not.
            const bool number = std::isdigit(static_cast<unsigned char>(c)) != 0;
            while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_' ||
                                    (number && (s[j] == '.' || s[j] == '\''))))
                ++j;
            std::string word(s.substr(i, j - i));
            if (word == "R" && j < s.size() && s[j] == '"') {  // raw string R"delim( ... )delim"
                size_t open = s.find('(', j);
                if (open == std::string_view::npos) break;
                // The delimiter is part of the closing mark, so )" inside the text does not end
                // it: R"x(a)"b)x" looks for )x" and yields a)"b. The text skips Decode because raw
                // strings have no escapes. If either end is missing, tokenizing stops and keeps
                // what it has so far.
                std::string close = ")" + std::string(s.substr(j + 1, open - j - 1)) + "\"";
                size_t end = s.find(close, open);
                if (end == std::string_view::npos) break;
                text(std::string(s.substr(open + 1, end - open - 1)));
                i = end + close.size();
                continue;
            }
            tokens.push_back({Token::Kind::Word, std::move(word)});
            lastWasText = false;
            i = j;
            continue;
        }
        tokens.push_back({Token::Kind::Mark, std::string(1, c)});
        lastWasText = false;
        ++i;
    }
    return tokens;
}

bool IsLookupCall(const std::string& word) {
    return std::any_of(std::begin(TextKeyCollector::kLookupCalls),
                       std::end(TextKeyCollector::kLookupCalls),
                       [&](const char* call) { return word == call; });
}

// Level scenes share one name, so a key used in many of them lists "arcade levels" once in its set
// of screens.
std::string ScreenName(int index) {
    if (index == scene::kTitle) return "title screen";
    if (index == scene::kChill) return "Chill";
    if (index == scene::kChallenge) return "Challenge";
    if (index == scene::kArcadeChoice) return "arcade choice screen";
    if (scene::IsLevelScene(index)) return "arcade levels";
    return "scene " + std::to_string(index);
}

/// A string as a PO file writes it, quotes included.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

/// `msgid` and its text; a text with line breaks is written a line per piece after an empty
/// first string, as gettext's own tools write it.
std::string MsgId(const std::string& key) {
    size_t lineEnd = key.find('\n');
    // A key whose only line break is its last character stays on one line, as there is no second
    // piece to split off.
    if (lineEnd == std::string::npos || lineEnd + 1 == key.size()) return "msgid " + Quoted(key);
    std::string out = "msgid \"\"";
    for (size_t start = 0; start < key.size();) {
        // Each piece keeps its own line break. For "One\nTwo" the first pass finds 3 and takes 0
        // to 4, the second finds none and takes 4 to 7, giving "One\n" and "Two" on separate
        // lines.
        size_t end = key.find('\n', start);
        end = end == std::string::npos ? key.size() : end + 1;
        out += "\n" + Quoted(std::string_view(key).substr(start, end - start));
        start = end;
    }
    return out;
}

/// The placeholders ("{[Rings]}") in `key`, in order.
std::vector<std::string> Placeholders(const std::string& key) {
    std::vector<std::string> found;
    for (size_t at = key.find("{["); at != std::string::npos; at = key.find("{[", at + 2)) {
        size_t end = key.find("]}", at + 2);
        // With no closing pair after this opening, no later opening can have one either, so the
        // search ends.
        if (end == std::string::npos) break;
        found.push_back(key.substr(at, end + 2 - at));
    }
    return found;
}

}  // namespace

void TextKeyCollector::Add(const std::string& key, const std::string& screen) {
    // An empty msgid is the header entry in a PO file, so an empty key must not become an entry of
    // its own.
    if (key.empty()) return;
    // The lookup creates the entry even when no screen is given, which is how keys from the
    // sources get in with an empty set.
    auto& screens = keys_[key];
    if (!screen.empty()) screens.insert(screen);
}

bool TextKeyCollector::CollectScenes(std::string* error) {
    std::error_code ec;
    const auto dataDir = std::filesystem::temp_directory_path(ec) /
                         ("gyrebound-pot-" + std::to_string(std::random_device{}()));
    // Declared before the game so that it is destroyed after it: the folder goes only once the
    // game is gone, on the early return too. The error_code overload keeps a failed removal from
    // throwing out of the destructor.
    struct FolderRemoval {
        std::filesystem::path path;
        ~FolderRemoval() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } removal{dataDir};

    Options options;
    options.ads = AdsMode::Offline;
    Game game(options, std::make_unique<NullAudio>([] { return Time::time; }), /*headless=*/true);
    if (!game.Start(dataDir.string(), error)) return false;
    // Every key a label looks up while a scene starts counts too (texts set on the first frame).
    std::string screen;
    // The lambda holds screen by reference, so each assignment to it below changes where later
    // lookups are filed. While the game boots it is still empty, and keys seen then are recorded
    // without a screen.
    Canvas::SetTranslator([&](const std::string& key) {
        Add(key, screen);
        return Localize(key);
    });
    Engine& engine = game.engine();
    for (int i = 0; i < kBootFrameLimit && engine.activeScene() != scene::kTitle; ++i)
        game.Frame(kFrame);
    for (int index = scene::kTitle; index <= scene::kLastLevel; ++index) {
        if (!engine.scenes().Find(index)) continue;
        // Must be set before the load, since labels may look up keys while the scene is being
        // built.
        screen = ScreenName(index);
        engine.LoadSceneNow(index);
        game.Frame(kFrame);
        // Reading the labels themselves adds keys that no lookup reported. Keys seen both ways are
        // stored once, and Add drops the empty ones.
        for (const auto& object : engine.objects())
            if (const auto* label = object->Get<Label>()) Add(label->key(), screen);
    }
    // The collecting lambda refers to this collector and to a local string, so it must be replaced
    // before the function returns.
    Canvas::SetTranslator([](const std::string& key) { return Localize(key); });
    return true;
}

bool TextKeyCollector::CollectSources(const std::string& srcDir, std::string* error) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::recursive_directory_iterator it(srcDir, ec), end; !ec && it != end;
         it.increment(ec)) {
        const auto ext = it->path().extension();
        if (it->is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(it->path());
    }
    // Finding no source files counts as failure, so a mistyped folder does not quietly yield a
    // template built from the scenes alone. Files are read only after the walk succeeds, so a
    // failed walk adds no keys.
    if (ec || files.empty()) {
        *error = "cannot read the sources in " + srcDir;
        return false;
    }
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        CollectSource(text.str());
    }
    return true;
}

void TextKeyCollector::CollectSource(std::string_view source) {
    const std::vector<Token> tokens = Tokenize(source);
    // Moves on one token at a time even after a match, so a lookup call nested in another's
    // arguments is still examined in its own right.
    for (size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i].kind != Token::Kind::Word || !IsLookupCall(tokens[i].value) ||
            tokens[i + 1].value != "(" || tokens[i + 1].kind != Token::Kind::Mark)
            continue;
        // Each open parenthesis notes whether it opens a call; literals count only directly
        // inside the lookup call, not inside calls nested in its arguments.
        std::vector<bool> calls;
        // Starts at the lookup's own parenthesis, which follows a word and so brings this to 1. In
        // Localize(won ? "Win" : Pick("x")), "Win" is met at 1 and added, while "x" is met at 2
        // and skipped.
        int nestedCalls = 0;
        for (size_t j = i + 1; j < tokens.size(); ++j) {
            const Token& t = tokens[j];
            if (t.kind == Token::Kind::Mark && t.value == "(") {
                // A parenthesis after a mark only groups: in Localize((a ? "X" : "Y")) the count
                // stays at 1 and both arms are taken.
                bool call = tokens[j - 1].kind == Token::Kind::Word;
                calls.push_back(call);
                if (call) ++nestedCalls;
            } else if (t.kind == Token::Kind::Mark && t.value == ")") {
                if (calls.back()) --nestedCalls;
                calls.pop_back();
                if (calls.empty()) break;
            } else if (t.kind == Token::Kind::Text && nestedCalls == 1) {
                Add(t.value, "");
            }
        }
    }
}

std::string TextKeyCollector::Template() const {
    std::ostringstream out;
    out << "# Gyrebound's texts: one entry per English text the game looks up.\n"
           "# The template is made by gyrebound-pot; see data/locale/README.md.\n"
           "#, fuzzy\n"
           "msgid \"\"\n"
           "msgstr \"\"\n"
           "\"Project-Id-Version: Gyrebound\\n\"\n"
           "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"
           "\"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n\"\n"
           "\"Language-Team: LANGUAGE <LL@li.org>\\n\"\n"
           "\"Language: \\n\"\n"
           "\"MIME-Version: 1.0\\n\"\n"
           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
           "\"Content-Transfer-Encoding: 8bit\\n\"\n";
    // The map's byte order makes the same keys and screens give the same text on each run, which
    // the exact comparison behind --check depends on.
    for (const auto& [key, screens] : keys_) {
        out << "\n";
        if (!screens.empty()) {
            out << "#. Shown on: ";
            for (auto it = screens.begin(); it != screens.end(); ++it)
                out << (it == screens.begin() ? "" : ", ") << *it;
            out << ".\n";
        }
        // In a PO file, comments belong to the entry that follows them, so these lines must come
        // before the msgid.
        for (const auto& placeholder : Placeholders(key))
            out << "#. " << placeholder << " is filled in by the game: keep it as written.\n";
        out << MsgId(key) << "\nmsgstr \"\"\n";
    }
    return out.str();
}

}  // namespace gb

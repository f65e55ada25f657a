/*
 * Reads gettext PO text into a flat table from msgid to translation. Load reads the file and hands
 * it to Parse, which runs a Parser line by line. Keywords and continuation strings build up one
 * open entry, and Finish checks it and stores it when the next entry, a comment after its msgstr,
 * or the end of the text closes it. The first error stops the run and empties the table, so a
 * caller gets a whole file's translations or none.
 */
#include "platform/l10n/PoFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <iterator>
#include <map>
#include <unordered_set>

#include "platform/core/Utf8.h"
#include "platform/storage/AtomicFile.h"

namespace gb {

namespace {

// Far above any real translation file; stops a wrong path from reading something huge.
constexpr size_t kMaxPoBytes = 16 << 20;

std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// The entry being built. The flags record which keywords have appeared, since an empty string is a
// legal value and cannot show that one is absent.
struct Entry {
    int line = 0;  // line of its first keyword; 0 while no entry is open
    bool fuzzy = false;
    bool hasCtxt = false, hasId = false, hasPlural = false, hasStr = false;
    std::string ctxt, id, plural;
    std::map<int, std::string> strs;  // -1: plain msgstr, N: msgstr[N]
    std::string* target = nullptr;    // the string continuation lines extend
};

class Parser {
public:
    Parser(const std::string& file, PoFile::Table* out) : file_(file), out_(out) {}

    std::optional<PoError> Run(std::string_view text) {
        // A leading byte order mark would otherwise become part of the first keyword.
        if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        size_t pos = 0;
        // The "<=" lets a last line without a newline be read; after a final newline it adds one
        // harmless empty line.
        while (pos <= text.size() && !error_) {
            size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            ++lineNo_;
            std::string_view line = text.substr(pos, end - pos);
            // Texts are drawn and written to state files as UTF-8: refuse what is not.
            if (size_t bad = FindMalformedUtf8(line); bad != std::string_view::npos) {
                // The check runs before trimming, so the reported byte counts from the line's real
                // start: offset 0 is byte 1.
                Fail(lineNo_, "not valid UTF-8 (byte " + std::to_string(bad + 1) + " of the line)");
                break;
            }
            Line(Trim(line));
            pos = end + 1;
        }
        if (!error_) Finish();
        if (error_) out_->clear();
        return error_;
    }

private:
    void Fail(int line, std::string message) {
        // Keeps the first error, because a step may go on after a failed Finish and fail again.
        if (!error_) error_ = PoError{file_, line, std::move(message)};
    }

    void Line(std::string_view line) {
        // Blank lines do not close an entry.
        if (line.empty()) return;
        if (line.front() == '#') return Comment(line);
        if (line.front() == '"') {
            if (!entry_.target) return Fail(lineNo_, "string with no keyword before it");
            std::string more;
            if (ReadString(line, &more)) *entry_.target += more;
            return;
        }
        // A quote also ends the keyword, so msgid"x" reads like msgid "x".
        size_t kwEnd = line.find_first_of(" \t\"");
        std::string_view keyword = line.substr(0, kwEnd);
        std::string_view rest = kwEnd == std::string_view::npos ? "" : Trim(line.substr(kwEnd));
        if (rest.empty() || rest.front() != '"')
            return Fail(lineNo_, "expected a quoted string after '" + std::string(keyword) + "'");
        std::string value;
        if (!ReadString(rest, &value)) return;
        Keyword(keyword, std::move(value));
    }

    void Comment(std::string_view line) {
        // After a msgstr, a comment belongs to the next entry. Closing the old one first keeps a
        // fuzzy flag from being dropped as a comment inside it. Obsolete "#~" lines also land here
        // and are ignored.
        if (entry_.hasStr) Finish();
        if (entry_.line != 0) return;  // a comment inside an entry carries nothing for us
        if (line.substr(0, 2) == "#,") {
            std::string_view flags = line.substr(2);
            while (!flags.empty()) {
                size_t comma = flags.find(',');
                if (Trim(flags.substr(0, comma)) == "fuzzy") pendingFuzzy_ = true;
                if (comma == std::string_view::npos) break;
                flags.remove_prefix(comma + 1);
            }
        }
    }

    void Begin() {
        if (entry_.line != 0) return;
        entry_.line = lineNo_;
        // The flag was read before the entry existed; it is handed over once, then cleared so that
        // the following entry starts without it.
        entry_.fuzzy = pendingFuzzy_;
        pendingFuzzy_ = false;
    }

    void Keyword(std::string_view kw, std::string value) {
        if ((kw == "msgctxt" || kw == "msgid") && entry_.hasStr) Finish();
        if (kw == "msgctxt") {
            if (entry_.hasId) return Fail(lineNo_, "msgctxt after msgid");
            if (entry_.hasCtxt) return Fail(lineNo_, "second msgctxt in one entry");
            Begin();
            entry_.hasCtxt = true;
            entry_.ctxt = std::move(value);
            entry_.target = &entry_.ctxt;
        } else if (kw == "msgid") {
            // Reports the open entry's first line, where the msgstr is lacking, not the line of
            // the new msgid.
            if (entry_.hasId) return Fail(entry_.line, "msgid has no msgstr");
            Begin();
            entry_.hasId = true;
            entry_.id = std::move(value);
            entry_.target = &entry_.id;
        } else if (kw == "msgid_plural") {
            if (!entry_.hasId || entry_.hasStr || entry_.hasPlural)
                return Fail(lineNo_, "msgid_plural must follow msgid once, before msgstr");
            entry_.hasPlural = true;
            entry_.plural = std::move(value);
            entry_.target = &entry_.plural;
        } else if (kw == "msgstr") {
            if (!entry_.hasId) return Fail(lineNo_, "msgstr without msgid");
            if (entry_.hasPlural) return Fail(lineNo_, "a plural entry needs msgstr[N]");
            if (entry_.hasStr) return Fail(lineNo_, "second msgstr in one entry");
            Store(-1, std::move(value));
        } else if (kw.substr(0, 7) == "msgstr[" && kw.size() > 8 && kw.back() == ']') {
            // For "msgstr[12]", 10 characters long, this takes 2 from position 7: "12".
            std::string_view digits = kw.substr(7, kw.size() - 8);
            int index = 0;
            for (char c : digits) {
                // Testing the index before each further digit keeps it at 10009 or less, so the
                // multiplication cannot overflow.
                if (c < '0' || c > '9' || index > 1000)
                    return Fail(lineNo_, "bad plural index in '" + std::string(kw) + "'");
                index = index * 10 + (c - '0');
            }
            if (!entry_.hasId) return Fail(lineNo_, "msgstr without msgid");
            if (!entry_.hasPlural) return Fail(lineNo_, "msgstr[N] without msgid_plural");
            if (entry_.strs.count(index)) return Fail(lineNo_, "repeated " + std::string(kw));
            Store(index, std::move(value));
        } else {
            Fail(lineNo_, "unknown keyword '" + std::string(kw) + "'");
        }
    }

    void Store(int index, std::string value) {
        entry_.hasStr = true;
        // Map elements stay in place as others are inserted, so the pointer remains good for
        // continuation lines.
        entry_.target = &(entry_.strs[index] = std::move(value));
    }

    // Reads one quoted string that must end the line.
    bool ReadString(std::string_view s, std::string* out) {
        // Callers have already checked that the first character is a quote.
        size_t i = 1;
        for (; i < s.size() && s[i] != '"'; ++i) {
            if (s[i] != '\\') {
                *out += s[i];
                continue;
            }
            // A backslash at the end of the line leaves i at the size, which is reported below as
            // a missing closing quote.
            if (++i == s.size()) break;
            switch (s[i]) {
                case 'n':
                    *out += '\n';
                    break;
                case 't':
                    *out += '\t';
                    break;
                case 'r':
                    *out += '\r';
                    break;
                case '"':
                    *out += '"';
                    break;
                case '\\':
                    *out += '\\';
                    break;
                default:
                    Fail(lineNo_, std::string("unknown escape \\") + s[i]);
                    return false;
            }
        }
        if (i >= s.size()) {
            Fail(lineNo_, "string has no closing quote");
            return false;
        }
        if (!Trim(s.substr(i + 1)).empty()) {
            Fail(lineNo_, "text after the closing quote");
            return false;
        }
        return true;
    }

    void Finish() {
        Entry e = std::move(entry_);
        // A move leaves the flags and line number as they were, so the entry is reset explicitly;
        // this also drops the continuation target.
        entry_ = Entry{};
        if (e.line == 0) return;
        if (!e.hasId) return Fail(e.line, "msgctxt without msgid");
        if (!e.hasStr) return Fail(e.line, "msgid has no msgstr");
        if (e.hasPlural && !e.strs.count(0)) return Fail(e.line, "plural entry has no msgstr[0]");

        // The separator keeps the same msgid under different contexts apart, so only a true repeat
        // is refused. The check comes before the fuzzy test, so fuzzy entries count too.
        std::string fullKey = e.hasCtxt ? e.ctxt + '\x04' + e.id : e.id;
        auto [seen, fresh] = firstLine_.emplace(fullKey, e.line);
        if (!fresh)
            return Fail(e.line, "msgid \"" + e.id + "\" repeated (first at line " +
                                    std::to_string(seen->second) + ")");
        // Fuzzy translations are left out, so those keys show in English; an empty msgid without
        // context is the file's header.
        if (e.fuzzy || (e.id.empty() && !e.hasCtxt)) return;
        // Lookups take no count, so a plural entry contributes its form 0 alone.
        std::string& text = e.strs[e.hasPlural ? 0 : -1];
        // An empty msgstr means untranslated: leaving it out makes the lookup return the key.
        if (text.empty()) return;
        // The table has no contexts, so an entry without one wins in either order: it overwrites
        // an earlier contextual text, and later ones are skipped. Among contextual entries the
        // first stays.
        if (!e.hasCtxt) {
            (*out_)[e.id] = std::move(text);
            plain_.insert(e.id);
        } else if (!plain_.count(e.id)) {
            out_->emplace(e.id, std::move(text));
        }
    }

    // A reference, so the name passed in must outlive the parser.
    const std::string& file_;
    PoFile::Table* out_;
    std::optional<PoError> error_;
    int lineNo_ = 0;
    bool pendingFuzzy_ = false;
    Entry entry_;
    std::unordered_map<std::string, int> firstLine_;  // context + msgid -> line of first entry
    std::unordered_set<std::string> plain_;           // msgids translated without a context
};

}  // namespace

std::string PoError::Describe() const {
    std::string s = file;
    if (line > 0) s += (s.empty() ? "line " : ":") + std::to_string(line);
    if (!s.empty()) s += ": ";
    return s + message;
}

std::optional<PoError> PoFile::Parse(std::string_view text, const std::string& fileName,
                                     Table* out) {
    out->clear();
    return Parser(fileName, out).Run(text);
}

std::optional<PoError> PoFile::Load(const std::string& path, Table* out) {
    out->clear();
    std::string text;
    switch (ReadFile(path, &text, kMaxPoBytes, nullptr)) {
        case ReadStatus::Ok:
            return Parse(text, path, out);
        case ReadStatus::Missing:
            return PoError{path, 0, "cannot open the translation file"};
        case ReadStatus::Failed:
            break;
    }
    // The read has already failed; these checks just choose the message, testing access before
    // size.
    struct stat st {};
    if (::access(path.c_str(), R_OK) != 0 || ::stat(path.c_str(), &st) != 0)
        return PoError{path, 0, "cannot open the translation file"};
    if (st.st_size > static_cast<off_t>(kMaxPoBytes))
        return PoError{path, 0, "translation file is too large"};
    return PoError{path, 0, "cannot read the translation file"};
}

}  // namespace gb

#pragma once
// Reader of gettext PO translation files (data/locale/<lang>.po): msgid/msgstr pairs keyed by
// the English text.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace gb {

/// Where and why a translation file was refused.
struct PoError {
    std::string file;  ///< the file's path ("" when no file was involved)
    int line = 0;      ///< 1-based line of the fault; 0 when it concerns the whole file
    std::string message;
    /// "file:line: message", leaving out the parts that are not known.
    std::string Describe() const;
};

class PoFile {
public:
    /// English text -> translated text. Only translated entries are present.
    using Table = std::unordered_map<std::string, std::string>;

    /// Parses PO text into *out (cleared first). Accepted: comments (#), "#, fuzzy" entries
    /// (skipped), msgctxt (ignored for lookup; an entry without one wins over entries with
    /// one), strings continued over several lines, the escapes \n \t \r \" \\, plural entries
    /// (msgid_plural, msgstr[N]; [0] is used), the header (empty msgid, skipped) and empty
    /// msgstr (untranslated, skipped). Anything else, a repeated msgid and a line that is not
    /// UTF-8 are errors naming `fileName` and the line; *out is then left empty.
    static std::optional<PoError> Parse(std::string_view text, const std::string& fileName,
                                        Table* out);
    /// Reads and parses the file at `path`.
    static std::optional<PoError> Load(const std::string& path, Table* out);
};

}  // namespace gb

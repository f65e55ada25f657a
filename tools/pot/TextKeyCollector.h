#pragma once
// Gathers every English text key the game looks up, for the translators' template: the keys
// of the labels of every scene as built (shown or hidden, and every key a label looked up while
// the scene started), and the string literals the code hands to the text lookup.

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace gb {

class TextKeyCollector {
public:
    /// The lookup calls whose literal arguments are keys.
    static constexpr const char* kLookupCalls[] = {"Localize", "SetKey", "ScoreLine",
                                                   "SetContinueText", "TextKey"};

    /// Builds every scene headless, with a fresh data folder, and takes the keys of its labels.
    /// Returns false with `error` set when the game cannot start.
    bool CollectScenes(std::string* error);
    /// Takes the keys of every .cpp and .h file under `srcDir`. False with `error` when the
    /// folder cannot be read.
    bool CollectSources(const std::string& srcDir, std::string* error);
    /// Takes the literals passed directly to a lookup call in one C++ source text: adjacent
    /// literals joined, escapes decoded, both arms of a conditional, none from nested calls.
    void CollectSource(std::string_view source);

    /// The template: its header, then one untranslated entry per key in byte order, with the
    /// screens that show it and a note on its placeholders.
    std::string Template() const;

    /// Each key with the screens whose labels hold it (empty for keys found only in the code).
    const std::map<std::string, std::set<std::string>>& keys() const { return keys_; }

private:
    void Add(const std::string& key, const std::string& screen);

    std::map<std::string, std::set<std::string>> keys_;
};

}  // namespace gb

#pragma once
// Text lookup by English key: the current language's translations, the "{[Name]}" parameters
// filled by registered providers, and the revision that tells texts on screen to look
// themselves up again.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/l10n/PoFile.h"

namespace gb {

class ParameterProvider;

class Localization {
public:
    static constexpr const char* kEnglish = "en";

    /// The game's one instance (never destroyed, so providers may outlive everything else).
    static Localization& Instance();

    /// True for 1 to 32 ASCII letters, digits, '-' and '_': a code that can only name a file
    /// inside the locale folder.
    static bool IsValidLanguageCode(std::string_view code);

    /// Switches to language `code`, reading `localeDir`/<code>.po; English needs no file. A bad
    /// code or a missing or malformed file is returned, and the language falls back to English.
    /// Re-translates in every case.
    std::optional<PoError> SetLanguage(std::string_view code, const std::string& localeDir);
    /// Uses `table` as language `code`'s translations (languages built in code, tests).
    void SetTranslations(std::string code, PoFile::Table table);
    /// The current language code ("en" until another is set).
    const std::string& Language() const { return language_; }

    /// The translation of `englishKey` (the key itself when untranslated or in English), with
    /// its placeholders filled.
    std::string Lookup(std::string_view englishKey) const;
    /// The translation alone, placeholders as written.
    std::string Translate(std::string_view englishKey) const;
    /// True when the translation of `englishKey` holds a "{[Name]}" placeholder: only such texts
    /// follow the providers' values.
    bool HasParameters(std::string_view englishKey) const;
    /// Replaces each "{[Name]}" in `text` by the first value the providers give, asked in
    /// registration order. A name no provider knows stays as written. Values are not scanned
    /// again.
    std::string FillParameters(std::string_view text) const;

    /// Lists `provider` last and re-translates, unless it is already listed (then nothing).
    void AddProvider(ParameterProvider* provider);
    /// Takes `provider` off the list; harmless if it is not listed.
    void RemoveProvider(const ParameterProvider* provider);
    const std::vector<ParameterProvider*>& Providers() const { return providers_; }

    /// What a re-translation follows: the language or the providers changed (any text may read
    /// differently), or only the values the providers give did (only texts with placeholders).
    enum class Change { Texts, Parameters };

    using ListenerId = int;
    /// Calls `listener` whenever texts must be re-translated; the id removes it again.
    ListenerId AddRetranslateListener(std::function<void()> listener);
    /// Same, telling the listener what changed.
    ListenerId AddRetranslateListener(std::function<void(Change)> listener);
    void RemoveRetranslateListener(ListenerId id);
    /// Rises by one at each re-translation; a label holding a key looks it up again when this
    /// differs from the value it last saw.
    uint64_t Revision() const { return revision_; }
    /// Bumps the revision and calls every listener (a listener may add or remove listeners).
    void Retranslate();
    /// Same, for new parameter values alone (Change::Parameters).
    void RetranslateParameters();

private:
    std::string language_ = kEnglish;
    PoFile::Table table_;
    std::vector<ParameterProvider*> providers_;
    void Notify(Change change);

    std::vector<std::pair<ListenerId, std::function<void(Change)>>> listeners_;
    ListenerId nextListener_ = 1;
    uint64_t revision_ = 0;
};

/// Localization::Instance().Lookup(englishKey): the game's text lookup.
std::string Localize(std::string_view englishKey);

/// Marks a key kept in a table and looked up later, so that the translators' template finds
/// it; returns it unchanged.
constexpr const char* TextKey(const char* englishKey) {
    return englishKey;
}

}  // namespace gb

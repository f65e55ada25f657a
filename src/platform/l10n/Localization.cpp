/*
 * Holds the current language's table and turns English keys into displayed text. A lookup first
 * translates the key, then fills its placeholders by asking the registered providers. Changing the
 * table or adding a provider ends in Notify, which raises the revision and calls the listeners, so
 * texts can refresh by polling or by callback. Providers are held as plain pointers and leave the
 * list through RemoveProvider.
 */
#include "platform/l10n/Localization.h"

#include <algorithm>

#include "platform/l10n/ParameterProvider.h"

namespace gb {

Localization& Localization::Instance() {
    // Leaked on purpose: providers that are static objects unregister in their destructors,
    // which may run after any static Localization would have been destroyed.
    static Localization* instance = new Localization;
    return *instance;
}

bool Localization::IsValidLanguageCode(std::string_view code) {
    if (code.empty() || code.size() > 32) return false;
    return std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

std::optional<PoError> Localization::SetLanguage(std::string_view code,
                                                 const std::string& localeDir) {
    std::optional<PoError> error;
    PoFile::Table table;
    if (!IsValidLanguageCode(code)) {
        error = PoError{"", 0, "invalid language code \"" + std::string(code) + "\""};
    } else if (code != kEnglish) {
        // Folder "locale" and code "de" give "locale/de.po"; an empty folder means the working
        // directory.
        std::string path = localeDir.empty() ? std::string(".") : localeDir;
        if (path.back() != '/') path += '/';
        path += std::string(code) + ".po";
        error = PoFile::Load(path, &table);
    }
    // Both branches go through SetTranslations, so listeners run even after an error and never see
    // a new code with an old table.
    if (error)
        SetTranslations(kEnglish, {});
    else
        SetTranslations(std::string(code), std::move(table));
    return error;
}

void Localization::SetTranslations(std::string code, PoFile::Table table) {
    language_ = std::move(code);
    table_ = std::move(table);
    Retranslate();
}

std::string Localization::Translate(std::string_view englishKey) const {
    // Skips building a string for the search when there are no translations, as in English.
    if (table_.empty()) return std::string(englishKey);
    auto it = table_.find(std::string(englishKey));
    return it != table_.end() ? it->second : std::string(englishKey);
}

std::string Localization::Lookup(std::string_view englishKey) const {
    return FillParameters(Translate(englishKey));
}

namespace {

constexpr std::string_view kOpen = "{[", kClose = "]}";

}  // namespace

bool Localization::HasParameters(std::string_view englishKey) const {
    std::string_view text = englishKey;
    if (!table_.empty()) {
        auto it = table_.find(std::string(englishKey));
        if (it != table_.end()) text = it->second;
    }
    // As FillParameters finds its first placeholder.
    size_t open = text.find(kOpen);
    return open != std::string_view::npos && text.find(kClose, open + 2) != std::string_view::npos;
}

std::string Localization::FillParameters(std::string_view text) const {
    std::string out;
    size_t pos = 0;
    for (;;) {
        size_t open = text.find(kOpen, pos);
        // The search starts past the two opening characters. Without an opening or a closing mark,
        // the loop ends and the rest is copied as it stands.
        size_t close = open == std::string_view::npos ? open : text.find(kClose, open + 2);
        if (close == std::string_view::npos) break;
        // In "{[a {[b]}" the placeholder is the innermost "{[b]}".
        open = text.rfind(kOpen, close - kOpen.size());
        // In "Hi {[Name]}!" open is 3 and close is 9, so the name is the 4 characters from 5, and
        // scanning resumes at 11.
        std::string name(text.substr(open + 2, close - open - 2));
        std::optional<std::string> value;
        for (ParameterProvider* p : providers_)
            if ((value = p->GetParameterValue(name))) break;
        size_t after = close + kClose.size();
        // Also copies any outer "{[" that the innermost match left behind.
        out.append(text.substr(pos, open - pos));
        if (value)
            out += *value;
        else
            out.append(text.substr(open, after - open));
        pos = after;
    }
    out.append(text.substr(pos));
    return out;
}

void Localization::AddProvider(ParameterProvider* provider) {
    if (!provider || std::find(providers_.begin(), providers_.end(), provider) != providers_.end())
        return;
    providers_.push_back(provider);
    Retranslate();
}

void Localization::RemoveProvider(const ParameterProvider* provider) {
    // Sends no notification, unlike adding: texts keep the removed provider's values until the
    // next re-translation.
    std::erase(providers_, provider);
}

Localization::ListenerId Localization::AddRetranslateListener(std::function<void()> listener) {
    // Naming the function type selects the other overload, so both kinds of listener share one
    // list and one id sequence.
    return AddRetranslateListener(
        std::function<void(Change)>([fn = std::move(listener)](Change) {
            // The wrapper itself is never empty, so Notify's own check would not catch an empty
            // listener inside it.
            if (fn) fn();
        }));
}

Localization::ListenerId Localization::AddRetranslateListener(
    std::function<void(Change)> listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void Localization::RemoveRetranslateListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Localization::Retranslate() {
    Notify(Change::Texts);
}

void Localization::RetranslateParameters() {
    Notify(Change::Parameters);
}

void Localization::Notify(Change change) {
    // Raised before the calls, so a listener that reads Revision() already sees the new value.
    ++revision_;
    // Listeners may add or remove listeners while being called: walk a copy, and skip any
    // removed meanwhile.
    auto snapshot = listeners_;
    for (auto& [id, fn] : snapshot) {
        // Checked against the real list before each call, because an earlier listener may have
        // removed this one. A listener added during the walk is first called at the next
        // notification.
        bool live = std::any_of(listeners_.begin(), listeners_.end(),
                                [id = id](const auto& l) { return l.first == id; });
        if (live && fn) fn(change);
    }
}

std::string Localize(std::string_view englishKey) {
    return Localization::Instance().Lookup(englishKey);
}

}  // namespace gb

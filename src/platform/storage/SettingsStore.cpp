/*
 * Keeps the settings as a JSON object in memory and writes the whole object back after a change.
 * Open or OpenFile comes first, since Save fails while the store has no path, although values set
 * before that still hold in memory. Reads go through AsInt, so an entry of another type or out of
 * range looks absent to callers yet stays in the object and is saved again with the rest.
 */
#include "platform/storage/SettingsStore.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace gb {

namespace {

// Far above any real settings file; refuses to load something that is clearly not one.
constexpr size_t kMaxSettingsBytes = 1 << 20;

// The unsigned test has to come first because is_number_integer() is also true for unsigned
// values, and a huge one read as int64_t would come out wrong. 3000000000 exceeds the int maximum
// of 2147483647 and gives nullopt, as do strings, booleans and fractions such as 1.5.
std::optional<int> AsInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (v.is_number_integer()) {
        int64_t i = v.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace

bool SettingsStore::Open(const DataFolder& folder, std::string* error) {
    std::string path = folder.PathOf(kFileName, error);
    if (path.empty()) {
        path_.clear();
        doc_ = nlohmann::json::object();
        return false;
    }
    return OpenFile(path, error);
}

bool SettingsStore::OpenFile(const std::string& path, std::string* error) {
    // Set before the read, so a store whose file could not be read or parsed still knows where to
    // save the next change.
    path_ = path;
    doc_ = nlohmann::json::object();
    std::string text, why;
    switch (ReadFile(path, &text, kMaxSettingsBytes, &why)) {
        case ReadStatus::Missing:
            return true;
        case ReadStatus::Failed:
            if (error) *error = "settings not read: " + why;
            return false;
        case ReadStatus::Ok:
            break;
    }
    // With exceptions off, a syntax error comes back as a discarded value, which has to be tested
    // before anything else is done with it.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        if (error) *error = "settings file " + path + " is not valid JSON; starting empty";
        return false;
    }
    if (!parsed.is_object()) {
        if (error) *error = "settings file " + path + " is not a JSON object; starting empty";
        return false;
    }
    doc_ = std::move(parsed);
    return true;
}

bool SettingsStore::HasKey(const std::string& key) const {
    auto it = doc_.find(key);
    return it != doc_.end() && AsInt(*it).has_value();
}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
    auto it = doc_.find(key);
    if (it == doc_.end()) return fallback;
    return AsInt(*it).value_or(fallback);
}

bool SettingsStore::SetInt(const std::string& key, int value, std::string* error) {
    auto it = doc_.find(key);
    // An empty optional never equals an int, so a non-integer entry under this key is overwritten,
    // while an unchanged integer costs no disk write.
    if (it != doc_.end() && AsInt(*it) == value) return true;
    doc_[key] = value;
    return Save(error);
}

bool SettingsStore::DeleteKey(const std::string& key, std::string* error) {
    // erase returns how many entries it removed; 0 means the file needs no rewrite.
    if (doc_.erase(key) == 0) return true;
    return Save(error);
}

std::map<std::string, int> SettingsStore::Values() const {
    std::map<std::string, int> out;
    for (auto it = doc_.begin(); it != doc_.end(); ++it)
        if (auto v = AsInt(it.value())) out[it.key()] = *v;
    return out;
}

bool SettingsStore::Save(std::string* error) {
    if (path_.empty()) {
        if (error) *error = "settings not saved: the store has no file";
        return false;
    }
    // `replace`: a key holding invalid UTF-8 is written with U+FFFD instead of throwing.
    std::string text = doc_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string why;
    if (!WriteAtomically(path_, text, &why)) {
        if (error) *error = "settings not saved: " + why;
        return false;
    }
    return true;
}

SettingsStore& SettingsStore::Game() {
    static SettingsStore store;
    return store;
}

}  // namespace gb

#pragma once
// Named integer settings ("npa", "ballSpeed") kept in settings.json in the data folder. Every
// change replaces the file atomically, so the file always holds the last value set.

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace gb {

class DataFolder;

class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.json";

    /// Reads kFileName in `folder` (see OpenFile).
    bool Open(const DataFolder& folder, std::string* error);
    /// Reads the settings file at `path`. A missing file is an empty store. A damaged file, or
    /// one that is not a JSON object, returns false with *error set and leaves the store empty;
    /// the file stays on disk until the next successful write replaces it. Entries whose
    /// values are not 32-bit integers are ignored by the getters but kept in the file.
    bool OpenFile(const std::string& path, std::string* error);

    bool HasKey(const std::string& key) const;
    /// The integer stored under `key`, or `fallback` if there is none.
    int GetInt(const std::string& key, int fallback = 0) const;
    /// Stores `value` under `key` and rewrites the file if it changed. The new value holds in
    /// memory even if the write fails (false, *error set), so play goes on without a disk.
    bool SetInt(const std::string& key, int value, std::string* error = nullptr);
    /// Removes `key` (and any non-integer value under it) and rewrites the file if it was there.
    bool DeleteKey(const std::string& key, std::string* error = nullptr);

    /// Every integer setting, by name (for the state dump).
    std::map<std::string, int> Values() const;
    const std::string& FilePath() const { return path_; }

    /// The store the game uses; the app opens it in the data folder at start-up.
    static SettingsStore& Game();

private:
    bool Save(std::string* error);

    std::string path_;
    nlohmann::json doc_ = nlohmann::json::object();
};

}  // namespace gb

#pragma once
// The persistent data folder: where the save files and settings.json live. The app hands in
// the path (the platform's preference folder or --data-dir); this class never asks SDL.

#include <string>
#include <string_view>

namespace gb {

class DataFolder {
public:
    DataFolder() = default;

    /// Uses `path` as the folder, creating it and any missing parents. On failure returns false,
    /// sets *error (if given) and leaves the folder closed.
    bool Open(const std::string& path, std::string* error);
    bool IsOpen() const { return !path_.empty(); }
    /// The folder's path as given to Open (no trailing slash); empty while closed.
    const std::string& Path() const { return path_; }

    /// The full path of file `name` inside the folder. One leading '/' is the game's own
    /// spelling ("/PlayerInfo13.dat") and means "in the folder". Names that are empty, contain
    /// NUL, are absolute after that slash, or have a ".." part are refused: returns "" and sets
    /// *error. A closed folder refuses every name.
    std::string PathOf(std::string_view name, std::string* error = nullptr) const;

    /// The folder the game saves into; the app opens it once at start-up.
    static DataFolder& Game();

private:
    std::string path_;
};

}  // namespace gb

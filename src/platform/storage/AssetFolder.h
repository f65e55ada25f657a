#pragma once
// The game's read-only data folder (levels/, locale/): found once at start-up, in this order:
// --assets DIR, the GYREBOUND_ASSETS environment variable, data/ beside the executable or
// ../share/gyrebound/ relative to it (an installed tree), and, only for a development build run
// from its own build tree, the source tree's data/. Missing data is an error a player can read,
// never a silent stand-in.

#include <string>

namespace gb {

class AssetFolder {
public:
    /// The places to look, in order of preference; an empty place is skipped.
    struct Places {
        std::string option;         ///< --assets
        std::string environment;    ///< GYREBOUND_ASSETS
        std::string executableDir;  ///< the running program's folder; empty where unknown
        std::string sourceData;     ///< the source tree's data/ (development builds only)
    };

    static constexpr const char* kEnvironment = "GYREBOUND_ASSETS";
    /// The file whose presence marks a folder as the game's data.
    static constexpr const char* kMarker = "levels/tuning.json";

    /// This process's places: `option`, the environment variable (plain getenv), SDL's base
    /// path, and the source tree when this is a development build started from its build tree.
    static Places ThisProcess(const std::string& option);
    /// The first place that holds the game's data (no trailing slash). A folder named by the
    /// option or the environment must hold it: one that does not is the error, naming that
    /// folder. On failure returns "" and sets *error.
    static std::string Find(const Places& places, std::string* error);
    /// Whether `dir` holds the game's data; otherwise *why names the folder and the fault.
    static bool Holds(const std::string& dir, std::string* why);
};

}  // namespace gb

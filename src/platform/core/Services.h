#pragma once
// The platform services a game class may reach besides the engine: set up by the app before
// the first scene, the same in the window and in the simulator (with other backends).

#include <string>

namespace gb {

class SettingsStore;
class DataFolder;
class AudioBackend;
class AdService;

struct Services {
    DataFolder* dataFolder = nullptr;
    SettingsStore* settings = nullptr;
    AudioBackend* audio = nullptr;
    AdService* ads = nullptr;
    std::string assetsDir;  ///< the game's read-only data: levels/, locale/
    std::string localeDir;  ///< folder of the .po files
    std::string fault;      ///< why the game cannot go on (its data missing or refused); the
                            ///< front end shows it and exits
    bool headless = false;  ///< the simulator or a test, not a window
};

Services& Platform();

/// Records why the game cannot go on (the first fault is kept); the caller then quits.
void ReportFault(const std::string& why);

}  // namespace gb

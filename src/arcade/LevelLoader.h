#pragma once
// Reads and checks level files. A file that is malformed, of an unknown version, or at odds
// with its catalogue entry is refused with a message naming the file and the fault.

#include <string>

#include "arcade/Level.h"
#include "arcade/LevelFile.h"

namespace gb {

class LevelLoader {
public:
    /// levels/ of the game's data folder found at start-up.
    static std::string Dir();
    /// "<dir>/areaAA/levelLL.json".
    static std::string PathFor(const std::string& dir, int area, int level);

    /// Reads tuning.json's ball values over the defaults of BallTuning.
    static bool LoadTuning(const std::string& path, BallTuning* out, std::string* error);
    /// Parses a level file's text; `name` is used in messages. The level's "ball" values
    /// override `tuning`.
    static bool Parse(const std::string& text, const std::string& name, const BallTuning& tuning,
                      LevelFile* out, std::string* error);
    /// Checks a parsed file against its catalogue entry and the arena's geometry.
    static bool Check(const LevelFile& file, const Level& entry, const std::string& name,
                      std::string* error);
    /// Tuning, then the level's file, parsed and checked.
    static bool Load(const std::string& dir, const Level& entry, LevelFile* out,
                     std::string* error);
};

}  // namespace gb

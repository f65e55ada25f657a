#pragma once
// The autoplayer's level selection: "all", single levels "A-L", and ranges "A-L..A-L", joined by
// commas, as catalogue indices (area 1 level 1 is 0, area 10 level 20 is 199).

#include <string>
#include <vector>

namespace gb {

class BotLevelList {
public:
    static constexpr int kAreas = 10, kLevelsPerArea = 20;

    /// Fills `out` with the selected indices, ascending and without repeats; false with `error`
    /// naming the faulty part otherwise.
    static bool Parse(const std::string& text, std::vector<int>* out, std::string* error);
    /// "A-L" of a catalogue index.
    static std::string Name(int index);
};

}  // namespace gb

#pragma once
// The fixed table of the 200 arcade levels, from which LevelData fills its list.

#include <vector>

#include "arcade/Level.h"

namespace gb {

/// The 200 levels in list order: area 1 levels 1..20, then area 2, and so on.
std::vector<Level> LevelCatalogue();

}  // namespace gb

/*
 * Answers questions about a layout by scanning its lists afresh on each call, and gives ring kinds
 * the names that level files use.
 */
#include "arcade/LevelFile.h"

#include <algorithm>

namespace gb {

int LevelFile::Count(RingKind kind) const {
    return static_cast<int>(std::count_if(rings.begin(), rings.end(),
                                          [&](const RingSpec& r) { return r.kind == kind; }));
}

int LevelFile::CountedRings() const {
    return Count(RingKind::Breakable) + Count(RingKind::Treasure) + Count(RingKind::Item);
}

const char* RingKindName(RingKind kind) {
    switch (kind) {
        case RingKind::Breakable:
            return "breakable";
        case RingKind::Light:
            return "light";
        case RingKind::Bad:
            return "bad";
        case RingKind::Switch:
            return "switch";
        case RingKind::NoBreak:
            return "nobreak";
        case RingKind::PowerUp:
            return "powerup";
        case RingKind::Treasure:
            return "treasure";
        case RingKind::Item:
            return "item";
    }
    // Reached just for a value outside the enumerators, so a newly added kind needs its own case.
    return "?";
}

// The result points into groups and is invalid once that vector reallocates; it is null when no
// name matches.
const RingGroup* LevelFile::FindGroup(const std::string& name) const {
    for (const auto& g : groups)
        if (g.name == name) return &g;
    return nullptr;
}

}  // namespace gb

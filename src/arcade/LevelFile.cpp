#include "arcade/LevelFile.h"

#include <algorithm>

namespace gb {

int LevelFile::Count(RingKind kind) const {
    return static_cast<int>(std::count_if(rings.begin(), rings.end(),
                                          [&](const RingSpec& r) { return r.kind == kind; }));
}

const RingGroup* LevelFile::FindGroup(const std::string& name) const {
    for (const auto& g : groups)
        if (g.name == name) return &g;
    return nullptr;
}

}  // namespace gb

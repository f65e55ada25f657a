/*
 * Stores scene entries in a map ordered by index and finds them by index or name.
 */
#include "platform/core/SceneTable.h"

namespace gb {

// Registering an index again replaces its entry.
void SceneTable::Register(int index, std::string name, Builder build) {
    entries_[index] = Entry{std::move(name), std::move(build)};
}

const SceneTable::Entry* SceneTable::Find(int index) const {
    auto it = entries_.find(index);
    return it == entries_.end() ? nullptr : &it->second;
}

std::optional<int> SceneTable::IndexOf(const std::string& name) const {
    // If two scenes share a name, the lowest index wins.
    for (auto& [index, entry] : entries_)
        if (entry.name == name) return index;
    return std::nullopt;
}

}  // namespace gb

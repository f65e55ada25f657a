#pragma once
// Maps a scene's build index to its name and the builder that assembles it.

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace gb {

class Engine;

class SceneTable {
public:
    using Builder = std::function<void(Engine&)>;
    struct Entry {
        std::string name;
        Builder build;
    };

    void Register(int index, std::string name, Builder build);
    const Entry* Find(int index) const;
    std::optional<int> IndexOf(const std::string& name) const;
    /// Highest index the game may load (the table's size is fixed by the game's scene list).
    static constexpr int kSceneCount = 207;

private:
    std::map<int, Entry> entries_;
};

}  // namespace gb

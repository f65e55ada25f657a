#pragma once
// One picture of many screenshots: each is shrunk into a tile of a fixed height and the tiles
// are laid in rows, left to right, for a person to look through a whole screen size at once.

#include <string>
#include <vector>

#include "platform/render/Tessellator.h"

namespace gb::test {

class ContactSheet {
public:
    /// Tiles `tileHeight` pixels tall, as many to a row as fit in about `width` pixels.
    ContactSheet(int tileHeight, int width) : tileHeight_(tileHeight), width_(width) {}

    /// Adds a `width` x `height` RGBA picture (top row first) as the next tile.
    void Add(const std::vector<Rgba8>& pixels, int width, int height);
    bool Empty() const { return tiles_.empty(); }
    /// Writes the sheet as a PNG; false with the reason in `error`.
    bool Save(const std::string& path, std::string* error) const;

private:
    struct Tile {
        int width;
        std::vector<Rgba8> pixels;
    };
    int tileHeight_, width_;
    std::vector<Tile> tiles_;
};

}  // namespace gb::test

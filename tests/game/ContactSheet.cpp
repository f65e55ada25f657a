/*
 * Shrinks pictures to tiles of one height and writes them as a single PNG grid. Add averages each
 * picture down at once, so the full-size pixels need not be kept. Save takes the widest tile as
 * the width of every column, copies the tiles into an SDL surface in the order they were added and
 * encodes it. It needs at least one tile, as the column count is clamped between 1 and the number
 * of tiles.
 */
#include "ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace gb::test {

void ContactSheet::Add(const std::vector<Rgba8>& pixels, int width, int height) {
    Tile t;
    // Keeps the picture's shape: 1080 x 1920 at tile height 320 becomes 180 wide. A very narrow
    // picture still gets one column.
    t.width = std::max(1, width * tileHeight_ / height);
    t.pixels.resize(static_cast<size_t>(t.width) * tileHeight_);
    // Each tile pixel averages the block of source pixels it covers.
    for (int y = 0; y < tileHeight_; ++y) {
        // Each block ends where the next begins, so no source row is skipped. A picture shorter
        // than the tile would give empty blocks; the max keeps one row in each, so n is never 0 in
        // the division.
        int y0 = y * height / tileHeight_, y1 = std::max(y0 + 1, (y + 1) * height / tileHeight_);
        for (int x = 0; x < t.width; ++x) {
            int x0 = x * width / t.width, x1 = std::max(x0 + 1, (x + 1) * width / t.width);
            unsigned r = 0, g = 0, b = 0, n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const Rgba8& p = pixels[static_cast<size_t>(sy) * width + sx];
                    r += p.r, g += p.g, b += p.b, ++n;
                }
            t.pixels[static_cast<size_t>(y) * t.width + x] = {
                static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                static_cast<std::uint8_t>(b / n), 255};
        }
    }
    tiles_.push_back(std::move(t));
}

bool ContactSheet::Save(const std::string& path, std::string* error) const {
    constexpr int kGap = 8;
    int tileWidth = 0;
    for (const Tile& t : tiles_) tileWidth = std::max(tileWidth, t.width);
    int columns = std::clamp(width_ / (tileWidth + kGap), 1, static_cast<int>(tiles_.size()));
    // Rounds up: 7 tiles in 3 columns need (7 + 2) / 3 = 3 rows.
    int rows = (static_cast<int>(tiles_.size()) + columns - 1) / columns;
    int w = columns * (tileWidth + kGap) + kGap, h = rows * (tileHeight_ + kGap) + kGap;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) {
        *error = SDL_GetError();
        return false;
    }
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 40, 44, 56, 255));
    for (size_t i = 0; i < tiles_.size(); ++i) {
        const Tile& t = tiles_[i];
        int left = kGap + static_cast<int>(i % columns) * (tileWidth + kGap);
        int top = kGap + static_cast<int>(i / columns) * (tileHeight_ + kGap);
        // Copies row by row, since the surface's pitch is in bytes and may exceed the width of the
        // pixels.
        for (int y = 0; y < tileHeight_; ++y)
            std::copy_n(t.pixels.begin() + static_cast<ptrdiff_t>(y) * t.width, t.width,
                        reinterpret_cast<Rgba8*>(static_cast<std::uint8_t*>(sheet->pixels) +
                                                 static_cast<ptrdiff_t>(top + y) * sheet->pitch) +
                            left);
    }
    bool ok = IMG_SavePNG(sheet, path.c_str()) == 0;
    if (!ok) *error = "cannot write " + path + ": " + IMG_GetError();
    SDL_FreeSurface(sheet);
    return ok;
}

}  // namespace gb::test

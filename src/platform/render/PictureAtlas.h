#pragma once
// Pictures drawn once into one render-target texture and reused: the shelf packing and the
// lookup by key. What goes into a region is the painter's business. The texture starts a few
// shelves tall and doubles its height, its pictures copied across, as the shelves fill it: a
// screen with few pictures holds a small texture.

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gb {

class PictureAtlas {
public:
    static constexpr int kSide = 1024;
    /// Height the texture is first made at: the title's pictures fit.
    static constexpr int kFirstHeight = 128;
    /// Largest picture side kept, in pixels; bigger pictures are cheaper drawn directly.
    static constexpr int kMaxPicture = 256;

    /// A placed picture: its atlas region in pixels and the caller-unit rectangle it covers.
    struct Region {
        int x = 0, y = 0, w = 0, h = 0;
        Rect local;
    };

    /// `beforeGrow` runs before the texture is replaced by a taller one, so that queued quads
    /// drawing from it can be drawn.
    explicit PictureAtlas(SDL_Renderer* renderer, std::function<void()> beforeGrow = {})
        : renderer_(renderer), beforeGrow_(std::move(beforeGrow)) {}
    ~PictureAtlas();
    PictureAtlas(const PictureAtlas&) = delete;
    PictureAtlas& operator=(const PictureAtlas&) = delete;

    /// The region kept for `key`, or null.
    const Region* Find(std::uint64_t key) const;
    /// Room for a w x h picture under `key`, or null when the texture cannot be made or is
    /// full (call Clear to start over).
    const Region* Place(std::uint64_t key, int w, int h, Rect local);
    /// Forgets every picture (their pixels are overwritten as new ones are placed).
    void Clear();
    /// The texture, made on first Place; null before. It is kSide wide and Height() tall, and
    /// is replaced as it grows.
    SDL_Texture* Texture() const { return texture_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(regions_.size()); }

private:
    SDL_Texture* MakeTexture(int height) const;
    bool Grow();

    SDL_Renderer* renderer_;
    std::function<void()> beforeGrow_;
    SDL_Texture* texture_ = nullptr;
    int height_ = 0, maxHeight_ = kSide;
    bool failed_ = false;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::unordered_map<std::uint64_t, Region> regions_;
};

}  // namespace gb

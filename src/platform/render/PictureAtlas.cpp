#include "platform/render/PictureAtlas.h"

#include <SDL.h>

namespace gb {

PictureAtlas::~PictureAtlas() {
    if (texture_) SDL_DestroyTexture(texture_);
}

const PictureAtlas::Region* PictureAtlas::Find(std::uint64_t key) const {
    auto it = regions_.find(key);
    return it == regions_.end() ? nullptr : &it->second;
}

const PictureAtlas::Region* PictureAtlas::Place(std::uint64_t key, int w, int h, Rect local) {
    if (w <= 0 || h <= 0 || w > kMaxPicture || h > kMaxPicture || failed_) return nullptr;
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     kSide, kSide);
        failed_ = texture_ == nullptr;
        if (failed_) return nullptr;
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_ADD);
    }
    if (shelfX_ + w > kSide) {
        shelfY_ += shelfHeight_;
        shelfX_ = shelfHeight_ = 0;
    }
    if (shelfY_ + h > kSide) return nullptr;
    Region r{shelfX_, shelfY_, w, h, local};
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return &(regions_[key] = r);
}

void PictureAtlas::Clear() {
    regions_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

}  // namespace gb

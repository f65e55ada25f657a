#include "platform/render/PictureAtlas.h"

#include <SDL.h>

#include <algorithm>

namespace gb {

PictureAtlas::~PictureAtlas() {
    if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Texture* PictureAtlas::MakeTexture(int height) const {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, kSide, height);
    if (t) {
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
    }
    return t;
}

bool PictureAtlas::Grow() {
    const int height = std::min(kSide, height_ * 2);
    SDL_Texture* t = MakeTexture(height);
    if (!t) return false;
    if (beforeGrow_) beforeGrow_();
    // The pictures are copied texel for texel into the top of the new texture (the rows below
    // are cleared by whoever paints there), with no colour modulation: SDL's software renderer
    // leaves the last tint drawn with on the texture.
    SDL_Texture* saved = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, t);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(texture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture_, 255);
    const SDL_Rect all{0, 0, kSide, height_};
    const bool copied = SDL_RenderCopy(renderer_, texture_, &all, &all) == 0;
    SDL_SetRenderTarget(renderer_, saved);
    if (!copied) {
        SDL_DestroyTexture(t);
        return false;
    }
    SDL_DestroyTexture(texture_);
    texture_ = t;
    height_ = height;
    return true;
}

const PictureAtlas::Region* PictureAtlas::Find(std::uint64_t key) const {
    auto it = regions_.find(key);
    return it == regions_.end() ? nullptr : &it->second;
}

const PictureAtlas::Region* PictureAtlas::Place(std::uint64_t key, int w, int h, Rect local) {
    if (w <= 0 || h <= 0 || w > kMaxPicture || h > kMaxPicture || failed_) return nullptr;
    if (!texture_) {
        texture_ = MakeTexture(kFirstHeight);
        failed_ = texture_ == nullptr;
        if (failed_) return nullptr;
        height_ = kFirstHeight;
    }
    if (shelfX_ + w > kSide) {
        shelfY_ += shelfHeight_;
        shelfX_ = shelfHeight_ = 0;
    }
    // An atlas that cannot grow (no memory for a taller texture) is full where it is.
    while (shelfY_ + h > height_ && height_ < maxHeight_)
        if (!Grow()) maxHeight_ = height_;
    if (shelfY_ + h > height_) return nullptr;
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

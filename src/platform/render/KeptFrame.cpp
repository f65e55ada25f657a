#include "platform/render/KeptFrame.h"

#include <SDL.h>

namespace gb {

KeptFrame::KeptFrame(SdlPainter& painter) : painter_(painter), recorder_(painter) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(painter.Renderer(), &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

KeptFrame::~KeptFrame() {
    Drop();
}

void KeptFrame::Drop() {
    for (SDL_Texture** t : {&kept_, &scratch_}) {
        if (*t) SDL_DestroyTexture(*t);
        *t = nullptr;
    }
    keptW_ = keptH_ = 0;
    current_ = false;
}

bool KeptFrame::Keep(int width, int height) {
    if (kept_ && keptW_ == width && keptH_ == height) return true;
    Drop();
    auto make = [&] {
        SDL_Texture* t = SDL_CreateTexture(painter_.Renderer(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width, height);
        if (!t) return t;
        // Copied pixel for pixel, replacing what is there.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        return t;
    };
    kept_ = make();
    if (kept_ && software_) scratch_ = make();
    if (!kept_ || (software_ && !scratch_)) {
        failed_ = true;
        return false;
    }
    keptW_ = width, keptH_ = height;
    return true;
}

void KeptFrame::RedrawThroughScratch() {
    SDL_Renderer* renderer = painter_.Renderer();
    Rect last;
    recorder_.Replay(
        damage_,
        [&](Rect r) {
            if (last.w > 0) {
                painter_.SetTarget(kept_);
                SDL_RenderSetClipRect(renderer, nullptr);
                SDL_Rect area{static_cast<int>(last.x), static_cast<int>(last.y),
                              static_cast<int>(last.w), static_cast<int>(last.h)};
                SDL_RenderCopy(renderer, scratch_, &area, &area);
            }
            last = r;
            painter_.SetTarget(r.w > 0 ? scratch_ : kept_);
            painter_.SetLimit(r, /*clipped=*/false);
        },
        /*clipped=*/false);
}

KeptFrame::Drawn KeptFrame::Draw(const std::function<void(Painter&)>& draw) {
    painter_.SetTarget(nullptr);
    recorder_.Begin();
    draw(recorder_);
    if (!recorder_.Changed()) return Drawn::Nothing;
    const int w = recorder_.Width(), h = recorder_.Height();
    const float most = kMostOfTheScreen * static_cast<float>(w) * static_cast<float>(h);
    if (failed_ || !recorder_.Damage(&damage_, most)) {
        // The texture is not kept up to date meanwhile: nothing would read it.
        current_ = false;
        small_ = 0;
        recorder_.Replay();
        return Drawn::Whole;
    }
    if (damage_.empty()) {
        // What changed draws nothing visible (a shape off the screen): the screen stays.
        recorder_.Replay(damage_, [](Rect) {});
        return Drawn::Nothing;
    }
    if (!current_ && ++small_ < kSmallBeforeKept) {
        // Filling the texture costs a whole frame and a copy: not worth it for one frame of
        // small change among large ones (a round in play), so it waits for a second one.
        recorder_.Replay();
        return Drawn::Whole;
    }
    if (!Keep(w, h)) {
        recorder_.Replay();
        return Drawn::Whole;
    }
    painter_.SetTarget(kept_);
    if (current_ && software_) {
        RedrawThroughScratch();
    } else if (current_) {
        recorder_.Replay(damage_, [this](Rect r) { painter_.SetLimit(r); });
    } else {
        recorder_.Replay();
        current_ = true;
    }
    painter_.SetTarget(nullptr);
    painter_.SetClip({});
    SDL_RenderSetClipRect(painter_.Renderer(), nullptr);
    SDL_RenderCopy(painter_.Renderer(), kept_, nullptr, nullptr);
    return Drawn::Damage;
}

void KeptFrame::Invalidate(bool texturesLost) {
    if (texturesLost) {
        painter_.DropPictures();
        Drop();  // made again at the next kept frame, should the device have lost them whole
    }
    recorder_.Invalidate();
}

}  // namespace gb

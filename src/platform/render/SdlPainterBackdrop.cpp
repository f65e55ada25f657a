// SdlPainter's kept backdrop: the first picture drawn on the cleared background, copied whole
// while it stays the same, with the kept pictures added over it before anything else.

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/BitCast.h"
#include "platform/render/SdlPainter.h"

namespace gb {
namespace {

// Makes `texture` a target texture of at least w x h pixels, keeping the one there if it is big
// enough; false, with no texture, if none can be made. What it holds is always copied pixel
// for pixel, so nothing is filtered.
bool HoldAtLeast(SDL_Renderer* renderer, int w, int h, SDL_Texture*& texture, int& textureW,
                 int& textureH) {
    if (texture && textureW >= w && textureH >= h) return true;
    if (texture) SDL_DestroyTexture(texture);
    textureW = std::max(w, textureW), textureH = std::max(h, textureH);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                textureW, textureH);
    if (!texture) {
        textureW = textureH = 0;
        return false;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return true;
}

}  // namespace

void SdlPainter::BackdropPicture(std::uint64_t key, Rect bounds, Color tint,
                                 const PicturePainter& paint) {
    if (!bare_ || painting_ || !(bounds.w > 0 && bounds.h > 0))
        return Painter::BackdropPicture(key, bounds, tint, paint);
    // The pixels it covers, a pixel wider for the feathered edges, within the target.
    const Transform2D& t = transform_;
    Vec2 corners[4] = {t.Apply({bounds.x, bounds.y}), t.Apply({bounds.x + bounds.w, bounds.y}),
                       t.Apply({bounds.x, bounds.y + bounds.h}),
                       t.Apply({bounds.x + bounds.w, bounds.y + bounds.h})};
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    int right = std::min(Width(), static_cast<int>(std::ceil(x1)) + 1);
    int bottom = std::min(Height(), static_cast<int>(std::ceil(y1)) + 1);
    if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1)) ||
        right <= left || bottom <= top)
        return Painter::BackdropPicture(key, bounds, tint, paint);
    // What it holds: the picture under this very transform and tint, on this background.
    const float exact[] = {t.a, t.b, t.c, t.d, t.tx, t.ty, tint.r, tint.g, tint.b, tint.a};
    for (float f : exact) key = Mix(key, BitCast<std::int32_t>(f));
    key = Mix(key, BitCast<std::int32_t>(background_));
    key = Mix(key, (std::int64_t{right} << 16 | bottom) << 32 | (left << 16 | top));
    if (key != backdrop_.kept) {
        // A picture seen only once (a moving one) is drawn directly.
        if (key != backdrop_.asked) {
            backdrop_.asked = key;
            return Painter::BackdropPicture(key, bounds, tint, paint);
        }
        backdrop_.x = left, backdrop_.y = top;
        backdrop_.w = right - left, backdrop_.h = bottom - top;
        if (!PaintBackdrop(paint, tint)) return Painter::BackdropPicture(key, bounds, tint, paint);
        backdrop_.kept = key;
    }
    Flush();
    SetBlend(BlendMode::Alpha);
    bare_ = false;
    // In OpenGL (not in software, whose rectangle copies do not add up overlapping pictures
    // as its triangles do), it is copied once the pictures added over it are known (EndLayer).
    if (vertexBias_ == 0 && !(clip_.w > 0 && clip_.h > 0)) {
        layer_.recording = true;
        layer_.mesh.Clear();
        layer_.items.clear();
        return;
    }
    CopyBackdrop(backdrop_.texture);
}

bool SdlPainter::PaintBackdrop(const PicturePainter& paint, Color tint) {
    Backdrop& b = backdrop_;
    b.kept = 0;
    if (!HoldAtLeast(renderer_, b.w, b.h, b.texture, b.textureW, b.textureH)) return false;
    Flush();
    const Transform2D saved = transform_;
    SDL_Texture* savedTarget = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, b.texture);
    SDL_Rect area{0, 0, b.w, b.h};
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, background_.a);
    SDL_RenderFillRect(renderer_, &area);
    tess_.SetCull({0, 0, static_cast<float>(b.w), static_cast<float>(b.h)});
    SetTransform(
        saved.Then(Transform2D::Translate(static_cast<float>(-b.x), static_cast<float>(-b.y))));
    painting_ = true;
    tess_.SetTolerance(paintTolerance_);
    paint(*this, tint);
    Flush();
    tess_.SetTolerance(kDirectTolerancePx);
    painting_ = false;
    SetBlend(BlendMode::Alpha);
    SetTransform(saved);
    RestoreTarget(savedTarget);
    return true;
}

void SdlPainter::CopyBackdrop(SDL_Texture* texture) {
    // It holds the background too, so it replaces what is beneath: no blending to pay for.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_Rect from{0, 0, backdrop_.w, backdrop_.h};
    SDL_Rect to{backdrop_.x, backdrop_.y, backdrop_.w, backdrop_.h};
    SDL_RenderCopy(renderer_, texture, &from, &to);
    ++stats_.geometryCalls;
}

bool SdlPainter::TakeIntoLayer(std::uint64_t kept) {
    const float x0 = static_cast<float>(backdrop_.x), y0 = static_cast<float>(backdrop_.y);
    const float x1 = x0 + static_cast<float>(backdrop_.w),
                y1 = y0 + static_cast<float>(backdrop_.h);
    if (layer_.items.size() >= kLayerPictures) return false;
    std::uint64_t key = Mix(kept, 0x4c61796572);
    for (const MeshVertex& v : mesh_.vertices) {
        if (!(v.x >= x0 && v.x <= x1 && v.y >= y0 && v.y <= y1)) return false;
        key = Mix(Mix(Mix(key, BitCast<std::int32_t>(v.x)), BitCast<std::int32_t>(v.y)),
                  BitCast<std::int32_t>(v.color));
    }
    Mesh& m = layer_.mesh;
    const int base = static_cast<int>(m.vertices.size());
    layer_.items.push_back(
        {key, static_cast<int>(m.indices.size()), static_cast<int>(mesh_.indices.size())});
    m.vertices.insert(m.vertices.end(), mesh_.vertices.begin(), mesh_.vertices.end());
    for (int i : mesh_.indices) m.indices.push_back(base + i);
    mesh_.Clear();
    return true;
}

void SdlPainter::EndLayer() {
    if (!layer_.recording) return;
    layer_.recording = false;
    Layer& l = layer_;
    // The pictures of this frame, by what they draw where; the layer texture is of use while
    // every picture it holds is drawn again, and the rest are drawn over it.
    std::vector<std::uint64_t>& now = l.now;
    now.clear();
    for (const Layer::Item& item : l.items) now.push_back(item.key);
    std::sort(now.begin(), now.end());
    bool valid = l.keptBackdrop == backdrop_.kept && !l.kept.empty() &&
                 std::includes(now.begin(), now.end(), l.kept.begin(), l.kept.end());
    // How many frames running each picture has been the same (both lists sorted by key).
    std::vector<Layer::Age>& ages = l.agesNow;
    ages.clear();
    std::vector<std::uint64_t> standing;
    std::size_t j = 0;
    for (std::uint64_t key : now) {
        while (j < l.ages.size() && l.ages[j].key < key) ++j;
        int frames = 1;
        if (j < l.ages.size() && l.ages[j].key == key) frames = l.ages[j++].frames + 1;
        ages.push_back({key, frames});
        if (frames >= kLayerFrames) standing.push_back(key);
    }
    std::swap(l.ages, ages);
    // Kept anew from the pictures that have stood still a while: one just hit or still
    // changing would soon make the texture of no use again.
    if (!valid && standing.size() >= kLayerLeast) valid = PaintLayer(standing);
    if (!valid) {
        CopyBackdrop(backdrop_.texture);
        return DrawLayer(nullptr);
    }
    CopyBackdrop(l.texture);
    DrawLayer(&l.kept);
}

void SdlPainter::DrawLayer(const std::vector<std::uint64_t>* except) {
    // The pictures not in `except` (as many of each as it holds), in one batch of the atlas.
    Mesh& m = layer_.scratch;
    m.Clear();
    Pick(except, false, &m);
    SDL_Texture* const texture = batchTexture_;
    const bool premultiplied = batchPremultiplied_;
    const BlendMode blend = blend_;
    batchTexture_ = pictures_->Texture();
    batchPremultiplied_ = false;
    blend_ = BlendMode::Additive;
    std::swap(mesh_, m);
    Commit();
    std::swap(mesh_, m);
    batchTexture_ = texture, batchPremultiplied_ = premultiplied, blend_ = blend;
}

void SdlPainter::Pick(const std::vector<std::uint64_t>* keys, bool in, Mesh* out) {
    std::vector<bool>& used = layer_.used;
    used.assign(keys ? keys->size() : 0, false);
    const Mesh& from = layer_.mesh;
    for (const Layer::Item& item : layer_.items) {
        bool found = false;
        if (keys) {
            auto at = std::lower_bound(keys->begin(), keys->end(), item.key);
            for (auto i = static_cast<std::size_t>(at - keys->begin());
                 i < keys->size() && (*keys)[i] == item.key; ++i)
                if (!used[i]) {
                    used[i] = found = true;
                    break;
                }
        }
        if (found != in) continue;
        for (int k = 0; k < item.count; ++k) {
            const int v = from.indices[item.first + k];
            out->indices.push_back(static_cast<int>(out->vertices.size()));
            out->vertices.push_back(from.vertices[v]);
        }
    }
}

bool SdlPainter::PaintLayer(const std::vector<std::uint64_t>& keys) {
    Backdrop& b = backdrop_;
    Layer& l = layer_;
    l.kept.clear();
    if (!HoldAtLeast(renderer_, b.w, b.h, l.texture, l.textureW, l.textureH)) return false;
    Mesh& m = l.scratch;
    m.Clear();
    Pick(&keys, true, &m);
    for (MeshVertex& p : m.vertices) p.x -= static_cast<float>(b.x), p.y -= static_cast<float>(b.y);
    // Batches waiting now were staged after the backdrop: they stay waiting, to be drawn over
    // its copy.
    SDL_Texture* savedTarget = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, l.texture);
    SDL_Rect area{0, 0, b.w, b.h};
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, b.texture, &area, &area);
    SDL_SetTextureBlendMode(pictures_->Texture(), SDL_BLENDMODE_ADD);
    const int stride = static_cast<int>(sizeof(MeshVertex));
    SDL_RenderGeometryRaw(renderer_, pictures_->Texture(), &m.vertices.data()->x, stride,
                          reinterpret_cast<const SDL_Color*>(&m.vertices.data()->color), stride,
                          &m.vertices.data()->u, stride, static_cast<int>(m.vertices.size()),
                          m.indices.data(), static_cast<int>(m.indices.size()),
                          static_cast<int>(sizeof(int)));
    ++stats_.picturesPainted;
    // Back to the target with no clip (the layer is kept only then), without RestoreTarget's
    // flush: the waiting batches go after the backdrop's copy.
    SDL_SetRenderTarget(renderer_, savedTarget);
    SDL_RenderSetClipRect(renderer_, nullptr);
    l.kept = keys;
    l.keptBackdrop = b.kept;
    return true;
}

}  // namespace gb

// SDL renderer backend of Painter.

#include "platform/render/SdlPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/BitCast.h"
#include "platform/core/Utf8.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/NullPainter.h"

namespace gb {

static_assert(sizeof(Rgba8) == sizeof(SDL_Color), "vertex colours are handed to SDL as is");

SdlPainter::SdlPainter(SDL_Renderer* renderer)
    : renderer_(renderer),
      glyphs_(std::make_unique<GlyphAtlas>(renderer, [this] { Flush(); })),
      pictures_(std::make_unique<PictureAtlas>(renderer, [this] { Flush(); })) {
    SDL_RendererInfo info;
    // SDL's software rasteriser truncates vertex positions to whole pixels and samples pixel
    // centres; half a pixel of bias turns that truncation into rounding.
    // Its whole-pixel vertices also make finer curves than half a pixel wasted work.
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        vertexBias_ = 0.5f;
        paintTolerance_ = kDirectTolerancePx;
    }
    tess_.SetTolerance(kDirectTolerancePx);
    SetTransform(Transform2D::Identity());
    UpdateCull();
}

SdlPainter::~SdlPainter() {
    if (backdrop_.texture) SDL_DestroyTexture(backdrop_.texture);
    if (layer_.texture) SDL_DestroyTexture(layer_.texture);
}

bool SdlPainter::LoadFonts(std::string* error) {
    fontsTried_ = true;
    return glyphs_->Load(error);
}

void SdlPainter::TrimGlyphs(bool trim) {
    if (trim == glyphs_->TrimsToInk()) return;
    Flush();
    glyphs_->TrimToInk(trim);
}

bool SdlPainter::Fonts() {
    if (glyphs_->Loaded()) return true;
    if (fontsTried_) return false;
    std::string error;
    if (!LoadFonts(&error))
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "text disabled: %s", error.c_str());
    return glyphs_->Loaded();
}

int SdlPainter::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlPainter::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlPainter::UpdateCull() {
    Rect target{0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
    const Rect clip = Applied();
    if (!(clip.w > 0 && clip.h > 0)) return tess_.SetCull(target);
    float x0 = std::max(target.x, clip.x), y0 = std::max(target.y, clip.y);
    float x1 = std::min(target.w, clip.x + clip.w), y1 = std::min(target.h, clip.y + clip.h);
    // A clip wholly off the target culls everything; a 1e-3 box stands in for "empty".
    tess_.SetCull(x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0}
                                     : Rect{-1e6f, -1e6f, 1e-3f, 1e-3f});
}

void SdlPainter::SetTransform(const Transform2D& t) {
    transform_ = t;
    tess_.SetTransform(t.Then(Transform2D::Translate(vertexBias_, vertexBias_)));
}

void SdlPainter::SetClip(Rect pixels) {
    bool none = !(pixels.w > 0 && pixels.h > 0);
    if (none) pixels = {};
    if (pixels == clip_) return;
    Flush();  // ends the layer too
    clip_ = pixels;
    pixels = Applied();
    if (!(pixels.w > 0 && pixels.h > 0)) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        // Whole pixels: a pixel is inside when its centre is.
        int x0 = static_cast<int>(std::lround(pixels.x)),
            y0 = static_cast<int>(std::lround(pixels.y));
        int x1 = static_cast<int>(std::lround(pixels.x + pixels.w));
        int y1 = static_cast<int>(std::lround(pixels.y + pixels.h));
        SDL_Rect r{x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
        SDL_RenderSetClipRect(renderer_, &r);
    }
    UpdateCull();
}

Rect SdlPainter::Applied() const {
    if (!(limit_.w > 0 && limit_.h > 0) || !limitClips_) return clip_;
    if (!(clip_.w > 0 && clip_.h > 0)) return limit_;
    float x0 = std::max(clip_.x, limit_.x), y0 = std::max(clip_.y, limit_.y);
    float x1 = std::min(clip_.x + clip_.w, limit_.x + limit_.w);
    float y1 = std::min(clip_.y + clip_.h, limit_.y + limit_.h);
    // Sharing no pixel with the limit: a pixel off the target, which shows nothing.
    if (!(x1 > x0 && y1 > y0)) return {-2, -2, 1, 1};
    return {x0, y0, x1 - x0, y1 - y0};
}

void SdlPainter::SetLimit(Rect pixels, bool clipped) {
    if (!(pixels.w > 0 && pixels.h > 0)) pixels = {};
    if (pixels == limit_ && clipped == limitClips_) return;
    Flush();
    limit_ = pixels;
    limitClips_ = clipped;
    Rect clip = clip_;
    clip_ = {1e9f, 1e9f, 1, 1};  // forces SetClip to apply it again
    SetClip(clip);
}

void SdlPainter::SetTarget(SDL_Texture* target) {
    Flush();
    RestoreTarget(target);
    UpdateCull();
}

void SdlPainter::SetBlend(BlendMode mode) {
    if (mode != BlendMode::Additive) EndLayer();
    if (mode == blend_) return;
    Commit();
    blend_ = mode;
}

void SdlPainter::Use(SDL_Texture* texture, bool premultiplied) {
    bare_ = false;
    if (texture == batchTexture_ && premultiplied == batchPremultiplied_) return;
    Commit();
    batchTexture_ = texture;
    batchPremultiplied_ = premultiplied;
}

namespace {
// Over for texels whose colour is already multiplied by their alpha: what a blended picture
// holds, additive parts (colour with no alpha) included.
const SDL_BlendMode kPremultiplied = SDL_ComposeCustomBlendMode(
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}  // namespace

bool SdlPainter::Premultiplies() {
    if (premultiplies_ < 0 && pictures_->Texture())
        premultiplies_ = SDL_SetTextureBlendMode(pictures_->Texture(), kPremultiplied) == 0;
    return premultiplies_ > 0;
}

void SdlPainter::KeepLayerIfAdded() {
    // Added colours sum the same in any order, so a shape added to what lies beneath may be
    // drawn after the layer's pictures; any other ends the layer first.
    if (blend_ != BlendMode::Additive) EndLayer();
}

void SdlPainter::AfterShape() {
    Commit();
    if (pendingVertices_ >= kBatchVertices) Flush();
}

bool SdlPainter::Batch::Covers(const Rect& r) const {
    if (!bounds.Overlaps(r)) return false;
    if (coarse) return true;
    return std::any_of(areas.begin(), areas.end(), [&r](const Rect& a) { return a.Overlaps(r); });
}

void SdlPainter::Batch::Take(const Mesh& from, const Rect& area) {
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), from.vertices.begin(), from.vertices.end());
    for (int i : from.indices) mesh.indices.push_back(base + i);
    bounds = mesh.indices.size() == from.indices.size() ? area : bounds.Joined(area);
    if (coarse) return;
    if (areas.size() < kAreasPerBatch) {
        areas.push_back(area);
    } else {
        coarse = true;  // from here on tested by its bounds alone: safe, only less merging
    }
}

void SdlPainter::Commit() {
    if (mesh_.Empty()) return mesh_.Clear();
    // The pixels the staged shape reaches (a pixel wider for filtering and rounding).
    float x0 = mesh_.vertices.front().x, y0 = mesh_.vertices.front().y, x1 = x0, y1 = y0;
    for (const MeshVertex& v : mesh_.vertices) {
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    const Rect area{x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2};
    // Drawn with an earlier batch of the same texture and blend when nothing drawn since that
    // batch touches its pixels: the frame is the same, with fewer submissions.
    Batch* target = nullptr;
    for (int i = pending_ - 1; i >= 0 && i >= pending_ - kLookBack; --i) {
        Batch& b = batches_[i];
        if (b.texture == batchTexture_ && b.blend == blend_ &&
            b.premultiplied == batchPremultiplied_ && b.opaque == opaque_) {
            target = &b;
            break;
        }
        if (b.Covers(area)) break;
    }
    if (!target) {
        if (pending_ == static_cast<int>(batches_.size())) batches_.emplace_back();
        target = &batches_[pending_++];
        target->texture = batchTexture_;
        target->blend = blend_;
        target->premultiplied = batchPremultiplied_;
        target->opaque = opaque_;
    }
    target->Take(mesh_, area);
    pendingVertices_ += static_cast<int>(mesh_.vertices.size());
    mesh_.Clear();
}

void SdlPainter::Flush() {
    EndLayer();
    Commit();
    if (pending_ == 0) return;
    glyphs_->Upload();  // the glyphs these batches may draw
    for (int i = 0; i < pending_; ++i) {
        Batch& b = batches_[i];
        SDL_BlendMode mode = b.opaque                         ? SDL_BLENDMODE_NONE
                             : b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                                                              : SDL_BLENDMODE_BLEND;
        const MeshVertex* v = b.mesh.vertices.data();
        const int stride = static_cast<int>(sizeof(MeshVertex));
        if (b.texture) {
            SDL_SetTextureBlendMode(b.texture, b.premultiplied ? kPremultiplied : mode);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, mode);
        }
        int nv = static_cast<int>(b.mesh.vertices.size());
        int ni = static_cast<int>(b.mesh.indices.size());
        SDL_RenderGeometryRaw(renderer_, b.texture, &v->x, stride,
                              reinterpret_cast<const SDL_Color*>(&v->color), stride,
                              b.texture ? &v->u : nullptr, stride, nv, b.mesh.indices.data(), ni,
                              static_cast<int>(sizeof(int)));
        ++stats_.geometryCalls;
        stats_.triangles += ni / 3;
        stats_.vertices += nv;
        b.mesh.Clear();
        b.areas.clear();
        b.coarse = false;
    }
    pending_ = 0;
    pendingVertices_ = 0;
}

void SdlPainter::Clear(Color c) {
    Flush();
    Rgba8 k = Tessellator::ToRgba(c);
    SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
    if (limit_.w > 0 && limit_.h > 0) {
        // Within the limit only, whatever the clip, as clearing the whole target would there.
        SDL_Rect r{static_cast<int>(limit_.x), static_cast<int>(limit_.y),
                   static_cast<int>(limit_.w), static_cast<int>(limit_.h)};
        SDL_RenderSetClipRect(renderer_, &r);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &r);
        Rect clip = clip_;
        clip_ = {1e9f, 1e9f, 1, 1};
        SetClip(clip);
    } else {
        SDL_RenderClear(renderer_);
    }
    picturesClearedThisFrame_ = false;
    background_ = k;
    bare_ = true;
    UpdateCull();  // the target may have been resized since the last frame
}

void SdlPainter::FillCircle(Vec2 center, float radius, Color c) {
    KeepLayerIfAdded();
    Use(nullptr);
    tess_.Circle(center, radius, c);
    AfterShape();
}

void SdlPainter::Annulus(Vec2 center, float innerRadius, float outerRadius, Color c) {
    KeepLayerIfAdded();
    Use(nullptr);
    tess_.Annulus(center, innerRadius, outerRadius, c);
    AfterShape();
}

void SdlPainter::Arc(Vec2 center, float radius, float thickness, float startDeg, float endDeg,
                     Color c) {
    KeepLayerIfAdded();
    Use(nullptr);
    tess_.Arc(center, radius, thickness, startDeg, endDeg, c);
    AfterShape();
}

void SdlPainter::RoundedRect(Rect r, float cornerRadius, Color c) {
    KeepLayerIfAdded();
    Use(nullptr);
    tess_.RoundedRect(r, cornerRadius, c);
    if (vertexBias_ == 0 && !painting_ && blend_ == BlendMode::Alpha) SplitOpaque();
    AfterShape();
}

void SdlPainter::SplitOpaque() {
    // Blending a fully opaque pixel gives just its colour, so the triangles inside the feather
    // of an opaque panel are drawn without blending, which OpenGL fills at less cost.
    opaqueMesh_.Clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i + 2 < mesh_.indices.size(); i += 3) {
        const int* t = &mesh_.indices[i];
        const bool solid = mesh_.vertices[t[0]].color.a == 255 &&
                           mesh_.vertices[t[1]].color.a == 255 &&
                           mesh_.vertices[t[2]].color.a == 255;
        if (solid) {
            opaqueMesh_.indices.insert(opaqueMesh_.indices.end(), t, t + 3);
        } else {
            for (int k = 0; k < 3; ++k) mesh_.indices[kept++] = t[k];
        }
    }
    if (opaqueMesh_.indices.empty()) return;
    opaqueMesh_.vertices = mesh_.vertices;
    mesh_.indices.resize(kept);
    Commit();
    std::swap(mesh_, opaqueMesh_);
    opaque_ = true;
    Commit();
    opaque_ = false;
}

void SdlPainter::Line(Vec2 a, Vec2 b, float thickness, Color c) {
    KeepLayerIfAdded();
    Use(nullptr);
    tess_.Line(a, b, thickness, c);
    AfterShape();
}

void SdlPainter::ConvexPolygon(const Vec2* points, int count, Color c) {
    KeepLayerIfAdded();
    Use(nullptr);
    tess_.Polygon(points, count, c);
    AfterShape();
}

template <typename Draw>
int SdlPainter::Layout(std::string_view utf8, int bucket, bool bold, Draw draw) {
    int pen = 0;
    char32_t prev = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t cp = NextCodePoint(utf8, pos);
        if (cp < 0x20 || cp == 0x7F) continue;  // one line: control characters take no room
        const GlyphAtlas::Glyph* g = glyphs_->Find(cp, bucket, bold);
        if (!g) continue;
        int advance = g->advance;  // copied: a later Find may start the atlas over
        pen += glyphs_->Kerning(prev, cp, bucket, bold);
        draw(*g, pen);
        pen += advance;
        prev = cp;
    }
    return pen;
}

int SdlPainter::Measure(std::string_view utf8, int bucket, bool bold) {
    int pen = 0;
    char32_t prev = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t cp = NextCodePoint(utf8, pos);
        if (cp < 0x20 || cp == 0x7F) continue;  // as Layout
        int advance = glyphs_->Advance(cp, bucket, bold);
        if (advance < 0) continue;
        pen += glyphs_->Kerning(prev, cp, bucket, bold) + advance;
        prev = cp;
    }
    return pen;
}

Vec2 SdlPainter::MeasureText(std::string_view utf8, const TextStyle& style) {
    int bucket = GlyphAtlas::BucketFor(style.size * transform_.Scale());
    if (!(style.size > 0) || !std::isfinite(style.size)) return {};
    if (!Fonts() || bucket == 0) return NullPainter::ApproximateText(utf8, style);
    float k = style.size / static_cast<float>(bucket);
    return {Measure(utf8, bucket, style.bold) * k, glyphs_->LineHeight(bucket, style.bold) * k};
}

void SdlPainter::Text(std::string_view utf8, Vec2 anchor, const TextStyle& style, Color c) {
    KeepLayerIfAdded();
    if (!(style.size > 0) || !std::isfinite(style.size) || !std::isfinite(anchor.x) ||
        !std::isfinite(anchor.y) || !Fonts())
        return;
    int bucket = GlyphAtlas::BucketFor(style.size * transform_.Scale());
    if (bucket == 0) return;
    float k = style.size / static_cast<float>(bucket);  // caller units per bucket pixel
    float shift = 0;
    if (style.align != TextAlign::Left) {
        float width = Measure(utf8, bucket, style.bold) * k;
        shift = style.align == TextAlign::Center ? width / 2 : width;
    }
    Vec2 across{1, 0};
    // Keep glyphs upright on screen when the transform flips y.
    Vec2 down =
        transform_.a * transform_.d - transform_.b * transform_.c < 0 ? Vec2{0, -1} : Vec2{0, 1};
    Vec2 origin = anchor - across * shift;
    if (transform_.b == 0 && transform_.c == 0) {
        // Start the line on a whole pixel so glyphs are not smeared across two.
        Vec2 px = transform_.Apply(origin);
        origin = transform_.Inverse().Apply({std::round(px.x), std::round(px.y)});
    }
    Layout(utf8, bucket, style.bold, [&](const GlyphAtlas::Glyph& g, int pen) {
        if (g.width == 0) return;
        Use(glyphs_->PageTexture(g.page));
        Vec2 corner = origin + across * ((pen + g.left) * k) + down * (g.top * k);
        tess_.Quad(corner, across * (g.width * k), down * (g.height * k), g.u0, g.v0, g.u1, g.v1,
                   c);
    });
    AfterShape();
}

namespace {
// A picture is kept at the scale it is first drawn at and used again within the same eighth of
// an octave: an object that keeps its size is copied pixel for pixel, and one that grows or
// shrinks repaints its picture only now and then, drawn at most 9 % off its size meanwhile.
constexpr float kScaleStepsPerOctave = 8;
constexpr int kPicturePad = 2;  // transparent pixels round a picture, so filtering stays inside

}  // namespace

std::uint64_t SdlPainter::Mix(std::uint64_t key, std::int64_t v) {
    key ^= static_cast<std::uint64_t>(v) + 0x9E3779B97F4A7C15ull + (key << 6) + (key >> 2);
    return key;
}

void SdlPainter::AdditivePicture(std::uint64_t key, Rect bounds, Color tint,
                                 const PicturePainter& paint, bool upright) {
    // Tinted to nothing, it adds nothing: no pixels to fill. (The software renderer's copies
    // of pictures do not add up as its triangles do, so it keeps drawing them.)
    const Rgba8 k = Tessellator::ToRgba(tint);
    if (vertexBias_ == 0 && (k.a == 0 || (k.r == 0 && k.g == 0 && k.b == 0)))
        return SetBlend(BlendMode::Additive);
    if (!KeptPicture(key, bounds, tint, paint, upright, false))
        Painter::AdditivePicture(key, bounds, tint, paint);
}

void SdlPainter::Picture(std::uint64_t key, Rect bounds, Color tint, const PicturePainter& paint,
                         bool upright) {
    EndLayer();
    if (!KeptPicture(key, bounds, tint, paint, upright, true))
        return Painter::Picture(key, bounds, tint, paint);
    SetBlend(BlendMode::Alpha);
}

bool SdlPainter::KeptPicture(std::uint64_t key, Rect bounds, Color tint,
                             const PicturePainter& paint, bool upright, bool blended) {
    const Transform2D& t = transform_;
    float scale = t.Scale();
    if (painting_ || !(bounds.w > 0 && bounds.h > 0) || !(scale > 1e-4f) || !std::isfinite(scale))
        return false;
    // A renderer that cannot compose premultiplied texels draws blended pictures directly.
    if (blended && pictures_->Texture() && !Premultiplies()) return false;
    // An upright picture (drawn unturned), or one under a transform that only scales and
    // mirrors, lies on the screen as an upright rectangle, which the software renderer copies as
    // a block instead of sampling each pixel through a triangle. It is kept as the screen
    // shows it, mirrored or not.
    Vec2 origin = t.Apply({0, 0});
    const bool axial = upright || (t.b == 0 && t.c == 0);
    const Transform2D onScreen = upright ? Transform2D{scale, 0, 0, scale, origin.x, origin.y} : t;
    const int mirror = axial ? (onScreen.a < 0 ? 1 : 0) | (onScreen.d < 0 ? 2 : 0) : 0;
    auto step = static_cast<std::int64_t>(std::lround(kScaleStepsPerOctave * std::log2(scale)));
    std::uint64_t kept = Mix(Mix(Mix(key, step), mirror), blended);
    const PictureAtlas::Region* r = pictures_->Find(kept);
    if (!r) {
        r = PaintPicture(kept, bounds, scale, axial ? &onScreen : nullptr, paint, blended);
        if (!r) return false;
        // The atlas may have just been made: ask again now there is a texture to ask about.
        if (blended && !Premultiplies()) return false;
    }
    // Added straight over the kept backdrop, it may be kept with it (EndLayer).
    const bool intoLayer = layer_.recording && !blended;
    if (!intoLayer) EndLayer();
    SetBlend(blended ? BlendMode::Alpha : BlendMode::Additive);
    Use(pictures_->Texture(), blended);
    if (blended) tint = {tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a};
    // Only the part the picture inks is drawn, a pixel wider for its feathered edge and the
    // filtering: its padding and rounding cost fill and show nothing.
    const float k = 1.0f / PictureAtlas::kSide;
    const float kv = 1.0f / static_cast<float>(pictures_->Height());
    const Rect& l = r->local;
    if (!axial) {
        const float margin = 1.0f / scale;
        Span sx = Trim(l.x, l.w, r->w, bounds.x - margin, bounds.x + bounds.w + margin);
        Span sy = Trim(l.y, l.h, r->h, bounds.y - margin, bounds.y + bounds.h + margin);
        tess_.Quad({sx.at, sy.at}, {sx.size, 0}, {0, sy.size}, (r->x + sx.first) * k,
                   (r->y + sy.first) * kv, (r->x + sx.last) * k, (r->y + sy.last) * kv, tint);
        Emitted(intoLayer, kept);
        return true;
    }
    // Where the rectangle and the ink lie on the screen, in pixels.
    Vec2 p = onScreen.Apply({l.x, l.y}), q = onScreen.Apply({l.x + l.w, l.y + l.h});
    float x = std::min(p.x, q.x), y = std::min(p.y, q.y);
    float w = std::fabs(q.x - p.x), h = std::fabs(q.y - p.y);
    Vec2 a = onScreen.Apply({bounds.x, bounds.y}),
         b = onScreen.Apply({bounds.x + bounds.w, bounds.y + bounds.h});
    Span sx = Trim(x, w, r->w, std::min(a.x, b.x) - 1, std::max(a.x, b.x) + 1);
    Span sy = Trim(y, h, r->h, std::min(a.y, b.y) - 1, std::max(a.y, b.y) + 1);
    Transform2D toPixels = Transform2D::Identity();
    if (vertexBias_ != 0 && std::fabs(w - static_cast<float>(r->w)) < 0.01f &&
        std::fabs(h - static_cast<float>(r->h)) < 0.01f) {
        // Kept at this very scale: on whole pixels (given as they are, with no bias, since the
        // software renderer truncates towards zero) it is a plain copy, with no stretching.
        sx.at = std::round(x) + static_cast<float>(sx.first);
        sy.at = std::round(y) + static_cast<float>(sy.first);
        sx.size = static_cast<float>(sx.last - sx.first);
        sy.size = static_cast<float>(sy.last - sy.first);
        toPixels = Transform2D::Translate(-vertexBias_, -vertexBias_);
    }
    const Transform2D saved = t;
    SetTransform(toPixels);
    tess_.Quad({sx.at, sy.at}, {sx.size, 0}, {0, sy.size}, (r->x + sx.first) * k,
               (r->y + sy.first) * kv, (r->x + sx.last) * k, (r->y + sy.last) * kv, tint);
    SetTransform(saved);
    Emitted(intoLayer, kept);
    return true;
}

void SdlPainter::Emitted(bool intoLayer, std::uint64_t kept) {
    // One that does not fit the layer is batched as any other: it is added, so it may still
    // come after the layer.
    if (intoLayer && layer_.recording && TakeIntoLayer(kept)) return;
    AfterShape();
}

SdlPainter::Span SdlPainter::Trim(float at, float size, int texels, float from, float to) {
    const float perTexel = size / static_cast<float>(texels);
    int first = std::clamp(static_cast<int>(std::floor((from - at) / perTexel)), 0, texels);
    int last = std::clamp(static_cast<int>(std::ceil((to - at) / perTexel)), first, texels);
    return {at + static_cast<float>(first) * perTexel, static_cast<float>(last - first) * perTexel,
            first, last};
}

const PictureAtlas::Region* SdlPainter::PaintPicture(std::uint64_t key, Rect bounds, float scale,
                                                     const Transform2D* onScreen,
                                                     const PicturePainter& paint, bool blended) {
    // The region's size in pixels, and the caller-unit rectangle it covers.
    int w = static_cast<int>(std::ceil(bounds.w * scale)) + 2 * kPicturePad;
    int h = static_cast<int>(std::ceil(bounds.h * scale)) + 2 * kPicturePad;
    float pad = kPicturePad / scale;
    Rect local{bounds.x - pad, bounds.y - pad, w / scale, h / scale};
    Vec2 shift;  // pixels the screen transform is moved by to paint into the region
    if (onScreen) {
        // Laid out on whole screen pixels, so that the region holds just what drawing directly
        // would give there.
        const Transform2D& m = *onScreen;
        Vec2 p = m.Apply({bounds.x, bounds.y}),
             q = m.Apply({bounds.x + bounds.w, bounds.y + bounds.h});
        float x0 = std::floor(std::min(p.x, q.x)) - kPicturePad;
        float y0 = std::floor(std::min(p.y, q.y)) - kPicturePad;
        float x1 = std::ceil(std::max(p.x, q.x)) + kPicturePad;
        float y1 = std::ceil(std::max(p.y, q.y)) + kPicturePad;
        w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
        float lx0 = (x0 - m.tx) / m.a, lx1 = (x1 - m.tx) / m.a;
        float ly0 = (y0 - m.ty) / m.d, ly1 = (y1 - m.ty) / m.d;
        local = {std::min(lx0, lx1), std::min(ly0, ly1), std::fabs(lx1 - lx0),
                 std::fabs(ly1 - ly0)};
        shift = {-x0, -y0};
    }
    const PictureAtlas::Region* r = pictures_->Place(key, w, h, local);
    if (!r && w <= PictureAtlas::kMaxPicture && h <= PictureAtlas::kMaxPicture &&
        pictures_->Texture() && !picturesClearedThisFrame_) {
        // Full: start over, at most once a frame, so a scene with more pictures than room
        // draws the rest directly instead of repainting the atlas again and again.
        Flush();
        pictures_->Clear();
        picturesClearedThisFrame_ = true;
        r = pictures_->Place(key, w, h, local);
    }
    if (!r) return nullptr;
    Flush();
    const Transform2D savedTransform = transform_;
    const BlendMode savedBlend = blend_;
    SDL_Texture* savedTarget = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, pictures_->Texture());
    // Opaque black adds nothing when the picture is drawn additively, and keeps the alpha at
    // full while the painting adds its colours. A blended picture starts clear: drawn over
    // it, shapes leave colours premultiplied by the coverage they build up, and additive
    // parts colour with no coverage, which is how the picture is composed later.
    SDL_Rect area{r->x, r->y, r->w, r->h};
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, blended ? 0 : 255);
    SDL_RenderFillRect(renderer_, &area);
    tess_.SetCull({static_cast<float>(r->x), static_cast<float>(r->y), static_cast<float>(r->w),
                   static_cast<float>(r->h)});
    const Transform2D toRegion = Transform2D::Translate(shift.x + static_cast<float>(r->x),
                                                        shift.y + static_cast<float>(r->y));
    SetTransform(onScreen ? onScreen->Then(toRegion)
                          : Transform2D::Translate(-r->local.x, -r->local.y)
                                .Then(Transform2D::ScaleBy(scale, scale))
                                .Then(toRegion));
    blend_ = blended ? BlendMode::Alpha : BlendMode::Additive;
    painting_ = true;
    tess_.SetTolerance(paintTolerance_);
    paint(*this, Color{1, 1, 1, 1});
    Flush();
    tess_.SetTolerance(kDirectTolerancePx);
    painting_ = false;
    ++stats_.picturesPainted;
    blend_ = savedBlend;
    SetTransform(savedTransform);
    RestoreTarget(savedTarget);
    return r;
}

void SdlPainter::RestoreTarget(SDL_Texture* target) {
    SDL_SetRenderTarget(renderer_, target);
    Rect clip = clip_;
    clip_ = {1e9f, 1e9f, 1, 1};  // forces SetClip to apply it again
    SetClip(clip);
}

void SdlPainter::DropPictures() {
    Flush();
    pictures_->Clear();
    backdrop_.kept = backdrop_.asked = 0;
    layer_.kept.clear();
    layer_.ages.clear();
}

void SdlPainter::Present() {
    Flush();
    SDL_RenderPresent(renderer_);
}

}  // namespace gb

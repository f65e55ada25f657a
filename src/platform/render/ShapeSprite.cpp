#include "platform/render/ShapeSprite.h"

#include <algorithm>
#include <cmath>

#include "platform/render/LocalDrawScope.h"

namespace gb {
namespace {

// Each layer costs a copy of the shape's triangles, which the software renderer pays for, so a
// halo gets one layer per this many pixels of width, within the limits below.
constexpr float kPixelsPerGlowLayer = 8;
constexpr int kMaxGlowLayers = 3;
constexpr float kMinGlowPx = 1;

Color Tint(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

VectorShape& ShapeSprite::Add(const VectorShape& shape) {
    shapes.push_back(shape);
    return shapes.back();
}

Rect ShapeSprite::LocalBounds() const {
    if (shapes.empty()) return {};
    Rect r = shapes.front().Bounds();
    for (const VectorShape& s : shapes) r = r.Joined(s.Bounds());
    return r;
}

Rect ShapeSprite::WorldBounds() const {
    Rect local = LocalBounds();
    Transform2D m = LocalDrawScope::ToWorld(*object());
    Vec2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.w, local.y}),
                       m.Apply({local.x, local.y + local.h}),
                       m.Apply({local.x + local.w, local.y + local.h})};
    Rect r{corners[0].x, corners[0].y, 0, 0};
    for (Vec2 p : corners) r = r.Joined({p.x, p.y, 0, 0});
    return r;
}

void ShapeSprite::DrawGlows(Painter& painter, Color tint) const {
    // A halo under a pixel wide is not worth its triangles.
    float pixelsPerUnit = std::max(painter.GetTransform().Scale(), 1e-6f);
    float minGlow = kMinGlowPx / pixelsPerUnit;
    // Layers are counted at the scale rounded to an eighth of an octave, so that a halo keeps
    // its layers while its size changes a little (and whatever scale a painter keeps it at).
    float layerScale = std::exp2(std::round(8 * std::log2(pixelsPerUnit)) / 8);
    painter.SetBlend(BlendMode::Additive);
    for (const VectorShape& s : shapes) {
        if (!(s.glow >= minGlow)) continue;
        // Equal faint layers, each wider: where they overlap the halo is brightest, so it fades
        // roughly linearly out to the glow width.
        Color c = Tint(s.color, tint);
        int layers = std::clamp(static_cast<int>(s.glow * layerScale / kPixelsPerGlowLayer) + 1, 1,
                                kMaxGlowLayers);
        c.a *= s.glowAlpha / static_cast<float>(layers);
        for (int k = layers; k >= 1; --k)
            s.Draw(painter, c, s.glow * static_cast<float>(k) / static_cast<float>(layers));
    }
}

void ShapeSprite::Draw(Painter& painter) {
    if (shapes.empty()) return;
    LocalDrawScope scope(painter, *object());
    bool glows =
        std::any_of(shapes.begin(), shapes.end(), [](const VectorShape& s) { return s.glow > 0; });
    // Additive pictures add up the same whatever lies beneath, so a painter can keep them as
    // pictures: the whole look of an additive sprite, the halos of any other.
    if (blend == BlendMode::Additive) {
        painter.AdditivePicture(
            Key(true), LocalBounds(), color,
            [this](Painter& p, Color tint) {
                DrawGlows(p, tint);
                for (const VectorShape& s : shapes) s.Draw(p, Tint(s.color, tint));
            },
            Upright(false));
        return;
    }
    // Drawn first on the bare background (the arena), the whole look can be kept too; else it
    // is kept as a picture laid over what lies beneath (a ball).
    Rect bounds = LocalBounds();
    auto paint = [this, glows, bounds](Painter& p, Color tint) {
        if (glows)
            p.AdditivePicture(
                Key(false), bounds, tint, [this](Painter& q, Color t) { DrawGlows(q, t); },
                Upright(true));
        p.SetBlend(blend);
        for (const VectorShape& s : shapes) s.Draw(p, Tint(s.color, tint));
    };
    painter.BackdropPicture(Key(true), bounds, color,
                            [this, bounds, paint](Painter& p, Color tint) {
                                p.Picture(Key(true), bounds, tint, paint, Upright(false));
                            });
}

bool ShapeSprite::Upright(bool halos) const {
    return std::all_of(shapes.begin(), shapes.end(), [halos](const VectorShape& s) {
        if (halos && !(s.glow > 0)) return true;
        bool round = s.kind == ShapeKind::Circle || s.kind == ShapeKind::Annulus ||
                     (s.kind == ShapeKind::Arc && s.endDeg - s.startDeg >= 360);
        return round && s.center == Vec2{};
    });
}

std::uint64_t ShapeSprite::Key(bool whole) const {
    std::uint64_t h = whole ? 0x51ed27a4c3b1d2e5ull : 0x2f6b3c8d91a4e7f1ull;
    for (const VectorShape& s : shapes) h = s.Hash(h);
    return h;
}

}  // namespace gb

#pragma once
// The drawing interface every visual in the game goes through. Backends: an SDL renderer
// (window or offscreen software surface) and a null painter that draws nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace gb {

enum class BlendMode { Alpha, Additive };

enum class TextAlign { Left, Center, Right };

/// A 2D affine transform p' = (a*x + c*y + tx, b*x + d*y + ty), mapping the caller's
/// coordinates to window pixels (x right, y down).
struct Transform2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// Pixels per caller unit (the transforms used are similarities, so one scale suffices).
    float Scale() const { return std::sqrt(std::fabs(a * d - b * c)); }
    /// This transform followed by `outer` (outer.Apply(Apply(p))).
    Transform2D Then(const Transform2D& outer) const;
    /// The inverse mapping; a singular transform gives the identity.
    Transform2D Inverse() const;
    static Transform2D Identity() { return {}; }
    static Transform2D Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Transform2D ScaleBy(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Counter-clockwise rotation about the origin, as Vec2::Rotated.
    static Transform2D Rotate(float degrees);
};

struct TextStyle {
    float size = 32;  // font size (em height) in caller units; a line box is ~1.16 x size tall
    TextAlign align = TextAlign::Left;
    bool bold = false;
};

class Painter;
/// Paints a picture in the caller's units, its colours multiplied by `tint`.
using PicturePainter = std::function<void(Painter&, Color tint)>;

/// Immediate-mode vector drawing with anti-aliased (feathered) edges. All shapes are given in
/// the coordinates of the current transform; feathering is about one window pixel wide
/// whatever the transform's scale. A shape with a non-finite or non-positive size (radius,
/// thickness, width) draws nothing.
class Painter {
public:
    virtual ~Painter() = default;

    virtual int Width() const = 0;   ///< target width in pixels
    virtual int Height() const = 0;  ///< target height in pixels

    virtual void SetTransform(const Transform2D& t) = 0;
    virtual const Transform2D& GetTransform() const = 0;
    virtual void SetBlend(BlendMode mode) = 0;
    /// Limits drawing to a window-pixel rectangle; an empty rectangle removes the limit.
    /// Clear ignores the limit.
    virtual void SetClip(Rect pixels) = 0;

    virtual void Clear(Color c) = 0;
    virtual void FillCircle(Vec2 center, float radius, Color c) = 0;
    /// Ring between two radii (given in either order; an inner radius of 0 is a disc).
    virtual void Annulus(Vec2 center, float innerRadius, float outerRadius, Color c) = 0;
    /// Stroke of `thickness` along the circle of `radius`, counter-clockwise from startDeg to
    /// endDeg (degrees, 0 = +x in caller coordinates), with round caps. A sweep of 360 or more
    /// is a full ring; endDeg below startDeg wraps round (350 -> 10 sweeps 20 degrees).
    virtual void Arc(Vec2 center, float radius, float thickness, float startDeg, float endDeg,
                     Color c) = 0;
    /// Rectangle given by its corner with the smallest coordinates and its size.
    virtual void RoundedRect(Rect r, float cornerRadius, Color c) = 0;
    /// Straight stroke from a to b with square (butt) ends.
    virtual void Line(Vec2 a, Vec2 b, float thickness, Color c) = 0;
    /// Filled polygon, convex or star-shaped (every edge seen from the vertices' centroid), as
    /// one shape: no seams inside it.
    virtual void ConvexPolygon(const Vec2* points, int count, Color c) = 0;

    /// Draws one line of UTF-8 text with its line box top-left/centre/right at `anchor`
    /// (the anchor is the top of the line box, aligned horizontally by style.align). Text is
    /// never mirrored: under a transform that flips y (the world camera) the line box still
    /// extends down the screen from the anchor.
    virtual void Text(std::string_view utf8, Vec2 anchor, const TextStyle& style, Color c) = 0;
    /// Width and height of one line of text in caller units.
    virtual Vec2 MeasureText(std::string_view utf8, const TextStyle& style) = 0;

    /// Draws what `paint` paints inside caller-unit `bounds`, blended additively, tinted by
    /// `tint` (its colours multiplied by tint's, its brightness by tint's alpha). A painter may
    /// keep what was painted for `key` at about the current scale and draw that again instead
    /// of calling `paint`, so one key must always paint the same. An `upright` picture looks
    /// the same turned or mirrored about the caller's origin (a ring), so it may be drawn
    /// unturned. Leaves the blend additive.
    virtual void AdditivePicture(std::uint64_t key, Rect bounds, Color tint,
                                 const PicturePainter& paint, bool upright = false) {
        (void)key, (void)bounds, (void)upright;
        SetBlend(BlendMode::Additive);
        paint(*this, tint);
    }

    /// Draws what `paint` paints inside caller-unit `bounds`, in whatever blends it sets, laid
    /// over what lies beneath as one picture, its colours multiplied by `tint`. A painter may
    /// keep it as AdditivePicture does, so one key must always paint the same; kept whole, it
    /// fades as one when tint's alpha falls (its overlapping parts do not show through each
    /// other). `upright` as for AdditivePicture. Leaves the blend alpha.
    virtual void Picture(std::uint64_t key, Rect bounds, Color tint, const PicturePainter& paint,
                         bool upright = false) {
        (void)key, (void)bounds, (void)upright;
        paint(*this, tint);
        SetBlend(BlendMode::Alpha);
    }

    /// Draws what `paint` paints inside caller-unit `bounds`, in whatever blends it sets, its
    /// colours multiplied by `tint`. Where nothing has been drawn since Clear, a painter may
    /// keep the picture as it looks on the cleared background and copy it again while `key`,
    /// the transform and the background stay the same, so one key must always paint the same.
    /// Leaves the blend alpha.
    virtual void BackdropPicture(std::uint64_t key, Rect bounds, Color tint,
                                 const PicturePainter& paint) {
        (void)key, (void)bounds;
        paint(*this, tint);
        SetBlend(BlendMode::Alpha);
    }

    /// Shows what has been drawn (window targets); offscreen targets ignore it.
    virtual void Present() = 0;
};

}  // namespace gb

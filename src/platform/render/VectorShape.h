#pragma once
// One vector shape of a ShapeSprite, in its object's local units, with an optional soft glow.

#include <cstdint>

#include "platform/render/Painter.h"

namespace gb {

enum class ShapeKind : uint8_t { Circle, Annulus, Arc, RoundedRect, Line, Polygon };

struct VectorShape {
    ShapeKind kind = ShapeKind::Circle;
    Vec2 center;                       ///< every kind but Line
    float radius = 1;                  ///< circle; annulus outer; arc centre line; polygon corners
    float innerRadius = 0;             ///< annulus
    float thickness = 1;               ///< arc, line
    float startDeg = 0, endDeg = 360;  ///< arc, counter-clockwise, round caps
    Vec2 size{1, 1};                   ///< rounded rect, centred on `center`
    float cornerRadius = 0;            ///< rounded rect
    Vec2 from, to;                     ///< line
    int sides = 6;                     ///< polygon, 3..64
    float rotation = 0;                ///< polygon, degrees: 0 puts a corner on +x
    Color color;                       ///< multiplied by the sprite's colour
    /// Width of the halo round the shape in local units (0: none), drawn as a few additive,
    /// wider, fainter copies so the shape glows like neon on the dark background.
    float glow = 0;
    float glowAlpha = 0.45f;  ///< the halo's brightness next to the shape, of the shape's alpha

    static VectorShape Circle(float radius, Color c = {}, Vec2 center = {});
    static VectorShape Annulus(float inner, float outer, Color c = {}, Vec2 center = {});
    static VectorShape Arc(float radius, float thickness, float startDeg, float endDeg,
                           Color c = {}, Vec2 center = {});
    static VectorShape RoundedRect(Vec2 size, float cornerRadius, Color c = {}, Vec2 center = {});
    static VectorShape Line(Vec2 from, Vec2 to, float thickness, Color c = {});
    static VectorShape Polygon(int sides, float radius, Color c = {}, float rotationDeg = 0,
                               Vec2 center = {});
    /// This shape with a halo of `width` local units.
    VectorShape WithGlow(float width, float alpha = 0.45f) const;

    /// Local bounds of everything drawn, the glow included.
    Rect Bounds() const;
    /// `seed` combined with every field of the shape.
    std::uint64_t Hash(std::uint64_t seed) const;
    /// Draws the shape grown by `grow` local units on each side, in colour `c`.
    void Draw(Painter& painter, Color c, float grow = 0) const;
};

}  // namespace gb

/*
 * Builds vector shapes, measures and hashes them, and turns them into painter calls. The factories
 * start from Circle and overwrite the kind and the fields that kind uses, so the rest keep their
 * defaults. Bounds, Hash and Draw read the finished value without changing it. Bounds and Draw
 * each switch on the kind, so a new kind needs a case in both, while Hash mixes the same list of
 * fields whatever the kind.
 */
#include "platform/render/VectorShape.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gb {

VectorShape VectorShape::Circle(float radius, Color c, Vec2 center) {
    VectorShape s;
    s.kind = ShapeKind::Circle;
    s.radius = radius;
    s.color = c;
    s.center = center;
    return s;
}

// The two radii may come in either order: the larger becomes `radius` and the smaller the hole, so
// Annulus(5, 3) equals Annulus(3, 5).
VectorShape VectorShape::Annulus(float inner, float outer, Color c, Vec2 center) {
    VectorShape s = Circle(std::max(inner, outer), c, center);
    s.kind = ShapeKind::Annulus;
    s.innerRadius = std::min(inner, outer);
    return s;
}

VectorShape VectorShape::Arc(float radius, float thickness, float startDeg, float endDeg, Color c,
                             Vec2 center) {
    VectorShape s = Circle(radius, c, center);
    s.kind = ShapeKind::Arc;
    s.thickness = thickness;
    s.startDeg = startDeg;
    s.endDeg = endDeg;
    return s;
}

VectorShape VectorShape::RoundedRect(Vec2 size, float cornerRadius, Color c, Vec2 center) {
    VectorShape s = Circle(0, c, center);
    s.kind = ShapeKind::RoundedRect;
    s.size = size;
    s.cornerRadius = cornerRadius;
    return s;
}

// The center stays at its default because a line is placed by its two ends alone.
VectorShape VectorShape::Line(Vec2 from, Vec2 to, float thickness, Color c) {
    VectorShape s = Circle(0, c);
    s.kind = ShapeKind::Line;
    s.from = from;
    s.to = to;
    s.thickness = thickness;
    return s;
}

VectorShape VectorShape::Polygon(int sides, float radius, Color c, float rotationDeg, Vec2 center) {
    VectorShape s = Circle(radius, c, center);
    s.kind = ShapeKind::Polygon;
    s.sides = sides;
    s.rotation = rotationDeg;
    return s;
}

VectorShape VectorShape::WithGlow(float width, float alpha) const {
    VectorShape s = *this;
    s.glow = width;
    s.glowAlpha = alpha;
    return s;
}

Rect VectorShape::Bounds() const {
    // A negative glow counts as none, so it cannot shrink the bounds.
    float g = std::max(0.0f, glow);
    float reach = radius + g;
    switch (kind) {
        case ShapeKind::Circle:
        case ShapeKind::Annulus:
        case ShapeKind::Polygon:
            break;
        case ShapeKind::Arc: {
            float sweep = endDeg - startDeg;
            // Brings an end below the start round to a positive sweep. From 350 to 10 the
            // difference is -340, which becomes 20 degrees across the +x axis; exactly -360
            // becomes a full circle.
            if (sweep < 0) sweep = std::fmod(sweep, 360.0f) + 360;
            // Written as a negation so that a NaN sweep also takes the full-circle bounds and
            // never reaches the axis loop.
            if (!(sweep < 360)) {
                reach = radius + thickness / 2 + g;
                break;
            }
            // The two ends and every axis the sweep crosses, widened by the stroke and halo.
            float r = thickness / 2 + g;
            Vec2 a = center + Vec2{radius, 0}.Rotated(startDeg);
            float x0 = a.x, x1 = a.x, y0 = a.y, y1 = a.y;
            auto take = [&](float deg) {
                Vec2 p = center + Vec2{radius, 0}.Rotated(deg);
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            };
            take(startDeg + sweep);
            // Starts at the first multiple of 90 at or after the start. An arc from 30 to 130
            // visits 90, where it reaches farthest along y, beyond both of its ends.
            for (float axis = std::ceil(startDeg / 90) * 90; axis < startDeg + sweep; axis += 90)
                take(axis);
            return {x0 - r, y0 - r, x1 - x0 + 2 * r, y1 - y0 + 2 * r};
        }
        case ShapeKind::RoundedRect:
            return {center.x - size.x / 2 - g, center.y - size.y / 2 - g, size.x + 2 * g,
                    size.y + 2 * g};
        case ShapeKind::Line: {
            float r = thickness / 2 + g;
            float x0 = std::min(from.x, to.x), y0 = std::min(from.y, to.y);
            return {x0 - r, y0 - r, std::fabs(to.x - from.x) + 2 * r,
                    std::fabs(to.y - from.y) + 2 * r};
        }
    }
    // Reached by the kinds that fit in a circle round the center, and by arcs that go all the way
    // round.
    return {center.x - reach, center.y - reach, 2 * reach, 2 * reach};
}

// Mixes in a fixed order, so equal values in different fields still count differently. A new field
// that changes the picture must join the list, or shapes that differ only there will hash alike.
std::uint64_t VectorShape::Hash(std::uint64_t seed) const {
    auto mix = [&seed](std::uint64_t v) {
        seed = (seed ^ v) * 0x100000001b3ull;
        seed ^= seed >> 29;
    };
    // Takes the float's bit pattern, not its rounded value, so the smallest change counts. It also
    // makes 0 and -0 differ.
    auto bits = [](float f) {
        std::uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return std::uint64_t{u};
    };
    mix(static_cast<std::uint64_t>(kind));
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(sides)));
    for (float f : {center.x, center.y, radius, innerRadius, thickness, startDeg, endDeg, size.x,
                    size.y, cornerRadius, from.x, from.y, to.x, to.y, rotation, color.r, color.g,
                    color.b, color.a, glow, glowAlpha})
        mix(bits(f));
    return seed;
}

// Uses `c` in place of the shape's own colour, which the caller must combine beforehand. Widths
// and sizes gain twice `grow`, once for each side, while radii gain it once.
void VectorShape::Draw(Painter& painter, Color c, float grow) const {
    switch (kind) {
        case ShapeKind::Circle:
            painter.FillCircle(center, radius + grow, c);
            break;
        case ShapeKind::Annulus:
            // The hole narrows as the ring grows and stops at zero, since a negative radius would
            // mean nothing.
            painter.Annulus(center, std::max(0.0f, innerRadius - grow), radius + grow, c);
            break;
        case ShapeKind::Arc:
            painter.Arc(center, radius, thickness + 2 * grow, startDeg, endDeg, c);
            break;
        case ShapeKind::RoundedRect:
            painter.RoundedRect({center.x - size.x / 2 - grow, center.y - size.y / 2 - grow,
                                 size.x + 2 * grow, size.y + 2 * grow},
                                cornerRadius + grow, c);
            break;
        case ShapeKind::Line:
            painter.Line(from, to, thickness + 2 * grow, c);
            break;
        case ShapeKind::Polygon: {
            constexpr int kMaxSides = 64;
            // Below three corners there is no area, and above 64 the fixed array of points would
            // overflow.
            int n = std::clamp(sides, 3, kMaxSides);
            if (!(radius > 0) || !std::isfinite(radius)) return;
            // Corners pushed out so that the edges, not the corners, move out by `grow`.
            float r = radius + grow / std::cos(kPi / static_cast<float>(n));
            // An edge's middle lies at r * cos(pi / n) from the center. For a hexagon that cosine
            // is about 0.866, so growing by 2 moves the corners out by about 2.31.
            Vec2 points[kMaxSides];
            for (int i = 0; i < n; ++i)
                points[i] = center + Vec2{r, 0}.Rotated(rotation + 360.0f * static_cast<float>(i) /
                                                                       static_cast<float>(n));
            painter.ConvexPolygon(points, n, c);
            break;
        }
    }
}

}  // namespace gb

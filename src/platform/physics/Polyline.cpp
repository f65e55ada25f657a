/*
 * Turns raw point lists into input that Box2D accepts. CleanPolyline serves chains and loops and
 * ConvexHull serves polygons; both empty `out` first and stop with a reason at the first
 * non-finite point. After a failure CleanPolyline may leave some points in `out`, while ConvexHull
 * leaves it empty. SignedArea2 gives ConvexHull its area test.
 */
#include "platform/physics/Polyline.h"

#include <algorithm>
#include <cmath>

namespace gb {
namespace {

constexpr int kMaxPolygonPoints = 8;  // Box2D's b2_maxPolygonVertices
// Box2D asserts a polygon area above float epsilon in m²; keep well clear of it.
constexpr float kMinPolygonArea = 0.01f;

void SetError(std::string* error, const char* text) {
    if (error) *error = text;
}

bool Finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool Near(Vec2 a, Vec2 b) {
    return (a - b).LengthSquared() < kMinPointSpacing * kMinPointSpacing;
}

}  // namespace

bool CleanPolyline(std::span<const Vec2> in, bool loop, std::vector<Vec2>* out,
                   std::string* error) {
    out->clear();
    for (Vec2 p : in) {
        if (!Finite(p)) {
            SetError(error, "polyline point is not a finite number");
            return false;
        }
        // Compared with the last kept point, not the last one read, so small steps add up: of x =
        // 0, 0.06, 0.12 the middle one is dropped and 0.12 is kept.
        if (out->empty() || !Near(out->back(), p)) out->push_back(p);
    }
    if (loop) {
        while (out->size() > 1 && Near(out->back(), out->front())) out->pop_back();
    }
    size_t need = loop ? 3 : 2;
    if (out->size() < need) {
        SetError(error, loop ? "loop needs at least 3 distinct points"
                             : "chain needs at least 2 distinct points");
        return false;
    }
    return true;
}

float SignedArea2(std::span<const Vec2> points) {
    float sum = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // The modulo closes the ring from the last point to the first. The unit square (0,0),
        // (1,0), (1,1), (0,1) sums 0 + 1 + 1 + 0 = 2.
        sum += Vec2::Cross(points[i], points[(i + 1) % points.size()]);
    }
    return sum;
}

bool ConvexHull(std::span<const Vec2> in, std::vector<Vec2>* out, std::string* error) {
    out->clear();
    if (in.size() < 3 || in.size() > kMaxPolygonPoints) {
        SetError(error, "polygon needs 3 to 8 points");
        return false;
    }
    std::vector<Vec2> pts;
    for (Vec2 p : in) {
        if (!Finite(p)) {
            SetError(error, "polygon point is not a finite number");
            return false;
        }
        if (std::none_of(pts.begin(), pts.end(), [&](Vec2 q) { return Near(p, q); })) {
            pts.push_back(p);
        }
    }
    // The chain needs the points from left to right, with ties in x ordered by y.
    std::sort(pts.begin(), pts.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Andrew's monotone chain; collinear points are left out.
    std::vector<Vec2> hull(2 * pts.size());
    size_t k = 0;
    auto turn = [&](Vec2 p) { return Vec2::Cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]); };
    for (Vec2 p : pts) {
        while (k >= 2 && turn(p) <= 0) --k;
        hull[k++] = p;
    }
    // The way back builds the upper side; `lower` stops its pops from eating into the finished
    // lower side.
    for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The walk ends on the point it started from, so the last entry is a repeat.
    hull.resize(k > 0 ? k - 1 : 0);
    // Both sides are doubled areas: (0,0), (0.12,0), (0,0.12) gives 0.0144, under 0.02, and is
    // refused.
    if (hull.size() < 3 || SignedArea2(hull) < 2 * kMinPolygonArea) {
        SetError(error, "polygon has no area");
        return false;
    }
    *out = std::move(hull);
    return true;
}

}  // namespace gb

// Feathered tessellation of circles, rings, arcs, rounded rectangles, lines and polygons.

#include "platform/render/Tessellator.h"

#include <algorithm>
#include <cmath>

namespace gb {
namespace {

constexpr float kTwoPi = 2 * kPi;

bool Finite(float v) {
    return std::isfinite(v);
}
bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(Clamp(v, 0, 1) * 255.0f + 0.5f);
}

}  // namespace

// The negated comparison also catches a NaN scale, so the divisions by scale_ here and in the
// shape methods always have a positive finite divisor. The feather is kept in caller units: at 2
// pixels per unit its half is 0.25 units.
void Tessellator::SetTransform(const Transform2D& t) {
    t_ = t;
    scale_ = t.Scale();
    if (!(scale_ > 1e-6f) || !Finite(scale_)) scale_ = 1e-6f;
    halfFeather_ = 0.5f * kFeatherPx / scale_;
}

// Coverage multiplies alpha only; red, green and blue are not premultiplied.
Rgba8 Tessellator::ToRgba(Color c, float coverage) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a * coverage)};
}

int Tessellator::Segments(float radiusPx, float sweepRadians, float tolerancePx) {
    float sweep = std::fabs(sweepRadians);
    if (!(sweep > 0)) return 1;
    // A chord spanning angle s strays from its circle by r * (1 - cos(s / 2)), and this solves
    // that for s at the allowed gap. With radius 100 and tolerance 0.2 the step is about 0.1265
    // rad, so a full turn takes 50 segments. When the radius is within the tolerance the formula
    // no longer helps, so quarter turns are used and the minimum below decides.
    float step = radiusPx > tolerancePx ? 2 * std::acos(1 - tolerancePx / radiusPx) : kPi / 2;
    // At least eight segments per full turn, in proportion for a part: two for a quarter. The
    // small slack stops float error from lifting an exact 2 to 3.
    int minimum = std::max(1, static_cast<int>(std::ceil(8 * sweep / kTwoPi - 1e-4f)));
    int n = static_cast<int>(std::ceil(sweep / step));
    return std::clamp(n, minimum, 512);
}

// Must run before a shape's first Emit. Alpha is also kept as a float so that Emit can multiply in
// the vertex's own alpha before rounding to a byte, which rounds once instead of twice.
void Tessellator::Begin(Color c) {
    color_ = ToRgba(c);
    alpha_ = Clamp(c.a, 0, 1);
}

// Takes a position already in pixels and returns the new vertex's index for use in Tri. Texture
// coordinates start at zero; Quad overwrites them.
int Tessellator::Emit(Vec2 px, float alpha) {
    out_->vertices.push_back({px.x, px.y, color_, 0, 0});
    out_->vertices.back().color.a = ToByte(alpha_ * alpha);
    return static_cast<int>(out_->vertices.size()) - 1;
}

void Tessellator::Tri(int i, int j, int k) {
    out_->indices.push_back(i);
    out_->indices.push_back(j);
    out_->indices.push_back(k);
}

// The centre is in pixels but the radius in caller units. The sums of absolute matrix entries
// bound how far a circle can reach along each axis under rotation or skew, so the test may keep a
// shape that misses but does not drop one that shows.
bool Tessellator::Culled(Vec2 centerPx, float radius) const {
    if (!(cull_.w > 0 && cull_.h > 0)) return false;
    float ex = radius * (std::fabs(t_.a) + std::fabs(t_.c)) + 1;
    float ey = radius * (std::fabs(t_.b) + std::fabs(t_.d)) + 1;
    return centerPx.x + ex < cull_.x || centerPx.x - ex > cull_.x + cull_.w ||
           centerPx.y + ey < cull_.y || centerPx.y - ey > cull_.y + cull_.h;
}

bool Tessellator::CulledPx(const std::vector<Vec2>& px) const {
    if (!(cull_.w > 0 && cull_.h > 0) || px.empty()) return false;
    float x0 = px[0].x, x1 = px[0].x, y0 = px[0].y, y1 = px[0].y;
    for (Vec2 p : px) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return x1 + 1 < cull_.x || x0 - 1 > cull_.x + cull_.w || y1 + 1 < cull_.y ||
           y0 - 1 > cull_.y + cull_.h;
}

void Tessellator::Directions(float startRad, float sweepRad, int segments, bool closed) {
    // A closed sweep leaves out its end point, which would repeat the first; an open one needs it,
    // so it has one more direction than segments.
    int count = closed ? segments : segments + 1;
    dirs_.resize(count);
    for (int k = 0; k < count; ++k) {
        float th = startRad + sweepRad * static_cast<float>(k) / static_cast<float>(segments);
        float cs = std::cos(th), sn = std::sin(th);
        // Only the linear part of the transform is applied. Multiplying by a radius in caller
        // units therefore gives a pixel offset, to be added to a centre that is already
        // transformed.
        dirs_[k] = {t_.a * cs + t_.c * sn, t_.b * cs + t_.d * sn};
    }
}

// Directions must have filled dirs_ first. Vertices are laid out ring by ring, so ring i starts at
// the returned index plus i * m, and callers rely on this to fill the innermost ring.
int Tessellator::Rings(Vec2 center, const float* radii, const float* alphas, int count,
                       bool closed) {
    int m = static_cast<int>(dirs_.size());
    int first = static_cast<int>(out_->vertices.size());
    out_->vertices.reserve(out_->vertices.size() + static_cast<size_t>(m * count));
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < m; ++k) Emit(center + dirs_[k] * radii[i], alphas[i]);
    int spans = closed ? m : m - 1;
    for (int i = 0; i + 1 < count; ++i) {
        // Coinciding rings would give only triangles without area. This happens when a stroke is
        // widened to the feather (radii 9.5, 10, 10, 10.5) or when both inner radii are clamped to
        // zero.
        if (radii[i] == radii[i + 1]) continue;
        int in = first + i * m, out = in + m;
        for (int k = 0; k < spans; ++k) {
            int k1 = (k + 1) % m;
            Tri(in + k, out + k, out + k1);
            Tri(in + k, out + k1, in + k1);
        }
    }
    return first;
}

// Starts at the topmost vertex and walks down both sides of the outline at once, each time joining
// the current edge to whichever next vertex is higher. That yields count - 2 triangles and adds no
// vertices.
void Tessellator::FillConvex(int first, int count) {
    if (count < 3) return;
    const auto& v = out_->vertices;
    int top = 0;
    for (int k = 1; k < count; ++k)
        if (v[first + k].y < v[first + top].y) top = k;
    std::size_t start = out_->indices.size();
    int l = top, r = (top + 1) % count;
    for (int n = 0; n < count - 2; ++n) {
        int ln = (l + count - 1) % count, rn = (r + 1) % count;
        if (v[first + ln].y < v[first + rn].y) {
            Tri(first + l, first + r, first + ln);
            l = ln;
        } else {
            Tri(first + l, first + r, first + rn);
            r = rn;
        }
    }
    // Neighbouring bands can pair into an exact upright rectangle, which SDL's software
    // renderer swaps for a rectangle fill that rounds differently and leaves a seam row.
    // Emitting every other band first keeps neighbours apart in the stream.
    std::vector<int>& idx = out_->indices;
    // The copy is needed because the indices are rewritten in place. Five triangles 0 1 2 3 4 come
    // out as 0 2 4 1 3; only those added by this call are moved.
    reorder_.assign(idx.begin() + static_cast<std::ptrdiff_t>(start), idx.end());
    std::size_t tris = reorder_.size() / 3, at = start;
    for (std::size_t pass = 0; pass < 2; ++pass)
        for (std::size_t t = pass; t < tris; t += 2, at += 3)
            std::copy_n(reorder_.begin() + static_cast<std::ptrdiff_t>(3 * t), 3,
                        idx.begin() + static_cast<std::ptrdiff_t>(at));
}

void Tessellator::Circle(Vec2 center, float radius, Color c) {
    // Written as a negation so that a NaN radius is rejected too.
    if (!(radius > 0) || !Finite(radius) || !Finite(center)) return;
    float h = halfFeather_, alpha = 1;
    if (radius < h) {
        alpha = (radius / h) * (radius / h);  // keep the dot's total weight as it shrinks
        radius = h;
    }
    Vec2 px = t_.Apply(center);
    if (Culled(px, radius + h)) return;
    Begin(c);
    int n = Segments((radius + h) * scale_, kTwoPi, tolerance_);
    Directions(0, kTwoPi, n, true);
    const float radii[] = {radius - h, radius + h}, alphas[] = {alpha, 0};
    // Rings emits the inner ring first, so its return value with n vertices describes exactly the
    // solid middle; the ramp outside it is already joined.
    FillConvex(Rings(px, radii, alphas, 2, true), n);
}

void Tessellator::Annulus(Vec2 center, float innerRadius, float outerRadius, Color c) {
    if (innerRadius > outerRadius) std::swap(innerRadius, outerRadius);
    if (!(outerRadius > 0) || !Finite(outerRadius) || !Finite(innerRadius) || !Finite(center))
        return;
    if (!(innerRadius > 0)) return Circle(center, outerRadius, c);
    float h = halfFeather_, mid = (innerRadius + outerRadius) / 2;
    // Here w is half the ring's width. A ring thinner than the feather shrinks in one direction
    // only, so alpha falls linearly, not squared as for a dot: a width of 0.2 pixels gives alpha
    // 0.2.
    float w = (outerRadius - innerRadius) / 2, alpha = 1;
    if (w < h) {
        alpha = w / h;
        w = h;
    }
    Vec2 px = t_.Apply(center);
    if (Culled(px, mid + w + h)) return;
    Begin(c);
    int n = Segments((mid + w + h) * scale_, kTwoPi, tolerance_);
    Directions(0, kTwoPi, n, true);
    const float radii[] = {std::max(0.0f, mid - w - h), std::max(0.0f, mid - w + h), mid + w - h,
                           mid + w + h};
    const float alphas[] = {0, alpha, alpha, 0};
    Rings(px, radii, alphas, 4, true);
}

void Tessellator::Arc(Vec2 center, float radius, float thickness, float startDeg, float endDeg,
                      Color c) {
    if (!(radius > 0) || !(thickness > 0) || !Finite(radius) || !Finite(thickness) ||
        !Finite(startDeg) || !Finite(endDeg) || !Finite(center))
        return;
    float sweepDeg = endDeg - startDeg;
    // The floor keeps the inner radius positive when the stroke is thicker than the radius allows,
    // since Annulus turns zero or less into a filled circle.
    if (sweepDeg >= 360)
        return Annulus(center, std::max(radius - thickness / 2, 1e-6f), radius + thickness / 2, c);
    // An end before the start wraps past 360: from 350 to 10 gives -340, which becomes a sweep of
    // 20. Exactly -360 becomes 0.
    if (sweepDeg < 0) {
        sweepDeg = std::fmod(sweepDeg, 360.0f);
        if (sweepDeg < 0) sweepDeg += 360;
    }
    float h = halfFeather_, w = thickness / 2, alpha = 1;
    if (w < h) {
        alpha = w / h;
        w = h;
    }
    Vec2 px = t_.Apply(center);
    if (Culled(px, radius + w + h)) return;
    Begin(c);
    float a0 = startDeg * kDegToRad, sweep = sweepDeg * kDegToRad;
    // With no sweep the stroke is skipped, but the two caps below still meet as a round dot.
    if (sweep > 0) {
        int n = Segments((radius + w + h) * scale_, sweep, tolerance_);
        Directions(a0, sweep, n, false);
        const float radii[] = {std::max(0.0f, radius - w - h), std::max(0.0f, radius - w + h),
                               radius + w - h, radius + w + h};
        const float alphas[] = {0, alpha, alpha, 0};
        Rings(px, radii, alphas, 4, false);
    }
    const float ends[2] = {a0, a0 + sweep};
    for (int e = 0; e < 2; ++e) {
        Vec2 tip = t_.Apply(center + Vec2{std::cos(ends[e]), std::sin(ends[e])} * radius);
        // Each cap is a half disc facing away from the stroke, from its outer edge round to
        // its inner edge, so its diameter vertices coincide with the stroke's end vertices. It
        // is filled from its rim alone: a vertex amid its diameter would lie on the stroke's end
        // edge without being one of its corners, and rounding would open pin holes along it.
        int n = Segments((w + h) * scale_, kPi, tolerance_);
        // Both caps begin at the outward radial direction and turn away from the stroke. For an
        // arc starting at 0 degrees the start cap runs from 0 through -90 to -180. This overwrites
        // dirs_, which the stroke has finished with.
        Directions(ends[e], e == 0 ? -kPi : kPi, n, false);
        const float radii[] = {w - h, w + h}, alphas[] = {alpha, 0};
        int rim = Rings(tip, radii, alphas, 2, false);
        FillConvex(rim, n + 1);
    }
}

// Expects scratch_ to hold the outline in pixels and Begin to have been called. It edits scratch_
// and reuses dirs_ for the corner offsets.
void Tessellator::FeatherOutline(float alpha) {
    std::vector<Vec2>& px = scratch_;
    auto same = [](Vec2 p, Vec2 q) {
        return std::fabs(p.x - q.x) < 1e-4f && std::fabs(p.y - q.y) < 1e-4f;
    };
    // Repeated points make edges of no length, which have no normal. They arise, for example,
    // where two corner arcs of a fully rounded rectangle meet.
    px.erase(std::unique(px.begin(), px.end(), same), px.end());
    if (px.size() > 1 && same(px.front(), px.back())) px.pop_back();
    int n = static_cast<int>(px.size());
    if (n < 3) return;
    // Sums to twice the signed area. Its sign gives the winding, so outlines in either order, or
    // mirrored by the transform, still get outward normals.
    float area = 0;
    for (int i = 0; i < n; ++i) area += Vec2::Cross(px[i], px[(i + 1) % n]);
    if (!(std::fabs(area) > 1e-4f) || CulledPx(px)) return;
    float side = area > 0 ? 1.0f : -1.0f, h = 0.5f * kFeatherPx;
    auto normal = [&](int i) {
        Vec2 e = px[(i + 1) % n] - px[i];
        return Vec2{e.y, -e.x}.Normalized() * side;
    };
    dirs_.resize(n);
    Vec2 prev = normal(n - 1);
    // At a square corner the dot product is 0.707, so the corner moves 0.707 pixels and each edge
    // 0.5. The floor of 0.25 limits the move to 2 pixels.
    for (int i = 0; i < n; ++i) {
        Vec2 next = normal(i);
        Vec2 m = (prev + next).Normalized();
        if (m.LengthSquared() == 0) m = next;
        // Miter: move the corner far enough that both edges shift by h; clamp sharp spikes.
        dirs_[i] = m * (h / std::max(Vec2::Dot(m, next), 0.25f));
        prev = next;
    }
    // The n inner vertices come first, then the n outer ones, so the outer partner of any inner
    // vertex is n further on. The fill and the ramp loop both depend on this.
    int first = static_cast<int>(out_->vertices.size());
    for (int i = 0; i < n; ++i) Emit(px[i] - dirs_[i], alpha);
    for (int i = 0; i < n; ++i) Emit(px[i] + dirs_[i], 0);
    // Convex means that no corner turns against the winding; straight runs pass because zero is
    // accepted.
    bool convex = true;
    for (int i = 0; i < n && convex; ++i)
        convex =
            Vec2::Cross(px[(i + 1) % n] - px[i], px[(i + 2) % n] - px[(i + 1) % n]) * side >= 0;
    if (convex) {
        FillConvex(first, n);
    } else {
        // A star: a fan from its centroid covers it once.
        Vec2 c;
        for (Vec2 p : px) c += p;
        int hub = Emit(c / static_cast<float>(n), alpha);
        for (int i = 0; i < n; ++i) Tri(hub, first + i, first + (i + 1) % n);
    }
    for (int i = 0; i < n; ++i) {
        int in = first + i, in1 = first + (i + 1) % n;
        Tri(in, in + n, in1 + n);
        Tri(in, in1 + n, in1);
    }
}

void Tessellator::Polygon(const Vec2* points, int count, Color c) {
    if (!points || count < 3) return;
    scratch_.clear();
    for (int i = 0; i < count; ++i) {
        // One bad point drops the whole polygon. The partly filled scratch_ does no harm, as each
        // user clears or reassigns it first.
        if (!Finite(points[i])) return;
        scratch_.push_back(t_.Apply(points[i]));
    }
    Begin(c);
    FeatherOutline(1);
}

void Tessellator::Line(Vec2 a, Vec2 b, float thickness, Color c) {
    if (!(thickness > 0) || !Finite(thickness) || !Finite(a) || !Finite(b)) return;
    Vec2 d = b - a;
    float len = d.Length();
    if (!(len > 0)) return;
    float alpha = 1;
    // Alpha has to be taken before thickness is overwritten. At scale 2 a thickness of 0.25 covers
    // half a pixel, so it is drawn 0.5 units wide at alpha 0.5.
    if (thickness * scale_ < kFeatherPx) {
        alpha = thickness * scale_ / kFeatherPx;
        thickness = kFeatherPx / scale_;
    }
    // Perpendicular to the line and half the thickness long; dividing by len normalises d.
    Vec2 n = Vec2{-d.y, d.x} * (thickness / 2 / len);
    scratch_ = {t_.Apply(a + n), t_.Apply(b + n), t_.Apply(b - n), t_.Apply(a - n)};
    Begin(c);
    FeatherOutline(alpha);
}

void Tessellator::RoundedRect(Rect r, float cornerRadius, Color c) {
    if (!(r.w > 0) || !(r.h > 0) || !Finite(r.w) || !Finite(r.h) || !Finite(r.x) || !Finite(r.y))
        return;
    float alpha = 1, minSize = kFeatherPx / scale_;
    // A sliver thinner than the feather keeps the feather's width and fades instead.
    if (r.w < minSize) {
        alpha *= r.w / minSize;
        // Shifting by half the growth keeps the sliver centred where it was.
        r.x -= (minSize - r.w) / 2;
        r.w = minSize;
    }
    if (r.h < minSize) {
        alpha *= r.h / minSize;
        r.y -= (minSize - r.h) / 2;
        r.h = minSize;
    }
    // Half the shorter side is the largest radius at which the corner arcs do not overlap; a
    // radius that is not finite gives square corners.
    float rad = Finite(cornerRadius) ? Clamp(cornerRadius, 0, std::min(r.w, r.h) / 2) : 0;
    // A corner under half a pixel in radius gets a single point, since m is then 0.
    int m = rad * scale_ >= 0.5f ? Segments(rad * scale_, kPi / 2, tolerance_) : 0;
    const Vec2 centers[4] = {{r.x + r.w - rad, r.y + r.h - rad},
                             {r.x + rad, r.y + r.h - rad},
                             {r.x + rad, r.y + rad},
                             {r.x + r.w - rad, r.y + rad}};
    scratch_.clear();
    for (int q = 0; q < 4; ++q) {
        for (int k = 0; k <= m; ++k) {
            // The angle counts in quarter turns, and centers is ordered to match: q = 1 with k = 1
            // of m = 2 gives 135 degrees about the low-x, high-y corner.
            float th = (static_cast<float>(q) + (m ? static_cast<float>(k) / m : 0)) * kPi / 2;
            scratch_.push_back(t_.Apply(centers[q] + Vec2{std::cos(th), std::sin(th)} * rad));
        }
    }
    Begin(c);
    FeatherOutline(alpha);
}

// Edges get no feather here: all four vertices carry the colour's full alpha. The corners run
// round the outline, and us and vs follow the same order.
void Tessellator::Quad(Vec2 origin, Vec2 across, Vec2 down, float u0, float v0, float u1, float v1,
                       Color c) {
    scratch_ = {t_.Apply(origin), t_.Apply(origin + across), t_.Apply(origin + across + down),
                t_.Apply(origin + down)};
    if (CulledPx(scratch_)) return;
    Begin(c);
    int first = static_cast<int>(out_->vertices.size());
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    for (int k = 0; k < 4; ++k) {
        Emit(scratch_[k], 1);
        out_->vertices.back().u = us[k];
        out_->vertices.back().v = vs[k];
    }
    Tri(first, first + 1, first + 2);
    Tri(first, first + 2, first + 3);
}

}  // namespace gb

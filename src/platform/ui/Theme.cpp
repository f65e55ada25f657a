/*
 * Draws the interface's vector icons and stroked boxes out of painter primitives. Icon shapes are
 * laid out in unit coordinates, which Square maps onto the middle of the given box, so one set of
 * numbers serves any size. DrawIcon chooses the shape by icon; DrawIconPicture runs that same
 * drawing through a picture the painter keeps, and DrawBattery builds its shell with
 * StrokeRoundedRect. No state is held between calls.
 */
#include "platform/ui/Theme.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>

#include "platform/core/BitCast.h"

namespace gb {

namespace {

// Maps unit coordinates (0..1, y up) onto the largest square centred in a box.
struct Square {
    Vec2 origin;
    float side;
    // The longer side's spare length is split evenly: a 200 x 100 box at the origin gives side 100
    // and origin (50, 0).
    explicit Square(Rect box) {
        side = std::min(box.w, box.h);
        origin = {box.x + (box.w - side) / 2, box.y + (box.h - side) / 2};
    }
    Vec2 operator()(float u, float v) const { return {origin.x + u * side, origin.y + v * side}; }
    // One argument is a length and two are a point, so a length is scaled but never shifted by the
    // origin.
    float operator()(float len) const { return len * side; }
};

void Heart(Painter& p, const Square& s, Color c, bool full) {
    // Two lobes of radius 0.22 whose centres stand 0.4 apart, over a kite down to the tip.
    const float r = 0.22f;
    Vec2 left = s(0.3f, 0.64f), right = s(0.7f, 0.64f), tip = s(0.5f, 0.1f);
    // 0.7071 is the cosine of 45 degrees, so these points lie on the lobes at 225 and 315 degrees,
    // where the outline's arcs end and its straight sides begin.
    Vec2 outerLeft = s(0.3f - r * 0.7071f, 0.64f - r * 0.7071f);
    Vec2 outerRight = s(0.7f + r * 0.7071f, 0.64f - r * 0.7071f);
    if (full) {
        p.FillCircle(left, s(r), c);
        p.FillCircle(right, s(r), c);
        Vec2 kite[] = {outerLeft, tip, outerRight, s(0.5f, 0.64f)};
        p.ConvexPolygon(kite, 4, c);
        return;
    }
    const float stroke = s(0.07f);
    // The lobes cross above the midpoint at height sqrt(0.22² - 0.2²), about 0.092, which is some
    // 24.6 degrees from the left centre. Stopping both arcs there keeps one lobe's stroke out of
    // the other.
    const float join = std::atan2(std::sqrt(r * r - 0.04f), 0.2f) * kRadToDeg;  // lobes meet
    p.Arc(left, s(r), stroke, join, 225, c);
    p.Arc(right, s(r), stroke, -45, 180 - join, c);
    p.Line(outerLeft, tip, stroke, c);
    p.Line(outerRight, tip, stroke, c);
    p.FillCircle(tip, stroke / 2, c);
}

void Star(Painter& p, const Square& s, Color c, bool filled) {
    std::array<Vec2, 10> pts;
    for (int i = 0; i < 10; ++i) {
        // Even points are the star's tips and odd ones its notches; starting at (0, radius) puts
        // the first tip at the top.
        float radius = i % 2 == 0 ? 0.48f : 0.2f;
        Vec2 d = Vec2{0, radius}.Rotated(36.0f * static_cast<float>(i));
        pts[i] = s(0.5f + d.x, 0.5f + d.y);
    }
    if (filled) {
        // One outline: pieces feathered separately would show their joins as seams.
        p.ConvexPolygon(pts.data(), 10, c);
        return;
    }
    const float stroke = s(0.06f);
    for (int i = 0; i < 10; ++i) {
        // The modulo closes the outline by joining point 9 to point 0, and the dot rounds each
        // corner.
        p.Line(pts[i], pts[(i + 1) % 10], stroke, c);
        p.FillCircle(pts[i], stroke / 2, c);
    }
}

void Gear(Painter& p, const Square& s, Color c) {
    Vec2 centre = s(0.5f, 0.5f);
    for (int i = 0; i < 8; ++i) {
        float a = 45.0f * static_cast<float>(i);
        // The tooth is built about zero from lengths alone, so that it turns round the gear's
        // middle; the centre is added after the rotation. It starts at 0.3, inside the ring's
        // outer radius of 0.34, which leaves no gap at its root.
        Vec2 tooth[4] = {Vec2{s(0.3f), -s(0.07f)}.Rotated(a), Vec2{s(0.47f), -s(0.06f)}.Rotated(a),
                         Vec2{s(0.47f), s(0.06f)}.Rotated(a), Vec2{s(0.3f), s(0.07f)}.Rotated(a)};
        for (auto& t : tooth) t += centre;
        p.ConvexPolygon(tooth, 4, c);
    }
    p.Annulus(centre, s(0.15f), s(0.34f), c);
}

void Lock(Painter& p, const Square& s, Color c) {
    p.Arc(s(0.5f, 0.55f), s(0.2f), s(0.08f), 0, 180, c);
    // The legs run down to 0.45 while the body's top is at 0.5, so the shackle overlaps the body.
    p.Line(s(0.3f, 0.55f), s(0.3f, 0.45f), s(0.08f), c);
    p.Line(s(0.7f, 0.55f), s(0.7f, 0.45f), s(0.08f), c);
    p.RoundedRect(Rect{s(0.18f, 0.06f).x, s(0.18f, 0.06f).y, s(0.64f), s(0.44f)}, s(0.07f), c);
    // The hole's alpha follows the icon's, so both fade together.
    Color hole{0, 0, 0, 0.5f * c.a};
    p.FillCircle(s(0.5f, 0.3f), s(0.06f), hole);
    p.Line(s(0.5f, 0.3f), s(0.5f, 0.16f), s(0.05f), hole);
}

}  // namespace

void Theme::StrokeRoundedRect(Painter& p, Rect r, float cornerRadius, float thickness, Color c) {
    // The negated tests also turn away NaN sizes, which a plain `<= 0` would let through.
    if (!(thickness > 0) || !(r.w > 0) || !(r.h > 0)) return;
    // Capping the stroke at half the shorter side also keeps the upper bound of the clamp below
    // from going negative, as std::clamp needs ordered bounds. A 10 x 4 box with thickness 6 gets
    // a stroke of 2.
    thickness = std::min({thickness, r.w / 2, r.h / 2});
    float half = thickness / 2;
    // The stroke's centre line runs half a stroke inside the edge.
    float rad = std::clamp(cornerRadius - half, 0.0f, std::min(r.w, r.h) / 2 - half);
    float x0 = r.x + half, y0 = r.y + half, x1 = r.x + r.w - half, y1 = r.y + r.h - half;
    p.Line({x0 + rad, y0}, {x1 - rad, y0}, thickness, c);
    p.Line({x0 + rad, y1}, {x1 - rad, y1}, thickness, c);
    p.Line({x0, y0 + rad}, {x0, y1 - rad}, thickness, c);
    p.Line({x1, y0 + rad}, {x1, y1 - rad}, thickness, c);
    // With no radius left the four lines already meet at the corners.
    if (rad <= 0) return;
    p.Arc({x1 - rad, y1 - rad}, rad, thickness, 0, 90, c);
    p.Arc({x0 + rad, y1 - rad}, rad, thickness, 90, 180, c);
    p.Arc({x0 + rad, y0 + rad}, rad, thickness, 180, 270, c);
    p.Arc({x1 - rad, y0 + rad}, rad, thickness, 270, 360, c);
}

void Theme::DrawBattery(Painter& p, Rect box, Color c, float charge) {
    Square s(box);
    Rect body{s(0.04f, 0.24f).x, s(0.04f, 0.24f).y, s(0.82f), s(0.52f)};
    StrokeRoundedRect(p, body, s(0.08f), s(0.07f), c);
    p.RoundedRect(Rect{s(0.87f, 0.38f).x, s(0.87f, 0.38f).y, s(0.09f), s(0.24f)}, s(0.03f), c);
    charge = std::isfinite(charge) ? Clamp(charge, 0, 1) : 0;
    // Charge is rounded up to whole cells, so 0.5 lights two of three. The small slack keeps
    // rounding error at an exact third from lighting one more, and a charge of 0 lights none.
    int lit = static_cast<int>(std::ceil(charge * 3 - 1e-4f));
    for (int i = 0; i < lit; ++i) {
        Vec2 at = s(0.15f + 0.22f * static_cast<float>(i), 0.34f);
        p.RoundedRect(Rect{at.x, at.y, s(0.16f), s(0.32f)}, s(0.02f), c);
    }
}

void Theme::DrawIconPicture(Painter& p, Icon icon, Rect box, Color c) {
    Square s(box);
    // Refuses empty, negative and NaN sides before they reach the key or the picture's bounds.
    if (!(s.side > 0) || !std::isfinite(s.side)) return;
    // Painted about the square's corner, so that every copy of one icon at one size is the same
    // picture; a margin holds the feathered edges.
    const Transform2D saved = p.GetTransform();
    // The shift comes before the caller's transform, so the picture lands where DrawIcon would
    // have drawn.
    p.SetTransform(Transform2D::Translate(s.origin.x, s.origin.y).Then(saved));
    // The key holds the icon and the exact bits of the side. Colour and position stay out of it,
    // since they are supplied through the tint and the transform.
    std::uint64_t key = 0x3c6ef372fe94f82bull ^ static_cast<std::uint64_t>(icon);
    key = key * 0x9E3779B97F4A7C15ull ^ BitCast<std::uint32_t>(s.side);
    float side = s.side, margin = 0.05f * side;
    // Icon and side are captured by value, so the drawing does not depend on this call's locals.
    p.Picture(key, Rect{-margin, -margin, side + 2 * margin, side + 2 * margin}, c,
              [icon, side](Painter& q, Color tint) { DrawIcon(q, icon, {0, 0, side, side}, tint); });
    p.SetTransform(saved);
}

void Theme::DrawIcon(Painter& p, Icon icon, Rect box, Color c) {
    Square s(box);
    switch (icon) {
        case Icon::Battery:
            // The battery gets the whole box because DrawBattery makes its own square.
            DrawBattery(p, box, c, 1);
            break;
        case Icon::HeartFull:
        case Icon::HeartEmpty:
            Heart(p, s, c, icon == Icon::HeartFull);
            break;
        case Icon::Pause:
            p.RoundedRect(Rect{s(0.2f, 0.12f).x, s(0.2f, 0.12f).y, s(0.2f), s(0.76f)}, s(0.05f), c);
            p.RoundedRect(Rect{s(0.6f, 0.12f).x, s(0.6f, 0.12f).y, s(0.2f), s(0.76f)}, s(0.05f), c);
            break;
        case Icon::Play: {
            Vec2 tri[3] = {s(0.24f, 0.1f), s(0.88f, 0.5f), s(0.24f, 0.9f)};
            p.ConvexPolygon(tri, 3, c);
            break;
        }
        case Icon::Gear:
            Gear(p, s, c);
            break;
        case Icon::StarFilled:
        case Icon::StarEmpty:
            Star(p, s, c, icon == Icon::StarFilled);
            break;
        case Icon::Lock:
            Lock(p, s, c);
            break;
    }
}

}  // namespace gb

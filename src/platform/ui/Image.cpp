/*
 * Paints a tinted picture into the frame's rectangle. A custom draw callback takes precedence over
 * the built-in shapes, and one with a nonzero key in the alpha blend is handed to the painter as a
 * keyed picture. The element's blend mode is set on the painter before drawing and put back to
 * Alpha afterwards, so the next element does not inherit it.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/BitCast.h"

namespace gb {

void Image::Paint(Painter& painter, const UIFrame& frame) {
    Color c = color.WithAlpha(color.a * frame.alpha);
    if (c.a <= 0) return;
    const Rect& r = frame.rect;
    painter.SetBlend(blend);
    // Half the shorter side, so a circle or ring stays inside an oblong rectangle: 100 by 60 gives
    // 30.
    float radius = std::min(r.w, r.h) / 2;
    if (draw && drawKey != 0 && blend == BlendMode::Alpha) {
        // Painted about its corner, so the picture does not depend on where it stands.
        const Transform2D saved = painter.GetTransform();
        painter.SetTransform(Transform2D::Translate(r.x, r.y).Then(saved));
        std::uint64_t key = drawKey;
        // Mixes the exact bits of the width and then the height into the key, because a picture is
        // drawn for one size and a resized element must ask for another.
        for (float f : {r.w, r.h}) key = (key ^ BitCast<std::uint32_t>(f)) * 0x100000001b3ull;
        Rect local{0, 0, r.w, r.h};
        painter.Picture(key, local, c, [this, local](Painter& p, Color tint) {
            draw(p, local, tint);
        });
        painter.SetTransform(saved);
    } else if (draw) {
        draw(painter, r, c);
    } else {
        switch (shape) {
            case Shape::Rect:
                painter.RoundedRect(r, 0, c);
                break;
            case Shape::Rounded:
                painter.RoundedRect(r, cornerRadius, c);
                break;
            case Shape::Circle:
                painter.FillCircle(r.Center(), radius, c);
                break;
            case Shape::Ring:
                // A thickness above the radius gives a full disc: radius 30 with thickness 40
                // would otherwise ask for an inner radius of -10.
                painter.Annulus(r.Center(), std::max(0.0f, radius - ringThickness), radius, c);
                break;
            case Shape::Icon:
                if (blend == BlendMode::Alpha) {
                    Theme::DrawIconPicture(painter, icon, r, c);
                } else {
                    Theme::DrawIcon(painter, icon, r, c);
                }
                break;
        }
    }
    painter.SetBlend(BlendMode::Alpha);
}

}  // namespace gb

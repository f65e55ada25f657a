/*
 * Draws a pressable widget and turns a press, drags and a release into a click. The canvas calls
 * UIPress, UIDrag and UIRelease in that order; they keep two flags, one for a press that began
 * while the button was interactable and one for the pointer being over it. Paint shows the pressed
 * colour only while both are set.
 */
#include "platform/ui/Button.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/BitCast.h"

namespace gb {

void Button::Click() {
    // Checked again here, so a button that stops being interactable during the hold does not fire
    // on release.
    if (interactable && onClick) onClick();
}

void Button::Paint(Painter& painter, const UIFrame& frame) {
    if (frame.alpha <= 0) return;
    const Rect& r = frame.rect;
    Color fill = !interactable ? disabledColor : pressed() ? pressedColor : color;
    bool border = borderWidth > 0 && borderColor.a > 0 && interactable;
    Color ic = interactable ? iconColor : iconColor.WithAlpha(iconColor.a * 0.4f);
    // Painted about its corner as one kept picture named by all it shows, so a button that
    // keeps its size and looks costs one textured quad a frame; it fades as one.
    std::uint64_t key = 0x1f83d9abfb41bd6bull;
    // Mixes in the float's exact bits, so the order of the calls matters. A new property that
    // changes the look has to be mixed in too, or an outdated picture could be shown. frame.alpha
    // is left out because it is passed as the tint, which lets a fade reuse the picture.
    auto mix = [&key](float f) { key = (key ^ BitCast<std::uint32_t>(f)) * 0x100000001b3ull; };
    for (float f : {fill.r, fill.g, fill.b, fill.a, r.w, r.h, cornerRadius, ic.r, ic.g, ic.b, ic.a})
        mix(f);
    if (border) {
        for (float f : {borderColor.r, borderColor.g, borderColor.b, borderColor.a, borderWidth})
            mix(f);
    }
    mix(icon ? static_cast<float>(*icon) : -1.0f);
    const Transform2D saved = painter.GetTransform();
    // The position goes into the transform rather than the key, so a button that only moves keeps
    // its picture.
    painter.SetTransform(Transform2D::Translate(r.x, r.y).Then(saved));
    Rect local{0, 0, r.w, r.h};
    painter.Picture(key, local, Color{1, 1, 1, frame.alpha},
                    [this, local, fill, border, ic](Painter& p, Color tint) {
                        if (fill.a > 0)
                            p.RoundedRect(local, cornerRadius, fill.WithAlpha(fill.a * tint.a));
                        if (border)
                            Theme::StrokeRoundedRect(p, local, cornerRadius, borderWidth,
                                                     borderColor.WithAlpha(borderColor.a * tint.a));
                        if (icon) {
                            float side = std::min(local.w, local.h) * 0.6f;
                            Vec2 c = local.Center();
                            Theme::DrawIcon(p, *icon,
                                            Rect{c.x - side / 2, c.y - side / 2, side, side},
                                            ic.WithAlpha(ic.a * tint.a));
                        }
                    });
    painter.SetTransform(saved);
}

void Button::UIPress(Vec2) {
    held_ = interactable;
    over_ = true;
}

void Button::UIDrag(Vec2 local) {
    // Sliding off drops the pressed look and sliding back restores it, because held_ stays as it
    // was.
    over_ = HitRectIn(Frame()).Contains(local);
}

void Button::UIRelease(Vec2, bool inside) {
    bool wasHeld = held_;
    // Both flags are cleared before Click, so the handler already sees the button as released.
    held_ = over_ = false;
    if (wasHeld && inside) Click();
}

Rect Button::HitRect(Rect local) const {
    return GrowToAtLeast(UIElement::HitRect(local), minTouchSize);
}

Rect Button::HitRectIn(const UIFrame& frame) const {
    // Converts the minimum from canvas units to local units, using the smaller axis so that both
    // sides reach it. With a minimum of 90 and a scale of 0.5 the side becomes 180 local units,
    // which is 90 on the canvas. A scale of 0 skips the division, and 1 or more keeps the plain
    // minimum.
    float k = std::min(std::fabs(frame.scale.x), std::fabs(frame.scale.y));
    float side = k > 0 && k < 1 ? minTouchSize / k : minTouchSize;
    return GrowToAtLeast(UIElement::HitRect(frame.rect), side);
}

}  // namespace gb

#include "platform/ui/Button.h"

#include <algorithm>
#include <cmath>

namespace gb {

void Button::Click() {
    if (interactable && onClick) onClick();
}

void Button::Paint(Painter& painter, const UIFrame& frame) {
    if (frame.alpha <= 0) return;
    const Rect& r = frame.rect;
    Color fill = !interactable ? disabledColor : pressed() ? pressedColor : color;
    if (fill.a > 0) painter.RoundedRect(r, cornerRadius, fill.WithAlpha(fill.a * frame.alpha));
    if (borderWidth > 0 && borderColor.a > 0 && interactable)
        Theme::StrokeRoundedRect(painter, r, cornerRadius, borderWidth,
                                 borderColor.WithAlpha(borderColor.a * frame.alpha));
    if (icon) {
        float side = std::min(r.w, r.h) * 0.6f;
        Vec2 c = r.Center();
        Color ic = interactable ? iconColor : iconColor.WithAlpha(iconColor.a * 0.4f);
        Theme::DrawIconPicture(painter, *icon, Rect{c.x - side / 2, c.y - side / 2, side, side},
                        ic.WithAlpha(ic.a * frame.alpha));
    }
}

void Button::UIPress(Vec2) {
    held_ = interactable;
    over_ = true;
}

void Button::UIDrag(Vec2 local) {
    over_ = HitRectIn(Frame()).Contains(local);
}

void Button::UIRelease(Vec2, bool inside) {
    bool wasHeld = held_;
    held_ = over_ = false;
    if (wasHeld && inside) Click();
}

Rect Button::HitRect(Rect local) const {
    return GrowToAtLeast(UIElement::HitRect(local), minTouchSize);
}

Rect Button::HitRectIn(const UIFrame& frame) const {
    float k = std::min(std::fabs(frame.scale.x), std::fabs(frame.scale.y));
    float side = k > 0 && k < 1 ? minTouchSize / k : minTouchSize;
    return GrowToAtLeast(UIElement::HitRect(frame.rect), side);
}

}  // namespace gb

/*
 * Draws an on/off box and flips it when a press is released over it. UIRelease goes through
 * SetIsOn, so taps and code share one path to the callback.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/core/Inspect.h"

namespace gb {

void Toggle::Inspect(nlohmann::json& out) const {
    out["isOn"] = on_;
    out["interactable"] = interactable;
}

void Toggle::SetIsOn(bool on) {
    if (on == on_) return;
    // Stored before the callback runs, so a listener that reads isOn() sees the new value.
    on_ = on;
    if (onValueChanged) onValueChanged(on_);
}

void Toggle::Paint(Painter& painter, const UIFrame& frame) {
    if (frame.alpha <= 0) return;
    const Rect& r = frame.rect;
    float a = frame.alpha * (interactable ? 1.0f : 0.5f);
    float side = std::min(r.w, r.h);
    Rect box{r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side, side};
    painter.RoundedRect(box, side * 0.2f, boxColor.WithAlpha(boxColor.a * a));
    Theme::StrokeRoundedRect(painter, box, side * 0.2f, Theme::kBorderWidth,
                             checkColor.WithAlpha(checkColor.a * a));
    if (on_) {
        // The mark covers the middle 0.56 of the box.
        float inset = side * 0.22f;
        painter.RoundedRect(Rect{box.x + inset, box.y + inset, side - 2 * inset, side - 2 * inset},
                            side * 0.1f, checkColor.WithAlpha(checkColor.a * a));
    }
}

void Toggle::UIRelease(Vec2, bool inside) {
    if (inside && interactable) SetIsOn(!on_);
}

Rect Toggle::HitRect(Rect local) const {
    // Growth comes after padding: an unpadded 60 x 60 box takes presses over 130 x 130.
    return GrowToAtLeast(UIElement::HitRect(local), Theme::kMinTouch);
}

}  // namespace gb

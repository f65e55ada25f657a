/*
 * Turns presses and drags on a vertical track into a value from 0 to 1 and paints the handle at
 * the matching place. Painting and input share the same length and centre functions, so the handle
 * is grabbed where it is drawn. A press fixes the grab offset that later drags add back.
 */
#include "platform/ui/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Inspect.h"

namespace gb {

void ScrollBar::Inspect(nlohmann::json& out) const {
    out["value"] = value_;
    out["size"] = size_;
}

void ScrollBar::SetValue(float v) {
    if (!std::isfinite(v)) return;
    v = Clamp(v, 0, 1);
    if (v == value_) return;
    // Stored before the callback runs, so a handler that sets the same value again ends at the
    // test above.
    value_ = v;
    if (onValueChanged) onValueChanged(value_);
}

void ScrollBar::SetValueWithoutNotify(float v) {
    if (std::isfinite(v)) value_ = Clamp(v, 0, 1);
}

void ScrollBar::SetSize(float s) {
    if (std::isfinite(s)) size_ = Clamp(s, 0, 1);
}

float ScrollBar::HandleLength(const Rect& r) const {
    // The bar's height has the last word over the minimum: a bar 40 high with a minimum of 60 gets
    // a handle of 40, not one that sticks out.
    return std::min(r.h, std::max(minHandleLength, size_ * r.h));
}

float ScrollBar::HandleCentre(const Rect& r) const {
    float len = HandleLength(r);
    // The centre travels only the height the handle leaves free: in a bar 600 high, a handle of
    // 120 runs from 60 above the bottom at value 0 to 540 at value 1.
    return r.y + len / 2 + value_ * (r.h - len);
}

void ScrollBar::Paint(Painter& painter, const UIFrame& frame) {
    if (frame.alpha <= 0) return;
    const Rect& r = frame.rect;
    float radius = r.w / 2;
    painter.RoundedRect(r, radius, trackColor.WithAlpha(trackColor.a * frame.alpha));
    float len = HandleLength(r), cy = HandleCentre(r);
    float a = frame.alpha * (interactable ? 1.0f : 0.5f);
    painter.RoundedRect(Rect{r.x, cy - len / 2, r.w, len}, radius,
                        handleColor.WithAlpha(handleColor.a * a));
}

void ScrollBar::DragTo(float localY) {
    Rect r = Frame().rect;
    float len = HandleLength(r), travel = r.h - len;
    if (travel <= 0) return;
    SetValue((localY - r.y - len / 2) / travel);
}

void ScrollBar::UIPress(Vec2 local) {
    dragging_ = interactable;
    if (!dragging_) return;
    Rect r = Frame().rect;
    float cy = HandleCentre(r);
    if (std::fabs(local.y - cy) <= HandleLength(r) / 2) {
        grabOffset_ = cy - local.y;
    } else {
        grabOffset_ = 0;
        DragTo(local.y);
    }
}

void ScrollBar::UIDrag(Vec2 local) {
    if (dragging_ && interactable) DragTo(local.y + grabOffset_);
}

Rect ScrollBar::HitRect(Rect local) const {
    // A thin bar is still a finger wide.
    return GrowToAtLeast(UIElement::HitRect(local), Theme::kMinTouch);
}

}  // namespace gb

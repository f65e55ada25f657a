/*
 * Keeps a number inside a settable range and maps it to and from the handle's horizontal position.
 * New values pass through Fit and are stored before the callback runs. Pointer input becomes a
 * fraction of the handle's travel and then a value, using the same travel functions as the
 * painting, so the handle answers where it is drawn.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Inspect.h"

namespace gb {

void Slider::Inspect(nlohmann::json& out) const {
    out["value"] = value_;
    out["minValue"] = min_;
    out["maxValue"] = max_;
    out["wholeNumbers"] = wholeNumbers;
    out["interactable"] = interactable;
}

float Slider::Fit(float v) const {
    v = Clamp(v, min_, max_);
    // Rounding can step outside a range with fractional ends, so the result is clamped again to
    // the whole numbers within it: in 0 to 2.6, the value 2.6 rounds to 3 and comes back to 2.
    if (wholeNumbers) v = Clamp(std::nearbyint(v), std::ceil(min_), std::floor(max_));
    return v;
}

bool Slider::Set(float v, bool notify) {
    if (!std::isfinite(v)) return false;
    v = Fit(v);
    if (v == value_) return false;
    value_ = v;
    if (notify && onValueChanged) onValueChanged(value_);
    return true;
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::SetRange(float lo, float hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) return;
    min_ = std::min(lo, hi);
    max_ = std::max(lo, hi);
    float old = value_;
    // A value that still fits stays silent: going from 0..10 to 0..5 leaves 3 alone, but turns 8
    // into 5 and runs the handler.
    value_ = Fit(value_);
    if (value_ != old && onValueChanged) onValueChanged(value_);
}

float Slider::NormalizedValue() const {
    // A range whose ends are equal reports 0, which avoids a division by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

void Slider::SetNormalizedValue(float t) {
    // The clamp pins the value to an end of the range when the finger is dragged past the track.
    if (std::isfinite(t)) SetValue(Lerp(min_, max_, Clamp(t, 0, 1)));
}

float Slider::TravelStart(const Rect& r) const {
    // The handle's centre is inset by its radius so the disc does not stick out sideways: width
    // 300 and radius 20 give a start of 20 and a travel of 260. In a slider narrower than the
    // handle, half the width is used and the travel is 0.
    return r.x + std::min(handleRadius, r.w / 2);
}

float Slider::TravelLength(const Rect& r) const {
    return std::max(0.0f, r.w - 2 * std::min(handleRadius, r.w / 2));
}

void Slider::Paint(Painter& painter, const UIFrame& frame) {
    if (frame.alpha <= 0) return;
    const Rect& r = frame.rect;
    float a = frame.alpha * (interactable ? 1.0f : 0.5f);
    float cy = r.y + r.h / 2, thick = std::min(r.h, 18.0f);
    float x0 = TravelStart(r), x1 = x0 + TravelLength(r);
    float hx = x0 + NormalizedValue() * (x1 - x0);
    // The track runs half its thickness past both ends of the travel, so its round ends are
    // centred on the handle's extreme positions.
    painter.RoundedRect(Rect{x0 - thick / 2, cy - thick / 2, x1 - x0 + thick, thick}, thick / 2,
                        trackColor.WithAlpha(trackColor.a * a));
    painter.RoundedRect(Rect{x0 - thick / 2, cy - thick / 2, hx - x0 + thick, thick}, thick / 2,
                        fillColor.WithAlpha(fillColor.a * a));
    painter.FillCircle({hx, cy}, handleRadius, handleColor.WithAlpha(handleColor.a * a));
    painter.Annulus({hx, cy}, handleRadius * 0.55f, handleRadius * 0.7f,
                    fillColor.WithAlpha(fillColor.a * a));
}

void Slider::DragTo(float localX) {
    Rect r = Frame().rect;
    float len = TravelLength(r);
    if (len <= 0) return;
    SetNormalizedValue((localX - TravelStart(r)) / len);
}

void Slider::UIPress(Vec2 local) {
    dragging_ = interactable;
    if (!dragging_) return;
    Rect r = Frame().rect;
    float hx = TravelStart(r) + NormalizedValue() * TravelLength(r);
    // Grabbing the handle keeps it under the finger where it was taken; a press on the track
    // jumps the handle there.
    if (Vec2::Distance(local, {hx, r.y + r.h / 2}) <= handleRadius) {
        // A handle centred at 100 and taken at 92 stores 8, so dragging to 112 puts the centre at
        // 120.
        grabOffset_ = hx - local.x;
    } else {
        grabOffset_ = 0;
        DragTo(local.x);
    }
}

void Slider::UIDrag(Vec2 local) {
    if (dragging_ && interactable) DragTo(local.x + grabOffset_);
}

Rect Slider::HitRect(Rect local) const {
    return GrowToAtLeast(UIElement::HitRect(local), Theme::kMinTouch);
}

}  // namespace gb

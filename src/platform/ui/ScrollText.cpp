/*
 * Scrolls wrapped text inside a clipped box and keeps an optional scroll bar in step. Paint
 * measures the content and view heights that dragging relies on, so a drag moves nothing until a
 * paint has found text taller than its view. Values are passed to the bar without notifying, which
 * keeps the two-way link from going round in circles.
 */
#include "platform/ui/ScrollText.h"

#include <algorithm>
#include <cmath>

namespace gb {

void ScrollText::Inspect(nlohmann::json& out) const {
    Label::Inspect(out);
    out["value"] = value_;
}

void ScrollText::SetValueWithoutNotify(float v) {
    if (!std::isfinite(v)) return;
    value_ = Clamp(v, 0, 1);
    if (bar_) bar_->SetValueWithoutNotify(value_);
}

void ScrollText::SetValue(float v) {
    float old = value_;
    SetValueWithoutNotify(v);
    if (value_ != old && onValueChanged) onValueChanged(value_);
}

void ScrollText::LinkScrollBar(ScrollBar* bar) {
    bar_ = Ref<ScrollBar>(bar);
    if (!bar) return;
    // Takes over the bar's onValueChanged, replacing a handler set earlier.
    bar->onValueChanged = [self = Ref<ScrollText>(this)](float v) {
        if (self) self->SetValue(v);
    };
    bar->SetValueWithoutNotify(value_);
}

void ScrollText::Paint(Painter& painter, const UIFrame& frame) {
    const Rect& r = frame.rect;
    float pad = std::clamp(padding, 0.0f, std::min(r.w, r.h) / 2);
    Rect inner{r.x + pad, r.y + pad, r.w - 2 * pad, r.h - 2 * pad};
    const Lines& l = LayOut(painter, {inner.w, inner.h});
    contentHeight_ = l.lineHeight * static_cast<float>(l.lines.size());
    viewHeight_ = inner.h;
    if (bar_) bar_->SetSize(contentHeight_ > 0 ? std::min(1.0f, viewHeight_ / contentHeight_) : 1);
    if (text().empty() || frame.alpha <= 0) return;

    Transform2D t = painter.GetTransform();
    // Two opposite corners are mapped and then put in order, so a transform that flips an axis
    // still gives a clip without negative sides.
    Vec2 a = t.Apply({r.x, r.y}), b = t.Apply({r.x + r.w, r.y + r.h});
    painter.SetClip(
        Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
    // Value 1 puts the first line at the top of the inner box, and lower values raise the text:
    // 1000 of text in a view of 400 is raised by 300 at value 0.5.
    DrawLines(painter, inner, inner.y + inner.h + (1 - value_) * Scrollable(), frame.alpha, true);
    painter.SetClip(Rect{});
}

void ScrollText::UIPress(Vec2 local) {
    dragging_ = interactable;
    lastY_ = local.y;
}

void ScrollText::UIDrag(Vec2 local) {
    float dy = local.y - lastY_;
    // Updated even when nothing scrolls, so a text made interactable again in mid-drag does not
    // jump.
    lastY_ = local.y;
    // The text follows the finger: dragging up brings later lines into view.
    if (dragging_ && interactable && Scrollable() > 0) SetValue(value_ - dy / Scrollable());
}

}  // namespace gb

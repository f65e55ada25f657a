/*
 * Lays out interface rectangles by turning anchors, pivot and size into frames. Resolve places one
 * element inside its parent's frame, and Frame repeats that from the canvas down to this element;
 * the pixel rectangle is derived from the result. Nothing is cached, so a changed field shows in
 * the next call.
 */
#include "platform/ui/UIElement.h"

#include <algorithm>
#include <vector>

#include "platform/core/Inspect.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"

namespace gb {

Vec2 UIFrame::ToLocal(Vec2 canvas) const {
    Vec2 d = canvas - origin;
    // Each axis is guarded separately, so an element squashed flat in x still gets a proper y.
    return {scale.x != 0 ? d.x / scale.x : 0, scale.y != 0 ? d.y / scale.y : 0};
}

Rect UIFrame::CanvasRect() const {
    // A negative scale swaps the corners, hence the minimum and the absolute size.
    Vec2 a = ToCanvas({rect.x, rect.y}), b = ToCanvas({rect.x + rect.w, rect.y + rect.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void UIElement::Inspect(nlohmann::json& out) const {
    out["anchoredPosition"] = anchoredPosition;
    out["sizeDelta"] = sizeDelta;
    out["alpha"] = alpha;
}

void UIElement::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotAt;
}

void UIElement::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    // Taken off the full span: an inset of 20 in a 1080 wide parent leaves 1040.
    sizeDelta = {-2 * inset, -2 * inset};
    pivot = {0.5f, 0.5f};
}

void UIElement::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    sizeDelta = offsetMax - offsetMin;
    // Depends on the current pivot and anchors, so set those first. Offsets (10, 10) and (110, 60)
    // with a centred pivot give size delta (100, 50) and position (60, 35).
    anchoredPosition = offsetMin + Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
}

UIFrame UIElement::Resolve(const UIFrame& parent) const {
    Vec2 pmin{parent.rect.x, parent.rect.y}, psize{parent.rect.w, parent.rect.h};
    Vec2 aMin = pmin + Vec2{psize.x * anchorMin.x, psize.y * anchorMin.y};
    Vec2 span = Vec2{psize.x * anchorMax.x, psize.y * anchorMax.y} -
                Vec2{psize.x * anchorMin.x, psize.y * anchorMin.y};
    Vec2 size = span + sizeDelta;
    // The reference point lies at the pivot's share of the anchors' span. With a parent spanning
    // -500 to 500, full stretch, size delta -40 and pivot 0.5, the width is 960 and the pivot
    // lands at 0.
    Vec2 pivotAt = aMin + Vec2{span.x * pivot.x, span.y * pivot.y} + anchoredPosition;
    UIFrame f;
    // Local zero is the pivot, so scaling happens about it.
    f.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    f.origin = parent.ToCanvas(pivotAt);
    Vec2 s = object() ? object()->localScale : Vec2{1, 1};
    f.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    if (fitInside && size.x > 0 && size.y > 0) {
        float k = std::min({1.0f, (psize.x - 2 * fitMargin) / size.x,
                            (psize.y - 2 * fitMargin) / size.y});
        // When the margins use up the parent, k is not positive and the element keeps its scale
        // rather than vanishing or flipping.
        if (k > 0 && k < 1) f.scale = {f.scale.x * k, f.scale.y * k};
    }
    f.alpha = parent.alpha * Clamp(alpha, 0, 1);
    return f;
}

Canvas* UIElement::canvas() const {
    for (Object* o = object(); o; o = o->parent())
        if (auto* c = o->Get<Canvas>()) return c;
    return nullptr;
}

UIFrame UIElement::Frame() const {
    if (auto* self = dynamic_cast<const Canvas*>(this)) return self->RootFrame(self->ScreenSize());
    // Resolve from the canvas (or the topmost object) down to this element.
    std::vector<Object*> chain;
    Canvas* root = nullptr;
    for (Object* o = object(); o; o = o->parent()) {
        // The canvas's own object stays out of the chain, because RootFrame already accounts for
        // it.
        if ((root = o->Get<Canvas>())) break;
        chain.push_back(o);
    }
    UIFrame f;
    if (root)
        f = root->RootFrame(root->ScreenSize());
    else
        f.rect = {0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
    // Walked backwards, from the outermost object in. Objects without a UIElement pass the frame
    // on unchanged, so their scale has no effect.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (auto* e = (*it)->Get<UIElement>()) f = e->Resolve(f);
    return f;
}

Rect UIElement::PixelRect() const {
    UIFrame f = Frame();
    Canvas* c = canvas();
    // Without a canvas there is no pixel mapping, and the result stays in canvas units.
    return c ? c->CanvasToPixelRect(f.CanvasRect()) : f.CanvasRect();
}

Rect UIElement::HitRect(Rect local) const {
    // Negative padding counts as zero, so it cannot shrink the target.
    float p = std::max(0.0f, raycastPadding);
    return {local.x - p, local.y - p, local.w + 2 * p, local.h + 2 * p};
}

Rect GrowToAtLeast(Rect r, float minSide) {
    // Half the growth goes to each side: a 60 wide rectangle with a minimum of 130 moves 35 to the
    // left.
    if (r.w < minSide) {
        r.x -= (minSide - r.w) / 2;
        r.w = minSide;
    }
    if (r.h < minSide) {
        r.y -= (minSide - r.h) / 2;
        r.h = minSide;
    }
    return r;
}

}  // namespace gb

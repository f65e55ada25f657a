#pragma once
// The base of every interface widget: a rectangle laid out against its parent's in canvas units
// with y up. Two anchors pick points of the parent's rectangle (equal anchors: one point; apart: a
// stretch), the pivot is the point of this rectangle that the anchored position places, and the
// size delta is the size beyond the anchors' span. Also a group alpha that children inherit, and
// pointer hooks for widgets that take presses.

#include "platform/core/Behaviour.h"
#include "platform/core/Inspect.h"
#include "platform/core/Math.h"
#include "platform/render/Painter.h"

namespace gb {

class Canvas;

/// A resolved placement: the local point p (origin at the element's pivot) lies at canvas point
/// origin + scale * p; `rect` is the element's rectangle in local units.
struct UIFrame {
    Vec2 origin;
    Vec2 scale{1, 1};
    Rect rect;
    float alpha = 1;  ///< product of the element's and its ancestors' alpha

    Vec2 ToCanvas(Vec2 local) const {
        return {origin.x + scale.x * local.x, origin.y + scale.y * local.y};
    }
    /// Inverse of ToCanvas; a zero scale maps everything to the pivot.
    Vec2 ToLocal(Vec2 canvas) const;
    /// The rectangle in canvas units (lower-left corner, y up).
    Rect CanvasRect() const;
};

class UIElement : public Behaviour {
public:
    Vec2 anchorMin{0.5f, 0.5f};  ///< 0..1 of the parent's rectangle
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};      ///< 0..1 of this rectangle
    Vec2 anchoredPosition;       ///< pivot's offset from the anchors' reference point
    Vec2 sizeDelta{100, 100};    ///< size minus the anchors' span
    float alpha = 1;             ///< group fade, multiplied into every child
    bool raycastTarget = false;  ///< catches presses (a press is then never the world's)
    float raycastPadding = 0;    ///< grows the hit rectangle on every side, canvas units
    bool clipChildren = false;   ///< children draw and take presses only inside this rectangle
    /// Shrinks uniformly (children too) when larger than the parent's rectangle less `fitMargin`
    /// on every side, so a window laid out for a tall screen stays whole on a short one.
    bool fitInside = false;
    float fitMargin = 24;

    GB_TYPENAME(UIElement)
    void Inspect(nlohmann::json& out) const override;

    /// Anchors at one point of the parent, with the pivot at `pivotAt` of this rectangle.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f});
    /// Fills the parent, inset by `inset` on every side.
    void Stretch(float inset = 0);
    /// Places the lower-left and upper-right corners at these offsets from their anchors.
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);

    /// This element's placement inside a parent placed at `parent`.
    UIFrame Resolve(const UIFrame& parent) const;
    /// The canvas this element belongs to (nearest canvas above or on it), or null.
    Canvas* canvas() const;
    /// The placement against the canvas at the current screen size. An element outside any
    /// canvas resolves against a 1080 x 1920 reference area.
    UIFrame Frame() const;
    Rect CanvasRect() const { return Frame().CanvasRect(); }
    /// Rectangle in window pixels (top-left corner, y down).
    Rect PixelRect() const;
    Vec2 PixelCenter() const { return PixelRect().Center(); }

    /// Draws the element; the painter's transform maps local units (y up) to pixels.
    virtual void Paint(Painter& /*painter*/, const UIFrame& /*frame*/) {}
    /// Whether a press over this element stops here (and never reaches the world).
    virtual bool CatchesPresses() const { return raycastTarget; }
    /// Widgets that act on presses (buttons, sliders, ...) return true; a press on any raycast
    /// target goes to the nearest such element on or above it.
    virtual bool HandlesPointer() const { return false; }
    /// A press at a local point; drags and the release follow on the same element.
    virtual void UIPress(Vec2 /*local*/) {}
    virtual void UIDrag(Vec2 /*local*/) {}
    /// `inside`: the release lies in the hit rectangle and the element is still shown.
    virtual void UIRelease(Vec2 /*local*/, bool /*inside*/) {}
    /// The rectangle that takes presses, in local units.
    virtual Rect HitRect(Rect local) const;
    /// The same for the element placed at `frame` (a shrunk window's controls keep their reach).
    virtual Rect HitRectIn(const UIFrame& frame) const { return HitRect(frame.rect); }
};

/// Grows `r` about its centre so that neither side is below `minSide`.
Rect GrowToAtLeast(Rect r, float minSide);

}  // namespace gb

#pragma once
// Orthographic world camera: world units (y up) to window pixels (y down).

#include "platform/core/Math.h"
#include "platform/render/Painter.h"

namespace gb {

/// Looks at `position` and shows `orthographicSize` world units above and below it, filling
/// `viewport` (window pixels, top-left corner and size). A non-positive or non-finite size, or
/// an empty viewport, falls back to one pixel per world unit.
class Camera {
public:
    Vec2 position{484.5f, 267.5f};  // the arena centre
    float orthographicSize = 240;   // half the visible height, in world units
    Rect viewport{0, 0, 1080, 1920};

    /// Window pixels per world unit.
    float PixelsPerUnit() const;
    /// Transform for Painter::SetTransform that draws in world units.
    Transform2D WorldToPixels() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 pixels) const;
    /// The world rectangle the viewport shows, by its lower-left corner and size.
    Rect VisibleWorld() const;
};

}  // namespace gb

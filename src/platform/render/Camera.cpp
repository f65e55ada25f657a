// Orthographic camera mapping.

#include "platform/render/Camera.h"

#include <cmath>

namespace gb {

float Camera::PixelsPerUnit() const {
    // Written as !(x > 0) so that NaN falls back too. The fallback is 1, not 0, because
    // ScreenToWorld and VisibleWorld divide by it.
    if (!(orthographicSize > 0) || !std::isfinite(orthographicSize) || !(viewport.h > 0) ||
        !std::isfinite(viewport.h))
        return 1;
    // With the default values this is 1920 / 480 = 4 pixels per unit.
    return viewport.h / (2 * orthographicSize);
}

Transform2D Camera::WorldToPixels() const {
    float s = PixelsPerUnit();
    Vec2 mid = viewport.Center();
    // World y grows upwards, pixel y downwards: flip y about the camera position.
    return {s, 0, 0, -s, mid.x - position.x * s, mid.y + position.y * s};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToPixels().Apply(world);
}

// Inverse of WorldToPixels, so the two must change together. By default pixel y 0 gives 267.5 +
// 960 / 4 = 507.5, the top of the view.
Vec2 Camera::ScreenToWorld(Vec2 pixels) const {
    float s = PixelsPerUnit();
    Vec2 mid = viewport.Center();
    return {position.x + (pixels.x - mid.x) / s, position.y - (pixels.y - mid.y) / s};
}

Rect Camera::VisibleWorld() const {
    float s = PixelsPerUnit();
    float w = viewport.w / s, h = viewport.h / s;
    return {position.x - w / 2, position.y - h / 2, w, h};
}

}  // namespace gb

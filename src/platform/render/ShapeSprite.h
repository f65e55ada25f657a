#pragma once
// A world visual made of vector shapes (rings with layers, a paddle arc with its highlight, an
// icon), drawn in list order with its object's transform, each tinted by the sprite's colour.

#include <cstdint>
#include <vector>

#include "platform/core/Inspect.h"
#include "platform/render/VectorShape.h"
#include "platform/render/Visual.h"

namespace gb {

class ShapeSprite : public Visual {
public:
    std::vector<VectorShape> shapes;

    /// Appends a shape and returns it for further settings (valid until the next Add).
    VectorShape& Add(const VectorShape& shape);
    /// Local bounds of every shape and glow; an empty rectangle at the origin with no shapes.
    Rect LocalBounds() const;
    /// World rectangle that holds everything drawn.
    Rect WorldBounds() const;

    /// Glows first (additive, under every shape), then the shapes in the sprite's blend mode.
    void Draw(Painter& painter) override;

    GB_INSPECT(ShapeSprite, color)

private:
    void DrawGlows(Painter& painter, Color tint) const;
    // Names what the sprite paints: its shapes, whole or only their halos.
    std::uint64_t Key(bool whole) const;
    // Every shape (with `halos`, every shape with a halo) is round about the origin, so the
    // sprite (or its halos) looks the same however it turns.
    bool Upright(bool halos) const;
};

}  // namespace gb

#pragma once
// A coloured vector picture: a rectangle, rounded rectangle, circle, ring or theme icon filling
// the element's rectangle, or whatever a custom draw callback paints there.

#include <cstdint>
#include <functional>

#include "platform/ui/Theme.h"
#include "platform/ui/UIElement.h"

namespace gb {

class Image : public UIElement {
public:
    enum class Shape { Rect, Rounded, Circle, Ring, Icon };
    Color color;
    Shape shape = Shape::Rect;
    float cornerRadius = Theme::kRadiusSmall;  ///< Rounded
    float ringThickness = 12;                  ///< Ring, inward from the edge
    gb::Icon icon = gb::Icon::StarFilled;      ///< Icon
    BlendMode blend = BlendMode::Alpha;        ///< Additive for glows
    /// Replaces the shape when set: draws into `rect` (local units, y up) with the colour,
    /// group alpha applied.
    std::function<void(Painter&, Rect rect, Color color)> draw;
    /// Nonzero: `draw` always paints the same for one size, so, in the alpha blend, it may be
    /// kept as a picture under this key (see Painter::Picture).
    std::uint64_t drawKey = 0;

    GB_INSPECT(Image, color)

    void SetColor(Color c) { color = c; }
    void Paint(Painter& painter, const UIFrame& frame) override;
};

}  // namespace gb

#pragma once
// A rounded rectangle behind a group of elements: a window, a bar, a dimming cover. By default
// it blocks presses over it, so neither the world nor elements under it see them.

#include "platform/ui/Theme.h"
#include "platform/ui/UIElement.h"

namespace gb {

class Panel : public UIElement {
public:
    Color color = Theme::kPanel;
    float cornerRadius = Theme::kRadiusPanel;
    Color borderColor = Theme::kPanelBorder;
    float borderWidth = 0;  ///< 0 draws no border
    bool blocksInput = true;

    GB_INSPECT(Panel, color, blocksInput)

    bool CatchesPresses() const override { return blocksInput; }
    void Paint(Painter& painter, const UIFrame& frame) override;
};

}  // namespace gb

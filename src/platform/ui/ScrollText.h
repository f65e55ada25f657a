#pragma once
// A text area taller than its box: the text is wrapped to the box, clipped to it and scrolled by
// dragging. value 1 shows the top of the text, 0 the bottom. A linked ScrollBar follows the
// text and scrolls it.

#include <functional>

#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"

namespace gb {

class ScrollText : public Label {
public:
    bool interactable = true;
    std::function<void(float)> onValueChanged;
    float padding = 24;  ///< text inset from the box's edges, local units

    ScrollText() {
        raycastTarget = true;
        align = TextAlign::Left;
        verticalAlign = VAlign::Top;
    }
    const char* TypeName() const override { return "ScrollText"; }
    void Inspect(nlohmann::json& out) const override;

    float value() const { return value_; }
    /// Clamps to 0..1 and moves a linked bar; runs onValueChanged when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// Two-way link: the bar's handle follows the text and dragging it scrolls the text.
    void LinkScrollBar(ScrollBar* bar);
    /// Height of the wrapped text and of the visible part, from the last paint.
    float ContentHeight() const { return contentHeight_; }
    float ViewHeight() const { return viewHeight_; }

    void Paint(Painter& painter, const UIFrame& frame) override;
    bool HandlesPointer() const override { return true; }
    void UIPress(Vec2 local) override;
    void UIDrag(Vec2 local) override;
    void UIRelease(Vec2, bool) override { dragging_ = false; }

private:
    float Scrollable() const {
        return contentHeight_ > viewHeight_ ? contentHeight_ - viewHeight_ : 0;
    }

    Ref<ScrollBar> bar_;
    float value_ = 1;
    float contentHeight_ = 0, viewHeight_ = 0;
    float lastY_ = 0;
    bool dragging_ = false;
};

}  // namespace gb

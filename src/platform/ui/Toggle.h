/*
 * Declares a two-state control that keeps its own value and optionally reports changes to one
 * listener.
 */
#pragma once
// An on/off box: a tap flips it. Setting isOn runs onValueChanged only when it changes.

#include <functional>

#include "platform/ui/Theme.h"
#include "platform/ui/UIElement.h"

namespace gb {

class Toggle : public UIElement {
public:
    // Blocks taps and dims the box; SetIsOn still works from code.
    bool interactable = true;
    std::function<void(bool)> onValueChanged;
    Color boxColor = Theme::kTrack;
    Color checkColor = Theme::kAccent;

    Toggle() {
        // Off by default in UIElement, where it decides whether presses are caught.
        raycastTarget = true;
        sizeDelta = {Theme::kMinTouch, Theme::kMinTouch};
    }
    const char* TypeName() const override { return "Toggle"; }
    void Inspect(nlohmann::json& out) const override;

    bool isOn() const { return on_; }
    void SetIsOn(bool on);
    // Sets the value without running the callback, for showing a state that is already in force.
    void SetIsOnWithoutNotify(bool on) { on_ = on; }

    void Paint(Painter& painter, const UIFrame& frame) override;
    bool HandlesPointer() const override { return true; }
    void UIRelease(Vec2 local, bool inside) override;
    Rect HitRect(Rect local) const override;

private:
    bool on_ = false;
};

}  // namespace gb

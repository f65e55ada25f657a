#pragma once
// A pressable element: a click is a press and a release inside it while it is interactable.
// `calls` names what the scene wired it to (e.g. "UIManager.SwitchPaused()"), for inspection
// and scripted taps. Its hit rectangle is never smaller than a finger.

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/Theme.h"
#include "platform/ui/UIElement.h"

namespace gb {

class Button : public UIElement {
public:
    std::string calls;
    bool interactable = true;
    std::function<void()> onClick;

    Color color = Theme::kButton;
    Color pressedColor = Theme::kButtonPressed;
    Color disabledColor = Theme::kButtonDisabled;
    float cornerRadius = Theme::kRadiusButton;
    Color borderColor = Theme::kAccent.WithAlpha(0.65f);
    float borderWidth = Theme::kBorderWidth;
    std::optional<gb::Icon> icon;  ///< drawn centred, at 60 % of the smaller side
    Color iconColor = Theme::kText;
    float minTouchSize = Theme::kMinTouch;  ///< smallest hit side, local units

    Button() { raycastTarget = true; }
    GB_INSPECT(Button, calls, interactable)

    /// What a tap does: runs onClick if the button is interactable.
    void Click();
    /// A press is held on it and the pointer is over it.
    bool pressed() const { return held_ && over_; }

    void Paint(Painter& painter, const UIFrame& frame) override;
    bool HandlesPointer() const override { return true; }
    void UIPress(Vec2 local) override;
    void UIDrag(Vec2 local) override;
    void UIRelease(Vec2 local, bool inside) override;
    Rect HitRect(Rect local) const override;
    /// minTouchSize holds in the canvas's units, however much the window around it shrank.
    Rect HitRectIn(const UIFrame& frame) const override;
    void OnDisable() override { held_ = false; }

private:
    bool held_ = false;
    bool over_ = false;
};

}  // namespace gb

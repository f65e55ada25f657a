#pragma once
// A vertical scroll bar whose value is how far the content is from its end: 1 puts the handle at
// the top (the start of a document), 0 at the bottom (its end). `size` is the handle's share of the
// bar (what part of the content shows). Dragging the handle moves it with the finger; a press on
// the track jumps the handle's centre there. onValueChanged runs when the value changes by either,
// or by SetValue.

#include <functional>

#include "platform/ui/Theme.h"
#include "platform/ui/UIElement.h"

namespace gb {

class ScrollBar : public UIElement {
public:
    bool interactable = true;
    std::function<void(float)> onValueChanged;
    Color trackColor = Theme::kTrack.WithAlpha(0.6f);
    Color handleColor = Theme::kAccent;
    float minHandleLength = 60;  ///< local units

    ScrollBar() {
        raycastTarget = true;
        sizeDelta = {24, 600};
    }
    const char* TypeName() const override { return "ScrollBar"; }
    void Inspect(nlohmann::json& out) const override;

    float value() const { return value_; }
    float size() const { return size_; }
    /// Clamps to 0..1; a non-finite value is ignored.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetSize(float s);

    void Paint(Painter& painter, const UIFrame& frame) override;
    bool HandlesPointer() const override { return true; }
    void UIPress(Vec2 local) override;
    void UIDrag(Vec2 local) override;
    void UIRelease(Vec2, bool) override { dragging_ = false; }
    Rect HitRect(Rect local) const override;

private:
    float HandleLength(const Rect& r) const;
    float HandleCentre(const Rect& r) const;  // local y
    void DragTo(float localY);

    float value_ = 1, size_ = 0.2f;
    float grabOffset_ = 0;
    bool dragging_ = false;
};

}  // namespace gb

#pragma once
// A horizontal slider from minValue (left) to maxValue (right), dragged by its handle or set by a
// press on the track. Setting the value (from code or by dragging) runs onValueChanged only when
// the stored value actually changes, so a handler that sets it again cannot loop;
// SetValueWithoutNotify never runs it. With wholeNumbers the value is rounded to the nearest
// integer (halves to even).

#include <functional>

#include "platform/ui/Theme.h"
#include "platform/ui/UIElement.h"

namespace gb {

class Slider : public UIElement {
public:
    bool wholeNumbers = false;
    bool interactable = true;
    std::function<void(float)> onValueChanged;
    Color trackColor = Theme::kTrack;
    Color fillColor = Theme::kAccent;
    Color handleColor = Theme::kText;
    float handleRadius = Theme::kHandleRadius;

    Slider() { raycastTarget = true; }
    const char* TypeName() const override { return "Slider"; }
    void Inspect(nlohmann::json& out) const override;

    float value() const { return value_; }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    /// Clamps (and rounds with wholeNumbers); a non-finite value is ignored.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// Sets the range (given in either order) and re-clamps the value, notifying if it moves.
    void SetRange(float lo, float hi);
    /// Position of the value in the range, 0..1.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void Paint(Painter& painter, const UIFrame& frame) override;
    bool HandlesPointer() const override { return true; }
    void UIPress(Vec2 local) override;
    void UIDrag(Vec2 local) override;
    void UIRelease(Vec2, bool) override { dragging_ = false; }
    Rect HitRect(Rect local) const override;

private:
    float Fit(float v) const;
    bool Set(float v, bool notify);
    // The handle's travel in local x: from the left end to the right end of the track.
    float TravelStart(const Rect& r) const;
    float TravelLength(const Rect& r) const;
    void DragTo(float localX);

    float min_ = 0, max_ = 1, value_ = 0;
    float grabOffset_ = 0;  // handle centre minus the pointer, kept while dragging
    bool dragging_ = false;
};

}  // namespace gb

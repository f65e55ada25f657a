#pragma once
// Keeps a scene's interface arranged for the screen it is on. The builder lays a scene out for
// a portrait screen; on a screen wider than tall this runs the scene's landscape pass over that
// layout and folds the windows too tall for the screen (LandscapeWindows). When the screen
// changes size it first puts back what the last arrangement changed (every moved piece's
// portrait placement, every window as built) and then arranges again for the new size, so a
// live scene shows what a scene built at that size would. Texts, shown windows and everything
// else the game has set stay as they are.
// Made last by a scene's builder: it wakes after the layout classes have placed their elements.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "ui/LandscapeWindows.h"

namespace gb {

class UIElement;

class ScreenArrangement : public Behaviour {
public:
    GB_TYPENAME(ScreenArrangement)

    /// The scene's landscape pass; it moves pieces through Move. Runs on landscape screens only.
    std::function<void(ScreenArrangement&)> landscape;

    void Awake() override;
    void OnScreenResize() override;

    /// The element of the object named `name` (hidden ones too), its placement kept the first
    /// time an arrangement moves it; null when the scene has no such element.
    UIElement* Move(const std::string& name);

private:
    /// Everything that places an element against its parent, and its object's scale.
    struct Placement {
        Ref<UIElement> element;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, scale;
    };
    void Arrange();
    void Restore();

    std::vector<Placement> kept_;
    LandscapeWindows windows_;
};

}  // namespace gb

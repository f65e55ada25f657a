/*
 * Applies the landscape layout and takes it back when the screen changes size. Move records an
 * element's placement before handing it out, Arrange runs the landscape pass and then folds
 * windows, and Restore undoes the two in reverse.
 */
#include "ui/ScreenArrangement.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIElement.h"

namespace gb {

void ScreenArrangement::Awake() {
    Arrange();
}

void ScreenArrangement::OnScreenResize() {
    Restore();
    Arrange();
}

UIElement* ScreenArrangement::Move(const std::string& name) {
    Object* o = engine().FindEvenHidden(name);
    UIElement* u = o ? o->Get<UIElement>() : nullptr;
    if (!u) return nullptr;
    // Records an element once per arrangement; a second entry would hold an already moved
    // placement and, restored later, overwrite the portrait one.
    if (std::none_of(kept_.begin(), kept_.end(),
                     [u](const Placement& p) { return p.element == u; }))
        kept_.push_back({Ref<UIElement>(u), u->anchorMin, u->anchorMax, u->pivot,
                         u->anchoredPosition, u->sizeDelta, o->localScale});
    return u;
}

void ScreenArrangement::Arrange() {
    const Input& in = engine().input();
    const Vec2 screen{static_cast<float>(in.screenWidth), static_cast<float>(in.screenHeight)};
    if (!Canvas::Landscape(screen)) return;
    if (landscape) landscape(*this);
    windows_.Fold(engine(), screen);
}

void ScreenArrangement::Restore() {
    windows_.Unfold();
    for (const Placement& p : kept_)
        if (UIElement* u = p.element.get()) {
            u->anchorMin = p.anchorMin;
            u->anchorMax = p.anchorMax;
            u->pivot = p.pivot;
            u->anchoredPosition = p.anchoredPosition;
            u->sizeDelta = p.sizeDelta;
            u->object()->localScale = p.scale;
        }
    // Emptied so that the next arrangement records placements afresh.
    kept_.clear();
}

}  // namespace gb

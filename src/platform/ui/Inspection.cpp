/*
 * Walks the engine's objects and copies out names, texts and button states, so the results stay
 * usable after the scene changes.
 */
#include "platform/ui/Inspection.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace gb {

std::vector<std::pair<std::string, std::string>> CollectShownLabels(Engine& engine) {
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& o : engine.objects()) {
        if (!o->IsShown()) continue;
        // Goes through all behaviours, so an object with two enabled labels gives two entries
        // under the same name.
        for (auto& b : o->behaviours())
            if (auto* l = dynamic_cast<Label*>(b.get()); l && l->enabled())
                out.emplace_back(o->name, l->text());
    }
    return out;
}

// Hidden buttons are kept here. The shown flag needs both a shown object and an enabled button,
// while interactable is passed on separately.
std::vector<ButtonInfo> CollectButtons(Engine& engine) {
    std::vector<ButtonInfo> out;
    for (auto& o : engine.objects()) {
        if (o->IsGone()) continue;
        for (auto& b : o->behaviours())
            if (auto* button = dynamic_cast<Button*>(b.get()))
                out.push_back({o->name, button->calls, o->IsShown() && button->enabled(),
                               button->interactable});
    }
    return out;
}

std::vector<std::string> CollectShownUI(Engine& engine) {
    std::vector<std::string> out;
    for (auto& o : engine.objects())
        if (o->IsShown() && o->Get<UIElement>()) out.push_back(o->name);
    return out;
}

}  // namespace gb

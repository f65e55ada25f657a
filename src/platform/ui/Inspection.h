#pragma once
// What the simulator's state file shows of the interface, read straight from the engine's
// objects (no canvas needed), in creation order.

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"

namespace gb {

struct ButtonInfo {
    std::string name;
    std::string calls;
    bool shown = false;
    bool interactable = true;
};

/// (object name, text) of every shown, enabled label (scrolling texts included).
std::vector<std::pair<std::string, std::string>> CollectShownLabels(Engine& engine);
/// Every button not removed, shown or hidden.
std::vector<ButtonInfo> CollectButtons(Engine& engine);
/// Names of the shown objects that carry an interface element.
std::vector<std::string> CollectShownUI(Engine& engine);

}  // namespace gb

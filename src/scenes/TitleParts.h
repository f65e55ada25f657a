#pragma once
// The pieces of the title screen's interface: the shop windows (hearts, items, videos, daily
// reward), the information windows (modes, help, options, credits, quit) and the consent
// windows (uninstall warning, advert question, first-start consent, the two documents).
// Internal to src/scenes.

#include <string>

#include "scenes/HudKit.h"
#include "scenes/PlayHudParts.h"

namespace gb {

class CloseWindow;
class LoadOnClick;
class TitleScreenMenus;

namespace titleparts {

struct TitleBuild {
    Engine& e;
    Object* canvas = nullptr;
    TitleScreenMenus* t = nullptr;
    LoadOnClick* load = nullptr;
    CloseWindow* closer = nullptr;
};

/// A button that loads build index `index` through the scene button.
Button* MakeSceneButton(TitleBuild& b, Object* parent, const std::string& name, Vec2 position,
                        Vec2 size, int index, const std::string& key);
/// A button that hides the window named `window` through CloseWindow.
Button* MakeCloseWindowButton(TitleBuild& b, Object* frame, const std::string& window,
                              Vec2 position);

void BuildShopWindows(TitleBuild& b);
void BuildInfoWindows(TitleBuild& b);
void BuildConsentWindows(TitleBuild& b);

}  // namespace titleparts
}  // namespace gb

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

/// A modal window, hidden, stored in `field`; returns its frame.
Object* Window(TitleBuild& b, const std::string& name, Vec2 size,
               Ref<Object> TitleScreenMenus::*field);

/// A button that calls `call` (recorded as "TitleScreenMenus.<call>") on the title menus.
template <class F>
Button* MenuButton(TitleBuild& b, Object* parent, const std::string& name, Vec2 position, Vec2 size,
                   const std::string& call, F f, const std::string& key) {
    return kit::MakeButton(b.e, parent, name, kit::kCentre, position, size,
                           "TitleScreenMenus." + call, hudparts::On(b.t, f), key);
}

void BuildShopWindows(TitleBuild& b);
void BuildInfoWindows(TitleBuild& b);
void BuildConsentWindows(TitleBuild& b);

}  // namespace titleparts
}  // namespace gb

#pragma once
// The pieces that the interface builders of the play scenes share: the top bar, the pause
// panel's frame, the leave confirmation, the hearts windows, the battery windows and the
// instruction panel. Internal to src/scenes.

#include <functional>
#include <string>

#include "scenes/HudKit.h"
#include "scenes/LevelHud.h"

namespace gb {

class ArcadeSpecificMenuItems;
class OpenRandomWindows;
class UIManager;

namespace hudparts {

/// A handler that runs `f` on `target` while it is alive (a removed controller is skipped).
template <class T, class F>
std::function<void()> On(T* target, F f) {
    Ref<T> ref(target);
    return [ref, f] {
        if (T* t = ref.get()) f(*t);
    };
}

/// The `calls` text and the handler of a button that calls `call` on `target` of `Class`:
///   MakeButton(..., GB_HUD_CALL(ui, UIManager, SwitchPaused()))
#define GB_HUD_CALL(target, Class, call) \
    std::string(#Class "." #call), ::gb::hudparts::On(target, [](Class& t) { t.call; })

/// The controllers and the references a builder fills.
struct Build {
    Engine& e;
    LevelHudRefs& refs;
    Object* canvas = nullptr;
    UIManager* ui = nullptr;
    OpenRandomWindows* windows = nullptr;
    ArcadeSpecificMenuItems* menus = nullptr;  ///< arcade levels only
    bool arcade = false;
};

/// The canvas and the controllers every play scene holds (UIManager, OpenRandomWindows).
void MakeCommonControllers(Build& b, const std::string& canvasName);

/// livesPanel (hearts, life timer, batteries) and scorePanel (scores, paddle icons) at the top,
/// and the pause button. Returns the scorePanel.
Object* BuildTopBar(Build& b);

/// The pause panel (a modal window; also the round's start panel) with its continue button.
/// Returns the window's frame for the mode's own content; `modeDescrip` and
/// `startButtonFrame` are made inside it and returned too.
Object* BuildPauseFrame(Build& b, Object*& modeDescrip, Object*& startButtonFrame);

/// The confirmation before leaving a started round.
void BuildLeaveConfirm(Build& b);
/// The hearts window, the bought-heart notice and the full-hearts notice.
void BuildHeartsWindows(Build& b);
/// The not-enough-batteries window (shared by the continue, items and hearts) and the
/// free-batteries window.
void BuildBatteryWindows(Build& b);
/// The round's instruction panel with its text label (returned) and close button.
Label* BuildInstPanel(Build& b, const std::string& textKey);

}  // namespace hudparts
}  // namespace gb

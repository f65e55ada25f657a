/*
 * Plays the click, then finds the window by name and hides it.
 */
#include "ui/CloseWindow.h"

#include "ui/HudAccess.h"

namespace gb {

void CloseWindow::Close(const std::string& windowName) {
    hud::Click();
    windowToBeClosed = Ref<Object>(engine().Find(windowName));
    hud::Hide(windowToBeClosed);
}

}  // namespace gb

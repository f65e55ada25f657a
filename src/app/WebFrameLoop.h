#pragma once
// The web build's frame loop: the browser's animation frames drive the window's frames; a
// hidden tab counts as focus loss and stops the loop until it shows again.

#include <memory>

#include "app/WindowFrame.h"

namespace gb {

/// Hands the window to the browser's animation frames; never returns to the caller.
void RunInBrowser(std::unique_ptr<WindowFrame> frame);

}  // namespace gb

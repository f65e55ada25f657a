#pragma once
// The game window's icon, drawn from the game's own SVG icon.

#include <string>

struct SDL_Window;

namespace gb {

/// Sets `window`'s icon from the SVG file `path`, rasterised at 64 x 64 pixels. False (and no
/// icon) when the file cannot be read or drawn; the game runs on without it.
bool SetWindowIcon(SDL_Window* window, const std::string& path);

}  // namespace gb

#pragma once
// Renders the game's current frame with the software renderer and writes it as a PNG; needs
// no display.

#include <string>

namespace gb {

class Game;

bool SaveScreenshot(Game& game, const std::string& path, int width, int height, std::string* error);

}  // namespace gb

#pragma once
// Fills the engine's scene table with every scene the game has.

namespace gb {

class SceneTable;

void RegisterScenes(SceneTable& table);

}  // namespace gb

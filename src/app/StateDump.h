#pragma once
// The simulator's state file: the scene, the clock, the records, the live single objects, what
// the interface shows, the sounds played, the advert service's log, the settings and the steps
// still pending.

#include <nlohmann/json.hpp>

namespace gb {

class Game;

nlohmann::json BuildStateDump(Game& game);

}  // namespace gb

#pragma once
// A level's layout as read from data/levels/areaAA/levelLL.json: the arena's bumpers, the rings
// with their groups, and the ball tuning over the shared tuning.json. Positions are in world
// units relative to the arena centre.

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace gb {

/// The ball's scene values, from tuning.json with the level's own overrides.
struct BallTuning {
    float speedAdder = 100;
    float speedMultiplier = 60;
    float ChallengeModeSpeed = 3;
    float speedRateIncrease = 20;
    float timeToSpeedUp = 30;
    float deathRange = 250;
};

/// A group of rings about a pivot: it may turn steadily, turn in random bursts, and be one of
/// the sets a switch ring shows or hides.
struct RingGroup {
    std::string name;
    Vec2 position;     ///< pivot, relative to the arena centre
    float spin = 0;    ///< degrees per second, counter-clockwise
    float twitch = 0;  ///< fastest burst in degrees per second (0: none)
    bool Turns() const { return spin != 0 || twitch != 0; }
};

enum class RingKind { Breakable, Light, Bad, Switch, NoBreak, PowerUp, Treasure, Item };

/// The name a level file gives the kind.
const char* RingKindName(RingKind kind);

struct RingSpec {
    static constexpr size_t kMaxSwitchSets = 3;

    RingKind kind = RingKind::Breakable;
    Vec2 position;  ///< relative to the arena centre
    float radius = 20;
    int strength = 1;  ///< breakable: hits to break
    /// Breakable: the drop's kind; power-up ring: the kind it applies; item ring: its shower's.
    int powerUpType = 0;
    int powerUpChance = 0;  ///< 0..99 scale
    int scoreUpChance = 0;
    bool PU[8] = {};       ///< PU2..PU9
    int spawns = 0;        ///< treasure and item rings: pickups of the break (0: the default 5)
    bool startOn = false;  ///< switch ring: its starting state
    std::vector<std::string> onSets;   ///< switch ring: groups shown while on
    std::vector<std::string> offSets;  ///< switch ring: groups shown while off
    std::string group;                 ///< empty: stands on its own
};

struct BumperSpec {
    Vec2 position;
    float radius = 20;
};

class LevelFile {
public:
    /// Version 2 reads a group's twitch as a burst speed; version 1 files (a swing in degrees
    /// over a period) still load.
    static constexpr int kVersion = 2;
    /// tuning.json's own version.
    static constexpr int kTuningVersion = 1;
    /// Nothing may stand beyond this distance from the centre: the paddles' inner edge less a
    /// ball's width, so a ball always fits between a ring and a paddle.
    static constexpr float kRingZone = 195;
    /// The arena's rim, the outer edge of the paddles' path.
    static constexpr float kArenaRadius = 232;

    int version = 0;
    int area = 0, level = 0;
    int levelType = -1;  ///< the catalogue's type, when the file states it (-1: not stated)
    std::string why;     ///< a sentence on what the layout teaches
    BallTuning ball;
    std::vector<BumperSpec> bumpers;
    std::vector<RingGroup> groups;
    std::vector<RingSpec> rings;

    /// The count of rings of `kind`.
    int Count(RingKind kind) const;
    /// Rings that must go to clear the level: breakable, treasure and item rings.
    int CountedRings() const;
    const RingGroup* FindGroup(const std::string& name) const;
};

}  // namespace gb

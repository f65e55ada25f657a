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

/// A group of rings turning about its own centre.
struct RingGroup {
    std::string name;
    Vec2 position;     ///< pivot, relative to the arena centre
    float spin = 0;    ///< degrees per second, counter-clockwise
    float twitch = 0;  ///< degrees of back-and-forth swing (0: none)
    float period = 2;  ///< seconds per swing
};

enum class RingKind { Breakable };

struct RingSpec {
    RingKind kind = RingKind::Breakable;
    Vec2 position;  ///< relative to the arena centre
    float radius = 20;
    int strength = 1;  ///< hits to break
    int powerUpType = 0;
    int powerUpChance = 0;  ///< 0..99 scale
    int scoreUpChance = 0;
    bool PU[8] = {};    ///< PU2..PU9
    std::string group;  ///< empty: stands on its own
};

struct BumperSpec {
    Vec2 position;
    float radius = 20;
};

class LevelFile {
public:
    static constexpr int kVersion = 1;
    /// Nothing may stand beyond this distance from the centre: the paddles' inner edge less a
    /// ball's width, so a ball always fits between a ring and a paddle.
    static constexpr float kRingZone = 195;
    /// The arena's rim, the outer edge of the paddles' path.
    static constexpr float kArenaRadius = 232;

    int version = 0;
    int area = 0, level = 0;
    BallTuning ball;
    std::vector<BumperSpec> bumpers;
    std::vector<RingGroup> groups;
    std::vector<RingSpec> rings;

    /// The count of rings of `kind`.
    int Count(RingKind kind) const;
    const RingGroup* FindGroup(const std::string& name) const;
};

}  // namespace gb

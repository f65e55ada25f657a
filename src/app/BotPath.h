#pragma once
// The autoplayer's foresight: follows a ball in a straight line, bouncing off the standing
// circles, to the point where it reaches the paddles' circle.

#include <vector>

#include "app/BotView.h"

namespace gb {

struct BotCrossing {
    bool found = false;
    Vec2 point;                       ///< world units
    float angle = 0;                  ///< degrees about the arena centre (0: to the right, 90: up)
    float time = 0;                   ///< seconds until it gets there at its present speed
    int ringHits = 0;                 ///< rings struck on the way
    int targetHits = 0, badHits = 0;  ///< ... of them, targets and bad rings
    Vec2 direction;                   ///< its heading when it gets there
};

class BotPath {
public:
    /// Where a ball's centre meets the paddles' inner face (217 less the ball's radius).
    static constexpr float kCrossRadius = 210;
    static constexpr float kBallRadius = 7;

    /// Follows the ball from `position` heading along `velocity` through at most `bounces`
    /// bounces. Not found when the ball stands still or bounces on past the limit.
    static BotCrossing Trace(Vec2 position, Vec2 velocity,
                             const std::vector<BotObstacle>& obstacles, int bounces = 10);
};

}  // namespace gb

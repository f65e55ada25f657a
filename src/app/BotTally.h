#pragma once
// Keeps the autoplayer's figures for one level while it plays: game time in play, when the level
// was won, and the longest stretches in which no ball touched a paddle or a ring (and no ball
// touched a ring). Contacts are seen as a ball's sudden change of heading, as an onlooker would.

#include <cstdint>
#include <map>

#include "app/BotView.h"

namespace gb {

class BotTally {
public:
    /// Takes in the frame that just ran (`dt` seconds of game time unless paused).
    void Observe(const BotView& view, float dt);

    double playSeconds() const { return play_; }
    /// Game seconds in play when the last ring went; negative while not won.
    double winSeconds() const { return win_; }
    double longestUntouched() const { return longestUntouched_; }
    double longestWithoutRing() const { return longestNoRing_; }
    int paddlesLost() const { return paddlesLost_; }
    /// Game seconds in play since a ball last struck a ring that counts towards the goal, or
    /// the score went up (0 while no ball flies).
    double sinceTarget() const { return noTarget_; }

private:
    double play_ = 0, win_ = -1;
    double untouched_ = 0, noRing_ = 0, noTarget_ = 0, longestUntouched_ = 0, longestNoRing_ = 0;
    int paddlesLost_ = 0, lastPaddles_ = -1;
    float lastScore_ = 0;
    std::map<uint64_t, Vec2> headings_;  // flying balls' last unit velocities by object id
};

}  // namespace gb

#pragma once
// What the autoplayer sees of a running level in one frame, as a player's eyes would: the balls,
// the rings and bumpers they can strike, the paddle assembly's turn, the round's counters and
// which panels are up. Captured read-only from the scene; nothing here writes game state.

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace gb {

class Engine;

struct BotBall {
    uint64_t id = 0;
    Vec2 position;        ///< world units
    Vec2 velocity;        ///< world units per second
    bool flying = false;  ///< launched (not resting or held on the assembly)
};

struct BotObstacle {
    /// What striking it does: brings the level closer to its end, costs balls, or only bounces.
    enum class Kind { Target, Bad, Solid };
    Vec2 centre;
    float radius = 0;   ///< the solid circle's radius (the ball's own radius not included)
    bool ring = false;  ///< any kind of ring, not a bumper or the barrier
    Kind kind = Kind::Solid;
};

class BotView {
public:
    // The buttons that open a level, by what they call.
    static constexpr const char* kCloseInstruction = "UIManager.InstPanelDeactive()";
    static constexpr const char* kSkipTutorial = "ArcadeSpecificMenuItems.SkipTutorial()";
    static constexpr const char* kBegin = "UIManager.SwitchPaused()";

    bool inRound = false;  ///< a level scene with its round manager
    bool paused = true;
    bool assembly = false;  ///< the paddle assembly stands
    float rotation = 0;     ///< its turn in degrees (0: bottom paddle straight down)
    bool blocked = false;   ///< a lost paddle is being replaced: presses are ignored
    bool ballInPlay = false;
    bool topGrip = false;  ///< the assembly's upper half is a grip of its own
    int bricksLeft = 0, paddlesLeft = 0;
    float score = 0;
    bool tallied = false;           ///< the level-complete score is final
    bool gameOver = false;          ///< the game-over panel is up
    bool instructionShown = false;  ///< an instruction panel waits for its "Got it"
    bool tutorialShown = false;     ///< the item tutorial offers its "Skip"
    int levelType = 0;
    float limitsX = 0, limitsY = 0;  ///< percent of the screen, limited-paddle levels
    Vec2 aimPoint;                   ///< where a launch heads (the "ZenAimPoint" marker)
    Vec2 pivotPixel;                 ///< the arena centre in window pixels
    float pixelsPerUnit = 1;
    int screenWidth = 0, screenHeight = 0;
    std::vector<BotBall> balls;
    std::vector<BotObstacle> obstacles;

    /// Reads the running scene.
    static BotView Capture(Engine& engine);
    /// Window pixel (y down) of a world point.
    Vec2 ToPixel(Vec2 world) const;
    /// Whether the paddles are limited to a box below the pivot.
    bool Limited() const { return levelType == 1 || levelType == 3; }
};

}  // namespace gb

#pragma once
// The autoplayer's hand: from what it sees each frame it taps through the panels that open a
// level, holds a finger on the paddle grip, turns the assembly to meet the ball where it will
// cross the paddles' circle, and lifts the finger to launch or to let a ball the magnet holds go.
// It acts only through pointer events and button taps, as a player does.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "app/BotPath.h"
#include "app/BotTally.h"
#include "app/BotView.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"

namespace gb {

/// How well the simulated player plays.
struct BotSkill {
    std::string name;
    float reactionSeconds = 0;       ///< what it sees reaches its finger this much later
    float aimErrorDegrees = 0;       ///< spread of where on the paddle it meets the ball
    float turnDegreesPerSecond = 0;  ///< fastest swing of the finger round the pivot
    bool plansLaunches = false;      ///< aims the launch at rings (else launches where it stands)
    /// After this long without a ring struck it lets the ball go, while it has a paddle to spare,
    /// to launch again at a ring (0: never).
    float relaunchAfterSeconds = 0;

    static BotSkill Strong();
    static BotSkill Ordinary();
};

/// One thing the hand does before the next frame.
struct BotAction {
    enum class Kind { Tap, Pointer };
    Kind kind = Kind::Pointer;
    std::string calls;  ///< Tap: the `calls` of the shown button to tap
    InputEvent event;   ///< Pointer: the event to queue
};

class BotPilot {
public:
    static constexpr int64_t kFinger = 7;

    BotPilot(const BotSkill& skill, uint64_t seed);

    /// Decides this frame's actions from the scene as it stands; `dt` is the frame's length.
    std::vector<BotAction> Act(const BotView& view, float dt);

    /// Finger offset from the pivot (window pixels, y down) that turns the assembly to
    /// `rotation` with the bottom grip held, inside the limited-paddle box where there is one.
    static Vec2 FingerOffset(const BotView& view, float rotation);
    /// The widest turn either side of straight down a limited level allows (180: unlimited).
    static float TurnLimit(const BotView& view);

private:
    void Menus(const BotView& view, std::vector<BotAction>& out);
    void Play(const BotView& view, std::vector<BotAction>& out);
    /// The turn to launch the resting ball from, or to release the `held` one from.
    float LaunchRotation(const BotView& view, bool held);
    /// The turn that meets the most urgent ball, or the present one when none is coming.
    float MeetRotation(const BotView& view);
    /// How far (degrees) to put the paddle's middle from where ball `c` crosses, so that its
    /// rebound heads for rings; 0 for a player who does not plan.
    float ReboundOffset(const BotView& view, const BotCrossing& c) const;
    void Pointer(InputEvent::Type type, const BotView& view, std::vector<BotAction>& out);
    float Gaussian();

    BotSkill skill_;
    BotTally watch_;          ///< its own impression of the play: how long since a ring was struck
    bool lettingGo_ = false;  ///< stays away from the ball to launch again
    Random random_;
    float clock_ = 0;  ///< seconds since the pilot started
    float lastMenuTap_ = -1;
    bool fingerDown_ = false;
    float fingerSince_ = 0;     ///< when the finger last went down or up
    float fingerRotation_ = 0;  ///< the turn the finger asks for
    bool launchPlanned_ = false;
    float launchRotation_ = 0;
    uint64_t aimBall_ = 0;   ///< the ball the present aim error belongs to
    float aimCrossing_ = 0;  ///< ... and its crossing angle when drawn
    float aimError_ = 0;
    struct Intent {
        float at;
        float rotation;
    };
    std::deque<Intent> intents_;  ///< turns decided, waiting out the reaction time
};

}  // namespace gb

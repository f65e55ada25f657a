#pragma once
// The simulated service's full-screen "sponsored video": a house advert for Gyrebound (a ball
// bouncing in a ring under turning paddles) with a 5 s countdown. A skip control shows from 2 s
// until the countdown ends; then a close control replaces it. Laid out on a 1080 x 1920
// reference area fitted to the screen and centred; on a landscape screen the control stands in
// the room beside it, at the interface's landscape size.

#include <string>

#include "platform/core/Math.h"

namespace gb {

class Painter;

class AdCard {
public:
    static constexpr float kDuration = 5;   ///< seconds of countdown
    static constexpr float kSkipAfter = 2;  ///< seconds before the skip control can be used

    enum class Control { None, Skip, Close };

    AdCard(std::string placementId, bool testMode);

    /// Moves the countdown and the animation on by `seconds` of real time (negative: none).
    void Advance(float seconds);

    const std::string& placementId() const { return placementId_; }
    float Elapsed() const { return elapsed_; }
    /// Whole seconds left on the countdown, rounded up (0 once it has ended).
    int SecondsLeft() const;
    bool CountdownEnded() const { return elapsed_ >= kDuration; }
    /// The control that can be tapped now: Skip from kSkipAfter, Close once the countdown ended.
    Control ActiveControl() const;
    /// Window-pixel rectangle of the control slot (skip, later close) on a `screen`-pixel window.
    static Rect ControlRect(Vec2 screen);
    /// The active control under a window pixel, or None.
    Control ControlAt(Vec2 pixel, Vec2 screen) const;

    /// Draws the card over everything, filling the painter's target.
    void Draw(Painter& p) const;

private:
    void DrawHouseAd(Painter& p) const;
    void DrawCountdown(Painter& p) const;
    void DrawControl(Painter& p) const;

    std::string placementId_;
    bool testMode_;
    float elapsed_ = 0;
    Vec2 ball_{0, -120};  // relative to the ring's centre, reference units
    Vec2 velocity_{380, 520};
    float paddleAngle_ = 0;  // degrees
};

}  // namespace gb

#pragma once
// The level scene's templates and world pieces: the ball, the paddle assembly with its width
// pieces, the rings and their groups, the arena, and the effects (flashes, floating texts,
// particle bursts, the touch hint).

#include <string>

#include "arcade/LevelFile.h"
#include "platform/core/Engine.h"

namespace gb {

namespace arena {
constexpr Vec2 kCentre{484.5f, 267.5f};
constexpr float kBallRadius = 7;
constexpr float kPaddleRadius = 222;  ///< centre line of the paddle arcs
constexpr float kPaddleThickness = 10;
constexpr float kPaddleInner = kPaddleRadius - kPaddleThickness / 2;
constexpr float kPaddleCore = 12;    ///< half-width in degrees of the always-present middle
constexpr float kPaddleNormal = 19;  ///< ... with the normal-width pieces
constexpr float kPaddleWide = 28;    ///< ... with the wide pieces as well
}  // namespace arena

/// A ball with its body, collider, look, trail, BallMove and DeadZone, tuned by `tuning`.
Template BallTemplate(const BallTuning& tuning);
/// The paddle assembly: both paddles' middles, the grips, the top-grip marker and FingerPoint.
Template PaddleAssemblyTemplate();
/// The pieces that give both paddles their normal width.
Template NormalPaddlePiecesTemplate();
/// The pieces that make both paddles wide.
Template WidePaddlePiecesTemplate();

/// A breakable ring at `position` (world units) under `parent`.
Object* BuildBreakableRing(Engine& e, const RingSpec& spec, Vec2 position, Object* parent);
/// A group's pivot object at `position` (world units), turning as the group says.
Object* BuildRingGroup(Engine& e, const RingGroup& group, Vec2 position);
/// The arena rim, "playArea", the aim markers "ZenAimPoint" and "ZenAimPoint2", and bumpers.
Object* BuildArena(Engine& e, const LevelFile& level);

/// A short glowing flash of `color` that fades and removes itself.
Template FlashTemplate(Color color);
/// A text that floats up and fades; empty `text` shows the round manager's break value.
Template FloatingTextTemplate(const std::string& text, Color color);
Template DeathBurstTemplate();
Template WinBurstTemplate();
Template TouchHintTemplate();

}  // namespace gb

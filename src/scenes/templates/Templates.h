#pragma once
// The level scene's templates and world pieces: the ball, the paddle assembly with its width
// pieces, the rings and their groups, the arena, and the effects (flashes, floating texts,
// particle bursts, the touch hint).

#include <functional>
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
/// A paddle's face is a shallow arc flatter than the circle about the pivot, so where the ball
/// meets it steers the rebound (a face centred on the pivot would send every ball back through
/// the centre wherever the paddle is turned). It leans this share of the way to a flat face: a
/// hit at the edge of a normal paddle turns the ball by about 27 degrees.
constexpr float kPaddleAimShare = 0.7f;
constexpr float kPaddleFaceRadius = kPaddleInner / (1 - kPaddleAimShare);
/// The face circle's centre lies on the paddle's axis, this far beyond the pivot.
constexpr float kPaddleFaceCentre = kPaddleFaceRadius - kPaddleInner;
/// A resting or held ball sits this far inside a paddle's face.
constexpr float kBallSeatGap = 1;
/// Inside the resting ball's place (209 from the centre), outside the ring zone (195).
constexpr float kBarrierRadius = 203;
/// Pass groups: balls go through one another, so a multi-ball fan keeps its headings; shots go
/// through one another, so the shots of a volley that meet on their way cross the centre.
constexpr int16_t kBallPassGroup = 1;
constexpr int16_t kShotPassGroup = 2;
}  // namespace arena

/// The templates every ring of a level shares: pickups of each kind, the three score pickups,
/// the floating texts.
struct RingKit {
    Template powerUp[8];  ///< kinds 2..9
    Template scoreSpawnItem2, scoreSpawnItem3, scoreSpawnItem4;
    Template breakText, clearText;
    static const RingKit& Default();
};

/// Score pickup points of GM's and the rings' three score templates (55 %, 30 %, 15 %).
constexpr int kScorePickupSmall = 250, kScorePickupMedium = 500, kScorePickupLarge = 1000;

/// A ball with its body, collider, look, trail, BallMove and DeadZone, tuned by `tuning`.
Template BallTemplate(const BallTuning& tuning);
/// The paddle assembly: both paddles' middles, the grips, the top-grip marker and FingerPoint.
Template PaddleAssemblyTemplate();
/// The pieces that give both paddles their normal width.
Template NormalPaddlePiecesTemplate();
/// The pieces that make both paddles wide.
Template WidePaddlePiecesTemplate();

/// A breakable ring at `position` (world units) under `parent`.
Object* BuildBreakableRing(Engine& e, const RingSpec& desc, Vec2 position, Object* parent);
/// A ring of any kind at `position` under `parent`; switch rings find their sets in `groups`
/// (pivot objects by group name).
Object* BuildRing(Engine& e, const RingSpec& desc, Vec2 position, Object* parent,
                  const std::function<Object*(const std::string&)>& groups);
Object* BuildLightRing(Engine& e, const RingSpec& desc, Vec2 position, Object* parent);
Object* BuildBadRing(Engine& e, const RingSpec& desc, Vec2 position, Object* parent);
Object* BuildSwitchRing(Engine& e, const RingSpec& desc, Vec2 position, Object* parent,
                        const std::function<Object*(const std::string&)>& groups);
Object* BuildNoBreakRing(Engine& e, const RingSpec& desc, Vec2 position, Object* parent);
Object* BuildPowerUpRing(Engine& e, const RingSpec& desc, Vec2 position, Object* parent);
Object* BuildTreasureRing(Engine& e, const RingSpec& desc, Vec2 position, Object* parent);
Object* BuildItemRing(Engine& e, const RingSpec& desc, Vec2 position, Object* parent);
/// A group's pivot object at `position` (world units), turning as the group says.
Object* BuildRingGroup(Engine& e, const RingGroup& group, Vec2 position);
/// The barrier ring of the "Barrier Ring" item about `centre`, tagged "blocker".
Object* BuildBarrierRing(Engine& e, Vec2 centre);

/// A power-up pickup of `kind` (2..9) showing its icon.
Template PowerUpPickupTemplate(int kind);
/// A score pickup worth `amount` points.
Template ScorePickupTemplate(int amount);
/// A paddle shot, and the empty marker the shots leave from.
Template ShotTemplate();
Template ShotSpawnTemplate();
/// The arena rim, "playArea", the aim markers "ZenAimPoint" and "ZenAimPoint2", and bumpers.
Object* BuildArena(Engine& e, const LevelFile& level);

/// A short glowing flash of `color` that fades and removes itself.
Template FlashTemplate(Color color);
/// The floating text of a break, showing and sized by the round manager's break value.
Template BreakTextTemplate(Color color);
/// The floating "3000" of a clear bonus.
Template ClearBonusTextTemplate(Color color);
/// The floating text of a caught score pickup worth `amount`.
Template CatchTextTemplate(int amount, Color color);
Template DeathBurstTemplate();
Template WinBurstTemplate();
Template TouchHintTemplate();

}  // namespace gb

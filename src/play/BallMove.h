#pragma once
// On every ball: launches it from the paddle assembly when the finger lifts, keeps its speed by
// the current mode's rules, holds it on a paddle while the magnet is on and releases it, turns it
// to face its travel, and flashes and sounds on paddle, bumper and barrier contacts.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class ParticleSystem;
class Rigidbody;

class BallMove : public Behaviour {
public:
    static constexpr float kMaxArcadeSpeed = 500;
    /// Paddle contacts this close together are one contact (a rebound at a seam touches two
    /// pieces of the assembly).
    static constexpr float kPaddleContactGap = 0.1f;

    float BallForce = 0;
    float oldSpeed = 0;
    float newSpeed = 0;
    float speedAdder = 0;
    float speedMultiplier = 0;
    float ChallengeModeSpeed = 0;
    float speedRateIncrease = 1;
    float timeToSpeedUp = 0;
    Vec3 fingerPoint;
    Ref<Object> paddles;
    Vec3 ballPosition;
    Template cyanFlash, whiteFlash, greenFlash;
    Ref<Object> flashclone;
    Ref<ParticleSystem> ballTailParticles;
    Vec3 AimPoint;
    Ref<Rigidbody> rb;
    bool ballInPlay = false;
    Vec3 ShootDirection;
    int32_t sceneIndex = 0;
    bool paused = false;
    bool changedSpeed = true;
    bool ballActive = false;
    float speedTimer = 0;
    float newPowerUpSpeed = 0;
    bool ballStuck = false;
    bool releaseBall = false;
    Vec3 flashPosition;
    float newRotateDir = 0;
    int32_t aimInt = 0;
    float speedRandom = 0;
    bool gripCheck = false;
    bool topGripAvailable = false;
    /// Where a held ball sits (scene): its paddle's face is a circle whose centre lies
    /// `faceCentreOffset` beyond the pivot on the paddle's axis; the ball's centre is held
    /// `heldSeatRadius` from it, just clear of the face.
    float faceCentreOffset = 0;
    float heldSeatRadius = 0;
    float paddleContactTimer = kPaddleContactGap * 2;  ///< seconds since the last paddle contact

    GB_INSPECT(BallMove, BallForce, oldSpeed, newSpeed, speedAdder, speedMultiplier,
               ChallengeModeSpeed, speedRateIncrease, timeToSpeedUp, fingerPoint, paddles,
               ballPosition, AimPoint, ballInPlay, ShootDirection, sceneIndex, paused, changedSpeed,
               ballActive, speedTimer, newPowerUpSpeed, ballStuck, releaseBall, flashPosition,
               newRotateDir, aimInt, speedRandom, gripCheck, topGripAvailable, faceCentreOffset,
               heldSeatRadius, paddleContactTimer)

    void Awake() override;
    void Update() override;
    void OnContact(Object* other, const std::string& otherTag) override;

    /// The arcade speed before the cap, for launch time `t` seconds ago.
    float ArcadeSpeed(float t) const;

private:
    void Launch();
    void Release();
    void Hold();
    void SetTrail(bool on);
    void Flash(const Template& t);
    void SetSpeed(float speed);
    float StartSpeedSetting() const;
    bool IsArcade() const;
};

}  // namespace gb

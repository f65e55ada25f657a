/*
 * Controls one ball from its wait on the paddle through flight, catch and release. Update reads
 * the shared game state and the paddles' input, calls Launch or Release when a held ball may go,
 * then sets the speed by the rules of the scene. OnContact answers hits with a flash or sound and,
 * while the magnet is on, calls Hold to fasten the ball to the paddle. The paddles' ballStuck
 * flags and GM's ballInPlay are written here too, so they must change together with the ball's
 * own.
 */
#include "play/BallMove.h"

#include <cmath>

#include "arcade/ArcadeSpecificMenuItems.h"
#include "arcade/LevelData.h"
#include "audio/SoundManager.h"
#include "boot/SceneIndex.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "play/GM.h"
#include "play/MovePaddles.h"
#include "play/MovePaddles2.h"
#include "play/SceneRefs.h"
#include "ui/UIManager.h"

namespace gb {

namespace {
constexpr Vec3 kArenaCentre{484.5f, 267.5f, 0};
constexpr float kSlowBallsSpeed = 90;
constexpr float kChillResetBonus = 30;
constexpr float kFlashDepth = 10;

// Looked up afresh on each call, so an aim point that moves is followed.
Vec3 NamedPosition(Engine& e, const char* name, Vec3 fallback) {
    Object* o = e.Find(name);
    return o ? o->Position() : fallback;
}

// Shortened to length 1 if longer, as the launch and release directions are.
Vec3 AtMostUnit(Vec2 v) {
    // Shorter vectors keep their length, so zero is never divided by: (3, 4) becomes (0.6, 0.8),
    // while (0.3, 0.4) stays as it is.
    const float len = v.Length();
    if (len > 1) v = v / len;
    return Vec3(v, 0);
}

float ChillSetting() {
    return UIManager::instance ? static_cast<float>(UIManager::instance->sliderValue) : 0;
}
}  // namespace

bool BallMove::IsArcade() const {
    // The comparison is strict, so the arcade start level itself does not count as arcade.
    return sceneIndex > ArcadeStartLevel();
}

float BallMove::StartSpeedSetting() const {
    // Without the start panel the ball plays at the setting's default.
    return ArcadeSpecificMenuItems::instance
               ? static_cast<float>(ArcadeSpecificMenuItems::instance->startSpeedSliderValue)
               : 3;
}

// Constant until timeToSpeedUp, then rising by speedMultiplier / rate per second. Both formulas
// agree at T, so there is no jump. With multiplier 10 and rate 5, 20 seconds past T add 40.
float BallMove::ArcadeSpeed(float t) const {
    const float T = timeToSpeedUp;
    if (t <= T) return speedAdder + BallForce * speedMultiplier + newPowerUpSpeed + speedRandom;
    // A rate of zero or less would divide by zero or slow the ball down, so 1 stands in.
    const float rate = speedRateIncrease > 0 ? speedRateIncrease : 1;
    return speedRandom + newPowerUpSpeed + speedAdder +
           speedMultiplier * (BallForce + (t - T) / rate);
}

void BallMove::Awake() {
    rb = object()->Get<Rigidbody>();
    GM* gm = GM::instance.get();
    // A ball created while play is under way counts as launched, which keeps Update from launching
    // it again.
    ballInPlay = gm && gm->ballInPlay;
    sceneIndex = engine().activeScene();
    BallForce = oldSpeed = newSpeed = ChillSetting();
    newPowerUpSpeed = 0;
    paddles = gm ? gm->clonePaddle : Ref<Object>();
    // A ball with a parent is being carried and leaves no trail.
    SetTrail(object()->parent() == nullptr);
    gripCheck = false;
    // A spread of -10 to 10 drawn once per ball, so that several balls differ in arcade speed.
    speedRandom = engine().random().Range(0.0f, 20.0f) - 10;
}

void BallMove::SetTrail(bool on) {
    if (ParticleSystem* trail = ballTailParticles.get()) trail->emitting = on;
}

// Replaces the speed but keeps the direction of travel.
void BallMove::SetSpeed(float speed) {
    if (Rigidbody* body = rb.get()) body->SetVelocity(body->velocity().Normalized() * speed);
}

void BallMove::Update() {
    GM* gm = GM::instance.get();
    if (!gm) return;
    Object* self = object();
    paddleContactTimer += Time::deltaTime;
    ballPosition = self->localPosition;
    sceneIndex = engine().activeScene();
    paused = UIManager::instance && UIManager::instance->isPaused;

    const bool bottom = MovePaddles::instance && MovePaddles::instance->ballActive;
    const bool top = MovePaddles2::instance && MovePaddles2::instance->ballActive;
    // The upper paddle's input counts only where the level lets it grip. That is settled at the
    // end of the first Update after Awake.
    ballActive = topGripAvailable ? (bottom || top) : bottom;

    releaseBall = gm->releaseBall;
    // At start speed setting 3 the increase is multiplied by 1.75.
    newPowerUpSpeed = gm->PSpeedIncrease * (1 + 0.25f * StartSpeedSetting());

    if (ballActive && !ballInPlay && !paused && !gm->deadBall) Launch();
    if (ballActive && ballStuck && !paused && releaseBall) Release();

    Rigidbody* body = rb.get();
    if (sceneIndex == scene::kChill) {
        newSpeed = ChillSetting();
        // Here the speed is set once per change of the slider, not every frame. A change made
        // while paused leaves changedSpeed false and is applied when play resumes.
        if (newSpeed != oldSpeed) changedSpeed = false;
        if (ballInPlay && !paused && !changedSpeed) {
            SetSpeed(speedAdder + newSpeed * speedMultiplier + kChillResetBonus);
            changedSpeed = true;
            oldSpeed = newSpeed;
        }
    }
    if (IsArcade()) {
        BallForce = 1 + 0.5f * StartSpeedSetting();
        if (ballInPlay && !paused) {
            speedTimer = gm->speedTimer;
            if (gm->PUActive4) {
                // Replaces the whole ramp while active: setting 3 gives 90 x 1.6 = 144.
                SetSpeed(kSlowBallsSpeed * (1 + StartSpeedSetting() / 5));
            } else {
                // Reapplied every frame, so speed gained or lost in collisions does not last.
                SetSpeed(ArcadeSpeed(speedTimer));
                if (body && body->velocity().Length() > kMaxArcadeSpeed) SetSpeed(kMaxArcadeSpeed);
            }
        }
        // Comes after the speed rules, which would otherwise set the ball moving again once the
        // bricks are gone.
        if (gm->bricksLeft < 1 && body) body->SetVelocity({0, 0});
    }

    if (body) {
        const Vec2 v = body->velocity();
        // A ball at rest keeps its last heading, since atan2 of a zero vector would turn it to a
        // fixed angle.
        if (v.Length() > 0) {
            newRotateDir = std::atan2(v.y, v.x) * 57.29578f;
            // Less 90 because the picture points up at rotation 0: a ball flying straight up has
            // angle 90 and stays unturned.
            self->SetRotation(newRotateDir - 90);
        }
    }

    if (!gripCheck) {
        const Level* level = LevelData::instance ? LevelData::instance->currentLevel : nullptr;
        topGripAvailable = IsArcade() && level && (level->levelType == 0 || level->levelType == 2);
        // Set even when no level was found, so the look-up runs once and the top grip then stays
        // unavailable.
        gripCheck = true;
    }
}

void BallMove::Launch() {
    GM* gm = GM::instance.get();
    if (sceneIndex == scene::kChallenge) BallForce = ChallengeModeSpeed;
    if (IsArcade()) BallForce = 1 + 0.5f * StartSpeedSetting();
    paddles = gm->clonePaddle;
    AimPoint = NamedPosition(engine(), "ZenAimPoint", kArenaCentre);
    // The ramp restarts with each launch, and GM's timer is shared by the balls that read it.
    gm->speedTimer = 0;

    object()->SetParent(nullptr);
    gm->ballInPlay = true;
    ballInPlay = true;
    // The body is freed before it gets its velocity; Hold works in the reverse order.
    if (Rigidbody* body = rb.get()) body->SetKinematic(false);

    ShootDirection = AtMostUnit(AimPoint.xy() - object()->Position().xy());
    // Leaves out the power-up and random parts. In arcade scenes Update goes on to set the full
    // speed in the same frame, as ballInPlay is now true.
    if (Rigidbody* body = rb.get())
        body->SetVelocity(ShootDirection.xy() * (speedAdder + BallForce * speedMultiplier));

    SetTrail(true);
    if (MovePaddles::instance) MovePaddles::instance->ballStuck = false;
    if (topGripAvailable && MovePaddles2::instance) MovePaddles2::instance->ballStuck = false;
}

void BallMove::Release() {
    GM* gm = GM::instance.get();
    if (IsArcade()) BallForce = 1 + 0.5f * StartSpeedSetting();
    aimInt = engine().random().Range(0, 3);
    const Vec3 pivot = paddles ? paddles->Position() : kArenaCentre;
    // Draws 1 and 2 choose the named aim points and any other value the paddle itself. The
    // paddle's position also replaces a named point that is not found.
    AimPoint = aimInt == 2   ? NamedPosition(engine(), "ZenAimPoint2", pivot)
               : aimInt == 1 ? NamedPosition(engine(), "ZenAimPoint", pivot)
                             : pivot;

    fingerPoint = NamedPosition(engine(), "FingerPoint", pivot);
    // A ball held on the bottom paddle leaves toward the aim point; one on the top paddle the
    // other way, so both head into the arena.
    const Vec2 dir = object()->localPosition.y < 0 ? AimPoint.xy() - fingerPoint.xy()
                                                   : fingerPoint.xy() - AimPoint.xy();
    ShootDirection = AtMostUnit(dir);

    // Detached only now, because the test above needs the ball's position relative to the paddle.
    object()->SetParent(nullptr);
    // Cleared so that the next Update does not release the ball again.
    ballStuck = false;
    Rigidbody* body = rb.get();
    if (body) body->SetKinematic(false);

    // Follows ArcadeSpeed without the random part, using the timer value copied in an earlier
    // Update. In arcade scenes Update replaces this speed later in the frame.
    float s;
    if (gm->PUActive4) {
        s = kSlowBallsSpeed * (1 + StartSpeedSetting() / 5);
    } else {
        const float t = speedTimer, T = timeToSpeedUp;
        const float rate = speedRateIncrease > 0 ? speedRateIncrease : 1;
        s = t <= T ? speedAdder + BallForce * speedMultiplier + newPowerUpSpeed
                   : newPowerUpSpeed + speedAdder + speedMultiplier * (BallForce + (t - T) / rate);
    }
    if (body) body->SetVelocity(ShootDirection.xy() * s);

    SetTrail(true);
    if (MovePaddles::instance) MovePaddles::instance->ballStuck = false;
    if (topGripAvailable && MovePaddles2::instance) MovePaddles2::instance->ballStuck = false;
}

void BallMove::Flash(const Template& t) {
    if (SoundManager::instance) SoundManager::instance->NoBreakHit();
    const Vec3 p = object()->Position();
    // Takes the ball's x and y but a fixed depth, whatever the ball's own z is.
    flashPosition = Vec3(p.x, p.y, kFlashDepth);
    flashclone = SpawnCopy(engine(), t, flashPosition);
}

void BallMove::Hold() {
    ballStuck = true;
    if (MovePaddles::instance) MovePaddles::instance->ballStuck = true;
    if (topGripAvailable && MovePaddles2::instance) MovePaddles2::instance->ballStuck = true;
    Rigidbody* body = rb.get();
    if (body) body->SetVelocity({0, 0});
    object()->SetParent(paddles.get());
    // Read after the change of parent, so the seat is worked out in the paddle's coordinates.
    Vec3 local = object()->localPosition;
    // At y = 0 neither side of the paddle can be chosen, and a radius of zero or less turns
    // seating off; the ball then stays where it touched.
    if (local.y != 0 && heldSeatRadius > 0) {
        // Seated where it touched, just clear of the face, so that a release leaves the paddle
        // instead of touching it again at once.
        const Vec2 faceCentre{0, local.y > 0 ? -faceCentreOffset : faceCentreOffset};
        // Pushes the ball along the line from the face's centre of curvature. With offset 100 and
        // seat radius 130, a ball at (0, 20) is measured from (0, -100) and moves to (0, 30).
        const Vec2 out = (local.xy() - faceCentre).Normalized();
        local = Vec3(faceCentre + out * heldSeatRadius, local.z);
    }
    object()->localPosition = local;
    ballPosition = local;
    // Made kinematic last, after the velocity is zeroed, so the ball rides with its parent.
    if (body) body->SetKinematic(true);
    SetTrail(false);
}

void BallMove::OnContact(Object* other, const std::string& otherTag) {
    if (!other) return;
    if (otherTag == "Paddle") {
        // A repeat within the gap is dropped entirely, so it neither flashes nor reaches the
        // magnet test below.
        if (paddleContactTimer <= kPaddleContactGap) return;
        paddleContactTimer = 0;
        Flash(cyanFlash);
    }
    if (otherTag == "Bumper") Flash(whiteFlash);
    if (otherTag == "blocker") Flash(greenFlash);
    if (otherTag == "NoBreakRing" && SoundManager::instance) SoundManager::instance->NoBreakHit();
    // Kept after the flash, which thus appears where the ball touched and not at the seat Hold
    // moves it to.
    if (otherTag == "Paddle" && GM::instance && GM::instance->magnetOn) Hold();
}

}  // namespace gb

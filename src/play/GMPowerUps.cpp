// The round manager's power-up effects: applying a kind, the multi-ball, and the timers that end
// the timed kinds and fire the paddle shots' volleys.

#include "audio/SoundManager.h"
#include "platform/physics/Rigidbody.h"
#include "play/GM.h"
#include "play/SceneRefs.h"
#include "ui/UIManager.h"

namespace gb {

namespace {
// Added to PSpeedIncrease by kind 5; kind 4 or the end of kind 5's own time puts it back to 0.
constexpr float kFastBallsIncrease = 60;
// Two new balls must still fit the 16 slots: 14 in play plus 2 fills them exactly.
constexpr int kMaxBallsForMultiBall = 14;
// A source slower than this gets a fresh launch at kRestingLaunchSpeed, since turning a zero
// velocity would leave the new balls standing still.
constexpr float kMinSourceSpeed = 80;
constexpr float kRestingLaunchSpeed = 200;
constexpr float kMagnetDuration = 8;
constexpr float kShotsDuration = 2;
constexpr float kVolleyGap = 0.5f;
}  // namespace

// Kinds 2 and 3 cancel each other, and so do 4 and 5, so picking up one clears its opposite's flag
// and tells the UI. Taking a timed kind again sets its timer back to 0, which restarts the full
// duration instead of adding to it. UpdatePowerUps later ends the timed kinds.
void GM::powerUp(int32_t kind) {
    SoundManager* sound = SoundManager::instance.get();
    UIManager* ui = UIManager::instance.get();
    bool down = false;
    switch (kind) {
        case 2:
            PUActive2 = true;
            PUTimer2 = 0;
            PUActive3 = false;
            if (ui) ui->PU3End();
            Show(clonePaddleEx, true);
            // Kind 3 may have hidden the normal part, and its timer will no longer bring it back
            // once PUActive3 is cleared.
            Show(cloneNormalP, true);
            break;
        case 3:
            PUActive3 = true;
            PUTimer3 = 0;
            PUActive2 = false;
            if (ui) ui->PU2End();
            Show(cloneNormalP, false);
            Show(clonePaddleEx, false);
            down = true;
            break;
        case 4:
            PUActive4 = true;
            PUTimer4 = 0;
            PUActive5 = false;
            PSpeedIncrease = 0;
            if (ui) ui->PU5End();
            break;
        case 5:
            PSpeedIncrease = kFastBallsIncrease;
            PUTimer5 = 0;
            PUActive5 = true;
            PUActive4 = false;
            if (ui) ui->PU4End();
            down = true;
            break;
        case 6:
            Show(blockerRing, true);
            break;
        case 7:
            MultiBall();
            break;
        case 8:
            PUActive8 = true;
            PUTimer8 = 0;
            magnetOn = true;
            break;
        case 9:
            // All three counters restart together, so a second pickup during the effect grants a
            // full new set of volleys.
            PUTimer9 = 0;
            shotTimer = 0;
            shotsFired = 0;
            PUActive9 = true;
            break;
        default:
            // An unknown kind leaves here, before a sound is played.
            return;
    }
    // The effect is already applied at this point; a missing sound manager costs just the sound.
    if (!sound) return;
    if (down)
        sound->PowerDownSound();
    else
        sound->PowerUpSound();
}

// Adds up to two balls at the position of the first ball found in cloneBall, turned 10 degrees to
// either side of its course. The source itself is left untouched.
void GM::MultiBall() {
    spawnBallFound = false;
    ballsPlaced = 0;
    if (ballCount > kMaxBallsForMultiBall) return;
    Object* source = nullptr;
    for (auto& slot : cloneBall)
        if ((source = slot.get())) break;
    if (!source) return;
    rb = source->Get<Rigidbody>();
    ballLocation = source->Position();
    const Vec2 v = rb ? rb->velocity() : Vec2{};
    ballVelocity = Vec3(v, 0);
    if (v.Length() < kMinSourceSpeed) {
        // A resting or crawling source: send the new balls straight out from the pivot.
        const Vec2 pivot = clonePaddle ? clonePaddle->Position().xy() : object()->Position().xy();
        ballVelocity = Vec3((ballLocation.xy() - pivot).Normalized() * kRestingLaunchSpeed, 0);
    }
    spawnBallFound = true;
    // Turning (200, 0) gives about (197, 35) and (197, -35). The squares of the two factors add up
    // to almost 1, so the speed is kept.
    constexpr float kCos = 0.9848f, kSin = 0.1736f;  // a 10-degree turn
    const float vx = ballVelocity.x, vy = ballVelocity.y;
    const Vec2 turned[2] = {{kCos * vx - kSin * vy, kCos * vy + kSin * vx},
                            {kCos * vx + kSin * vy, kCos * vy - kSin * vx}};
    for (auto& slot : cloneBall) {
        if (ballsPlaced >= 2) break;
        // An occupied slot still refers to a live ball and must not be overwritten.
        if (slot) continue;
        Object* b = SpawnCopy(engine(), ball, ballLocation);
        // SpawnCopy returns null for a template without a builder; leaving before the counters
        // change keeps ballCount true.
        if (!b) break;
        slot = b;
        if (auto* body = b->Get<Rigidbody>()) {
            body->SetKinematic(false);
            // ballsPlaced picks the direction, so it may be raised only after this: 0 for the left
            // turn, 1 for the right.
            body->SetVelocity(turned[ballsPlaced]);
        }
        ++ballCount;
        ++ballsPlaced;
    }
}

// The timers for kinds 2, 3 and 9 stand still once no bricks are left, while those for 4, 5 and 8
// run on. Each effect ends on the first frame past its duration, not on the exact value.
void GM::UpdatePowerUps() {
    const float dt = Time::deltaTime;
    UIManager* ui = UIManager::instance.get();
    if (PUActive2 && bricksLeft >= 1) {
        PUTimer2 += dt;
        if (PUTimer2 > PUDuration2) {
            PUActive2 = false;
            Show(clonePaddleEx, false);
            if (ui) ui->PU2End();
        }
    }
    if (PUActive3 && bricksLeft >= 1) {
        PUTimer3 += dt;
        if (PUTimer3 > PUDuration3) {
            PUActive3 = false;
            // Kind 3 hid the normal part, so its end has to show it again; the end of kind 2
            // leaves that part alone.
            Show(cloneNormalP, true);
            if (ui) ui->PU3End();
        }
    }
    if (PUActive4) {
        PUTimer4 += dt;
        if (PUTimer4 > PUDuration4) {
            PUActive4 = false;
            if (ui) ui->PU4End();
        }
    }
    if (PUActive5) {
        PUTimer5 += dt;
        if (PUTimer5 > PUDuration5) {
            PSpeedIncrease = 0;
            PUActive5 = false;
            if (ui) ui->PU5End();
        }
    }
    if (PUActive8) {
        PUTimer8 += dt;
        // A ball already held stays held until the finger lets it go.
        if (PUTimer8 > kMagnetDuration) PUActive8 = magnetOn = false;
    }
    if (PUActive9 && bricksLeft >= 1) {
        PUTimer9 += dt;
        shotTimer += dt;
        if (PUTimer9 > kShotsDuration) PUActive9 = false;
        // Tested before the increment, so counts 0, 1 and 2 let three volleys go. At 60 frames a
        // second they come at about 0.52, 1.03 and 1.55 s, inside the 2 s duration.
        if (shotTimer > kVolleyGap && shotsFired <= 2) {
            ++shotsFired;
            for (auto& point : cloneShotSpawn) {
                const Object* at = point.get();
                if (at) SpawnCopy(engine(), shot, at->Position());
            }
            shotTimer = 0;
        }
    }
}

}  // namespace gb

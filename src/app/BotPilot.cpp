#include "app/BotPilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/BotPath.h"
#include "scenes/templates/Templates.h"

namespace gb {

namespace {

constexpr float kMenuGap = 0.3f;           // seconds between taps on the opening panels
constexpr float kLaunchTolerance = 0.75f;  // degrees off the planned launch turn still accepted
constexpr float kRedrawAimBeyond = 8;      // degrees the crossing may move before a new aim error
// Where the scene puts the markers a released ball's heading is drawn from: "FingerPoint" below
// the bottom paddle, and the three aim points about the centre.
constexpr float kFingerMarkerBelow = 330;
constexpr float kReleaseAimsX[3] = {-30, 0, 30};

float Wrap(float degrees) {
    float a = std::fmod(degrees + 180.0f, 360.0f);
    if (a < 0) a += 360.0f;
    return a - 180.0f;
}

}  // namespace

BotSkill BotSkill::Strong() {
    return {"strong", 0.05f, 1.5f, 900.0f, true, 20.0f};
}

BotSkill BotSkill::Ordinary() {
    return {"ordinary", 0.22f, 6.0f, 360.0f, false, 0.0f};
}

BotPilot::BotPilot(const BotSkill& skill, uint64_t seed)
    : skill_(skill), random_(seed * 0x9e3779b97f4a7c15ull + (skill.plansLaunches ? 1 : 2)) {}

float BotPilot::TurnLimit(const BotView& view) {
    if (!view.Limited()) return 180;
    const float x = view.limitsX * static_cast<float>(view.screenWidth) / 100;
    const float y = view.limitsY * static_cast<float>(view.screenHeight) / 100;
    // A little short of the box's corner, so the finger stays strictly inside it.
    return std::atan2(x, y) * kRadToDeg - 0.5f;
}

Vec2 BotPilot::FingerOffset(const BotView& view, float rotation) {
    const float w = static_cast<float>(view.screenWidth), h = static_cast<float>(view.screenHeight);
    const float limit = TurnLimit(view);
    if (limit < 180) rotation = std::clamp(Wrap(rotation), -limit, limit);
    const float phi = (rotation - 90) * kDegToRad;
    const Vec2 dir{std::cos(phi), std::sin(phi)};  // y up, from the pivot
    float reach = 0.25f * std::fmin(w, h);
    if (limit < 180) {
        // Halfway along the stretch of the ray that lies inside the box below the pivot.
        const float xMax = view.limitsX * w / 100, yNear = view.limitsY * h / 100, yFar = 0.36f * h;
        const float down = std::fmax(-dir.y, 1e-3f);
        const float lo = yNear / down;
        float hi = yFar / down;
        if (std::fabs(dir.x) > 1e-6f) hi = std::fmin(hi, xMax / std::fabs(dir.x));
        reach = hi > lo ? (lo + hi) / 2 : lo;
    }
    return {dir.x * reach, -dir.y * reach};
}

float BotPilot::Gaussian() {
    const float u = std::fmax(random_.Value(), 1e-7f), v = random_.Value();
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * kPi * v);
}

void BotPilot::Pointer(InputEvent::Type type, const BotView& view, std::vector<BotAction>& out) {
    BotAction a;
    a.event.type = type;
    a.event.pointerId = kFinger;
    a.event.pixel = view.pivotPixel + FingerOffset(view, fingerRotation_);
    out.push_back(a);
    if (type != InputEvent::Type::PointerMove) {
        fingerDown_ = type == InputEvent::Type::PointerDown;
        fingerSince_ = clock_;
    }
}

std::vector<BotAction> BotPilot::Act(const BotView& view, float dt) {
    clock_ += dt;
    watch_.Observe(view, dt);
    std::vector<BotAction> out;
    if (!view.inRound || view.gameOver || view.tallied || view.bricksLeft < 1) {
        if (fingerDown_) Pointer(InputEvent::Type::PointerUp, view, out);
        return out;
    }
    if (view.paused)
        Menus(view, out);
    else
        Play(view, out);
    return out;
}

void BotPilot::Menus(const BotView& view, std::vector<BotAction>& out) {
    if (fingerDown_) Pointer(InputEvent::Type::PointerUp, view, out);
    if (clock_ - lastMenuTap_ < kMenuGap) return;
    lastMenuTap_ = clock_;
    BotAction tap;
    tap.kind = BotAction::Kind::Tap;
    tap.calls = view.instructionShown ? BotView::kCloseInstruction
                : view.tutorialShown  ? BotView::kSkipTutorial
                                      : BotView::kBegin;
    out.push_back(tap);
}

void BotPilot::Play(const BotView& view, std::vector<BotAction>& out) {
    if (!view.assembly || view.blocked) {
        // The grip takes a new press only after a lift once the new assembly stands.
        if (fingerDown_) Pointer(InputEvent::Type::PointerUp, view, out);
        intents_.clear();
        launchPlanned_ = false;
        lettingGo_ = false;
        return;
    }
    const float held = clock_ - fingerSince_;
    if (!fingerDown_) {
        if (held < skill_.reactionSeconds) return;
        fingerRotation_ = view.rotation;  // where the bottom paddle points: that grip, no jerk
        Pointer(InputEvent::Type::PointerDown, view, out);
        return;
    }
    float target = fingerRotation_;
    // A ball waiting on the assembly: resting before its launch, or held by the magnet while no
    // other ball flies. Either leaves when the finger lifts.
    const BotBall* waiting = nullptr;
    bool flying = false;
    for (const BotBall& b : view.balls) {
        if (b.flying)
            flying = true;
        else
            waiting = &b;
    }
    const bool resting = !view.ballInPlay || (waiting && !flying);
    if (resting) {
        if (!launchPlanned_) {
            launchRotation_ = LaunchRotation(view, view.ballInPlay);
            launchPlanned_ = true;
        }
        target = launchRotation_;
    } else {
        launchPlanned_ = false;
        if (skill_.relaunchAfterSeconds > 0 && view.paddlesLeft >= 2 &&
            watch_.sinceTarget() >= skill_.relaunchAfterSeconds)
            lettingGo_ = true;
        intents_.push_back({clock_, MeetRotation(view)});
        // Act on the newest decision that has waited out the reaction time.
        while (intents_.size() > 1 && intents_[1].at <= clock_ - skill_.reactionSeconds)
            intents_.pop_front();
        if (intents_.front().at <= clock_ - skill_.reactionSeconds)
            target = intents_.front().rotation;
    }
    const float step = skill_.turnDegreesPerSecond * (1.0f / 60.0f);
    fingerRotation_ =
        Wrap(fingerRotation_ + std::clamp(Wrap(target - fingerRotation_), -step, step));
    if (resting && std::fabs(Wrap(fingerRotation_ - launchRotation_)) < kLaunchTolerance &&
        std::fabs(Wrap(view.rotation - launchRotation_)) < 2 * kLaunchTolerance &&
        held >= skill_.reactionSeconds) {
        Pointer(InputEvent::Type::PointerUp, view, out);  // lifting launches or releases it
        return;
    }
    Pointer(InputEvent::Type::PointerMove, view, out);
}

float BotPilot::LaunchRotation(const BotView& view, bool held) {
    const BotBall* ball = nullptr;
    for (const BotBall& b : view.balls)
        if (!b.flying) ball = &b;
    if (!ball) return view.rotation;
    const Vec2 rel = ball->position - arena::kCentre;
    const float radius = rel.Length();
    const float onAssembly = std::atan2(rel.y, rel.x) * kRadToDeg - view.rotation;
    // A held ball leaves along the line from the finger marker below the bottom paddle to one
    // of three aim points about the centre (into the arena from either paddle); a resting one
    // heads for the aim point.
    const bool onTop = std::sin(onAssembly * kDegToRad) > 0;
    const float limit = TurnLimit(view);
    const float stepDeg = limit < 180 ? 1.0f : 3.0f;
    std::vector<float> best;
    int bestHits = std::numeric_limits<int>::min();
    std::vector<float> all;
    for (float r = -limit; r <= limit - (limit < 180 ? 0 : stepDeg) + 1e-3f; r += stepDeg) {
        all.push_back(r);
        const float a = (onAssembly + r) * kDegToRad;
        const Vec2 start = arena::kCentre + Vec2{std::cos(a), std::sin(a)} * radius;
        int hits = 0;
        if (held) {
            const float down = (r - 90) * kDegToRad;
            const Vec2 finger =
                arena::kCentre + Vec2{std::cos(down), std::sin(down)} * kFingerMarkerBelow;
            for (float aimX : kReleaseAimsX) {
                const Vec2 aim = arena::kCentre + Vec2{aimX, 0};
                const Vec2 dir = onTop ? finger - aim : aim - finger;
                const BotCrossing c = BotPath::Trace(start, dir, view.obstacles, 6);
                hits += c.targetHits - 4 * c.badHits;
            }
        } else {
            const BotCrossing c = BotPath::Trace(start, view.aimPoint - start, view.obstacles, 6);
            // Bad rings cost balls when struck: steer well clear of them.
            hits = c.targetHits - 4 * c.badHits;
        }
        if (hits > bestHits) {
            bestHits = hits;
            best.clear();
        }
        if (hits == bestHits) best.push_back(r);
    }
    const std::vector<float>& pool = skill_.plansLaunches || random_.Value() < 0.5f ? best : all;
    float r = pool[static_cast<size_t>(random_.Range(0, static_cast<int>(pool.size())))];
    r += Gaussian() * skill_.aimErrorDegrees;
    return limit < 180 ? std::clamp(r, -limit, limit) : Wrap(r);
}

float BotPilot::MeetRotation(const BotView& view) {
    const float limit = TurnLimit(view);
    // The turn that puts a paddle at `angle`: the bottom one or the top one, whichever is
    // reachable and nearer the finger.
    auto meet = [&](float angle, float* miss) {
        float bestTurn = fingerRotation_, bestMiss = std::numeric_limits<float>::max(),
              bestTravel = bestMiss;
        for (float r : {Wrap(angle + 90), Wrap(angle - 90)}) {
            const float reach = limit < 180 ? std::clamp(r, -limit, limit) : r;
            const float off = std::fabs(Wrap(reach - r));
            const float travel = std::fabs(Wrap(reach - fingerRotation_));
            if (off < bestMiss - 0.01f || (off < bestMiss + 0.01f && travel < bestTravel)) {
                bestTurn = reach;
                bestMiss = off;
                bestTravel = travel;
            }
        }
        *miss = bestTravel;
        return bestTurn;
    };
    // The earliest crossing the finger can still reach in time; else simply the earliest.
    const BotBall* chosen = nullptr;
    BotCrossing chosenCrossing;
    bool chosenReachable = false;
    for (const BotBall& b : view.balls) {
        if (!b.flying) continue;
        const BotCrossing c = BotPath::Trace(b.position, b.velocity, view.obstacles);
        if (!c.found) continue;
        float travel = 0;
        meet(c.angle, &travel);
        const bool reachable = travel / skill_.turnDegreesPerSecond <= c.time + 0.02f;
        const bool better = !chosen || (reachable && !chosenReachable) ||
                            (reachable == chosenReachable && c.time < chosenCrossing.time);
        if (better) {
            chosen = &b;
            chosenCrossing = c;
            chosenReachable = reachable;
        }
    }
    if (!chosen) return fingerRotation_;
    if (chosen->id != aimBall_ ||
        std::fabs(Wrap(chosenCrossing.angle - aimCrossing_)) > kRedrawAimBeyond) {
        aimBall_ = chosen->id;
        aimError_ = Gaussian() * skill_.aimErrorDegrees;
    }
    aimCrossing_ = chosenCrossing.angle;
    float travel = 0;
    if (lettingGo_) {
        // The reachable turn that keeps both paddles farthest from where the ball comes.
        float away = fingerRotation_, widest = -1;
        for (float r = -limit; r <= limit; r += 1) {
            const float gap = std::fmin(std::fabs(Wrap(r - 90 - chosenCrossing.angle)),
                                        std::fabs(Wrap(r + 90 - chosenCrossing.angle)));
            if (gap > widest) {
                widest = gap;
                away = r;
            }
        }
        return away;
    }
    return meet(chosenCrossing.angle + ReboundOffset(view, chosenCrossing) + aimError_, &travel);
}

float BotPilot::ReboundOffset(const BotView& view, const BotCrossing& c) const {
    if (!skill_.plansLaunches) return 0;
    // Meeting the ball off the paddle's middle steers the rebound: the face's normal points at
    // the face circle's centre, beyond the pivot on the paddle's axis. Try offsets within the
    // paddle and return the turn of the paddle's middle away from the crossing whose rebound
    // strikes most targets (bad rings weigh against).
    constexpr float kMaxOffset = arena::kPaddleCore - 2;
    float best = 0, bestTime = std::numeric_limits<float>::max();
    int bestScore = std::numeric_limits<int>::min();
    const Vec2 in = c.direction.Normalized();
    for (float off = -kMaxOffset; off <= kMaxOffset + 1e-3f; off += 2) {
        const float axis = (c.angle + off) * kDegToRad;
        const Vec2 faceCentre =
            arena::kCentre - Vec2{std::cos(axis), std::sin(axis)} * arena::kPaddleFaceCentre;
        const Vec2 n = (faceCentre - c.point).Normalized();
        const Vec2 out = in - n * (2 * Vec2::Dot(in, n));
        const BotCrossing next = BotPath::Trace(c.point + out * 2, out, view.obstacles, 6);
        const int score = next.targetHits - 4 * next.badHits;
        const float time = next.found ? next.time : std::numeric_limits<float>::max() / 2;
        if (score > bestScore ||
            (score == bestScore && std::fabs(off) < std::fabs(best) && time <= bestTime)) {
            bestScore = score;
            best = off;
            bestTime = time;
        }
    }
    return best;
}

}  // namespace gb

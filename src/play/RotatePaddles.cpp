/*
 * Reads the grips' flags and the round state each frame, and turns the assembly about its own
 * position toward the pointer. Awake must copy the level's type and limits first, because Update
 * uses them for the clamp and for the grip's visibility.
 */
#include "play/RotatePaddles.h"

#include <cmath>

#include "arcade/LevelData.h"
#include "play/GM.h"
#include "play/MovePaddles.h"
#include "play/MovePaddles2.h"
#include "play/PaddleGrip.h"
#include "play/SceneRefs.h"
#include "ui/UIManager.h"

namespace gb {

void RotatePaddles::Awake() {
    const Level* level = LevelData::instance ? LevelData::instance->currentLevel : nullptr;
    levelType = level ? level->levelType : 0;
    if (GM::instance && GM::instance->IsArcade() && level) {
        limitsX = level->paddleLimitsX;
        limitsY = level->paddleLimitsY;
    }
    gripCheck = false;
}

// With limX 20, limY 10 and a 1000 by 500 screen, x stays within -200 to 200 and y within -180 to
// -50, so an offset of (300, 20) becomes (200, -50).
Vec2 RotatePaddles::ClampOffset(Vec2 offset, float limX, float limY, float width, float height) {
    const float xMax = limX * width / 100;
    const float yLow = -0.36f * height, yHigh = -limY * height / 100;
    // Lower bound first, then upper, as the limits are written.
    auto clamp = [](float v, float lo, float hi) {
        if (v < lo) v = lo;
        // When limY is above 36, yHigh lies below yLow; this later test then wins and y becomes
        // yHigh.
        if (v > hi) v = hi;
        return v;
    };
    return {clamp(offset.x, -xMax, xMax), clamp(offset.y, yLow, yHigh)};
}

void RotatePaddles::Update() {
    GM* gm = GM::instance.get();
    deadBall = gm && gm->deadBall;
    const bool bottomHeld = MovePaddles::instance && MovePaddles::instance->paddleMoveable;
    const bool topHeld = MovePaddles2::instance && MovePaddles2::instance->paddleMoveable;
    const bool topGrip = fingerPoint2 && fingerPoint2->IsShown();
    // The top grip counts only after gripCheck, since its visibility is not settled before the
    // first Update has finished.
    paddlesMoveable = (topGrip && gripCheck) ? (bottomHeld || topHeld) : bottomHeld;
    paused = UIManager::instance && UIManager::instance->isPaused;
    if (gm && gm->isLifeLost) paddlesMoveable = false;

    if (!deadBall && paddlesMoveable && !paused && !InstructionPanelShowing()) {
        Engine& e = engine();
        const Input& in = e.input();
        const float w = static_cast<float>(in.screenWidth), h = static_cast<float>(in.screenHeight);
        // Screen positions with y up from the bottom-left, like the pointer's.
        Vec2 pivot = object()->Position().xy();
        if (ScreenMapper* m = e.screenMapper()) {
            Vec2 px = m->WorldToScreen(pivot);
            // WorldToScreen measures y downward, so it is flipped to match the pointer before the
            // two are subtracted.
            pivot = {px.x, h - px.y};
        }
        const Vec2 pointer = in.PointerPosition();
        Vec2 d{pointer.x - pivot.x, pointer.y - pivot.y};
        paddleLimited = levelType == 1 || levelType == 3;
        if (gm && gm->IsArcade() && paddleLimited) d = ClampOffset(d, limitsX, limitsY, w, h);
        mousex = d.x;
        mousey = d.y;
        const float angle = std::atan2(d.y, d.x) * 57.29578f;
        // A finger straight below gives -90, and adding 90 makes rotation 0, the pose with the
        // bottom paddle down. For the top paddle a finger straight above gives 90 - 90 = 0.
        float offset = 90;
        bool turn = true;
        // The bottom grip takes precedence when both are held.
        if (topGrip && !bottomHeld) {
            if (topHeld)
                offset = -90;
            else
                turn = false;
        }
        if (turn) object()->SetRotation(angle + offset);
    }

    // Runs once, at the end of the first Update: the first child is shown in arcade levels of type
    // 0 and 2 and hidden in all others.
    if (!gripCheck) {
        const bool arcade = gm && gm->IsArcade();
        Show(object()->Child(0), arcade && (levelType == 0 || levelType == 2));
        gripCheck = true;
    }
}

}  // namespace gb

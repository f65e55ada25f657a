/*
 * Turns finger presses and releases on a grip into flags that other code polls. A press decides
 * whether the paddles may turn and, when nothing blocks play, starts the round's timers. A release
 * decides whether a resting ball may launch and asks for a held one to be let go.
 */
#include "play/PaddleGrip.h"

#include "arcade/ArcadeSpecificMenuItems.h"
#include "arcade/LevelData.h"
#include "play/GM.h"
#include "play/SceneRefs.h"
#include "state/TimerDataManager.h"
#include "ui/UIManager.h"

namespace gb {

namespace {
bool Paused() {
    return UIManager::instance && UIManager::instance->isPaused;
}
bool TutorialActive() {
    return DataManager::data && DataManager::data->tutActive;
}
bool LifeLost() {
    return GM::instance && GM::instance->isLifeLost;
}
}  // namespace

bool InstructionPanelShowing() {
    if (!DataManager::data || !LevelData::instance || !LevelData::instance->currentLevel)
        return false;
    const int index = LevelData::instance->currentLevel->instIndex;
    // Guards the array access; an index outside the panel slots counts as no panel.
    if (index < 0 || index >= DataManager::kPanelSlots) return false;
    return DataManager::data->instPanelsActive[static_cast<size_t>(index)];
}

void PressGrip(GripState& grip) {
    GM* gm = GM::instance.get();
    if (gm) gm->releaseBall = false;
    bool blocked = grip.resetting;
    // Once resetting is set, further presses stay blocked even after isLifeLost clears, until
    // ReleaseGrip reads the flag afresh.
    if (!grip.resetting) {
        grip.resetting = LifeLost();
        blocked = LifeLost() || TutorialActive();
    }
    if (blocked) {
        grip.paddleMoveable = false;
    } else {
        // Set even while paused or with a panel up; the paddle code tests those conditions itself
        // each frame.
        grip.paddleMoveable = true;
        TimerDataManager* timers = TimerDataManager::instance.get();
        if (!Paused() && !InstructionPanelShowing() && !TutorialActive() && timers) {
            timers->isStarted = true;
            if (gm && gm->IsArcade()) {
                if (ArcadeSpecificMenuItems::instance)
                    Show(ArcadeSpecificMenuItems::instance->speedSliderContainer, false);
                timers->roundEnded = true;
                if (UIManager* ui = UIManager::instance.get()) {
                    Show(ui->pauseMenuItemButton, false);
                    Show(ui->powerUpButtonTemp, false);
                }
                // Must come before SaveTimers, so that the saved state includes the reset life
                // timer.
                if (timers->lives >= 3) timers->ResetLifeTimer();
                timers->SaveTimers();
            }
        }
    }
    grip.ballActive = false;
    if (!InstructionPanelShowing() && gm) RemoveRef(gm->cloneFingerParticles);
}

void ReleaseGrip(GripState& grip) {
    grip.paddleMoveable = false;
    // If the life is still lost at this moment the next press is blocked too, and a further
    // release is needed.
    grip.resetting = LifeLost();
    grip.ballActive = !Paused() && !InstructionPanelShowing() && !TutorialActive() && !LifeLost();
    // The request stays set until the next press on either grip clears it.
    if (grip.ballStuck && GM::instance) GM::instance->releaseBall = true;
}

}  // namespace gb

#pragma once
// The two touch grips of the paddle assembly share their press and release rules; each kind
// keeps its own `instance`.

#include "platform/core/Core.h"

namespace gb {

/// The press/release flags of one grip.
struct GripState {
    bool paddleMoveable = false;  ///< held, and may turn the paddles
    bool ballActive = false;      ///< lifted with nothing blocking play: a resting ball may launch
    bool ballStuck = false;       ///< a ball is held on a paddle by the magnet
    bool resetting = false;       ///< a lost ball is being replaced; presses wait for a release
};

/// A finger went down on a grip.
void PressGrip(GripState& grip);
/// The finger that pressed a grip was lifted.
void ReleaseGrip(GripState& grip);
/// The current level's instruction panel is showing (its instPanelsActive entry is set).
bool InstructionPanelShowing();

template <class Self>
class PaddleGrip : public Single<Self>, public GripState {
public:
    void Awake() override { this->ClaimInstance(); }
    void OnPointerDown() override { PressGrip(*this); }
    void OnPointerUp() override { ReleaseGrip(*this); }
};

}  // namespace gb

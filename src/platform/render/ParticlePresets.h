#pragma once
// The game's particle looks, each added to an object ready to play.

#include "platform/core/Object.h"
#include "platform/render/ParticleSystem.h"

namespace gb {

class ParticlePresets {
public:
    /// Short-lived warm dots left behind a moving ball; switch `emitting` with the ball's flight.
    static ParticleSystem* BallTrail(Object& ball);
    /// Soft cyan ripples that swell and fade, inviting a finger to the spot; runs until removed.
    static ParticleSystem* TouchHint(Object& spot);
    /// Red and orange sparks thrown out once (a lost ball); removes its object when done.
    static ParticleSystem* LossBurst(Object& at);
    /// Gold and cyan fireworks thrown out once (a won round); removes its object when done.
    static ParticleSystem* WinBurst(Object& at);
};

}  // namespace gb

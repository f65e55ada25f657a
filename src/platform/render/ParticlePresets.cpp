/*
 * Attaches a ParticleSystem to the caller's object and fills in its fields; the system then runs
 * itself from Update and Draw. The trail and the ripples emit continuously, while the two bursts
 * only queue particles, which the next Simulate spawns with the settings made here.
 */
#include "platform/render/ParticlePresets.h"

namespace gb {

ParticleSystem* ParticlePresets::BallTrail(Object& ball) {
    auto* p = ball.Add<ParticleSystem>();
    p->blend = BlendMode::Additive;
    p->rate = 70;
    p->lifetime = 0.3f;
    p->lifetimeVariation = 0.3f;
    p->speedMin = 0;
    p->speedMax = 12;
    p->startSize = 9;
    p->endSize = 1.5f;
    p->startColor = Color::Rgb(0xffe08a, 0.55f);
    p->endColor = Color::Rgb(0xff6a2a, 0);
    p->drag = 3;
    // Room to spare: 70 a second living at most 0.3 s keeps about 21 alive.
    p->maxParticles = 64;
    return p;
}

ParticleSystem* ParticlePresets::TouchHint(Object& spot) {
    auto* p = spot.Add<ParticleSystem>();
    p->blend = BlendMode::Additive;
    p->simulateInWorld = false;  // ripples stay on the spot if it moves
    // One ripple every 0.8 s, each living 1.8 s, so two or three overlap.
    p->rate = 1.25f;
    p->lifetime = 1.8f;
    p->speedMin = p->speedMax = 0;
    p->startSize = 16;
    p->endSize = 130;
    p->ringWidth = 0.09f;
    p->glow = 0.25f;
    p->startColor = Color::Rgb(0x7fe8ff, 0.75f);
    p->endColor = Color::Rgb(0x3a7dff, 0);
    p->maxParticles = 8;
    p->Emit(1);  // the first ripple at once, not after a silent wait
    return p;
}

ParticleSystem* ParticlePresets::LossBurst(Object& at) {
    auto* p = at.Add<ParticleSystem>();
    p->blend = BlendMode::Additive;
    p->emitting = false;
    // Takes the whole object with it, so `at` should be one made for the effect. It needs
    // `emitting` off, since IsAlive stays true while that is on.
    p->removeWhenDone = true;
    p->lifetime = 0.9f;
    p->lifetimeVariation = 0.45f;
    p->speedMin = 70;
    p->speedMax = 300;
    p->startSize = 8;
    p->endSize = 1.5f;
    p->glow = 1.2f;
    p->startColor = Color::Rgb(0xffb040, 1);
    p->endColor = Color::Rgb(0xd01808, 0);
    p->altChance = 0.4f;
    p->altStartColor = Color::Rgb(0xff3a2a, 1);
    p->altEndColor = Color::Rgb(0x701008, 0);
    p->drag = 2.2f;
    p->maxParticles = 80;
    // Emit caps the queued count at maxParticles, so the cap is set first.
    p->Emit(70);
    return p;
}

ParticleSystem* ParticlePresets::WinBurst(Object& at) {
    auto* p = at.Add<ParticleSystem>();
    p->blend = BlendMode::Additive;
    p->emitting = false;
    p->removeWhenDone = true;
    p->lifetime = 1.4f;
    p->lifetimeVariation = 0.35f;
    p->speedMin = 90;
    p->speedMax = 280;
    p->emitRadius = 6;
    p->startSize = 8;
    p->endSize = 2;
    p->glow = 1;
    p->startColor = Color::Rgb(0xffd84a, 1);
    p->endColor = Color::Rgb(0xff8a1a, 0);
    p->altChance = 0.5f;
    p->altStartColor = Color::Rgb(0x6af0ff, 1);
    p->altEndColor = Color::Rgb(0x2a60ff, 0);
    // With the drag below, falling speed tends towards about 70 / 1.4 = 50 units per second.
    p->gravity = {0, -70};
    p->drag = 1.4f;
    p->maxParticles = 160;
    p->Emit(140);
    return p;
}

}  // namespace gb

#pragma once
// Simple particle effects: dots (or thin rings) emitted at a rate and in bursts, moving under
// gravity and drag, growing or shrinking and fading between two colours. Simulated in the frame
// step with the game clock, so they freeze while the time scale is 0; drawn as feathered
// circles. Each system has its own seeded generator: effects replay exactly and never disturb
// the game's random numbers.

#include <cstdint>
#include <vector>

#include "platform/core/Inspect.h"
#include "platform/core/Random.h"
#include "platform/render/Visual.h"

namespace gb {

class ParticleSystem : public Visual {
public:
    struct Particle {
        Vec2 position;  // world units, or local units when not simulateInWorld
        Vec2 velocity;
        float age = 0, lifetime = 1;
        bool altColours = false;
    };

    bool emitting = true;
    float rate = 20;              ///< particles per second while emitting
    float lifetime = 1;           ///< seconds
    float lifetimeVariation = 0;  ///< each lifetime is shortened by up to this fraction
    float speedMin = 0, speedMax = 40;
    float direction = 90;              ///< degrees from local +x, turned with the object
    float spread = 360;                ///< full width of the cone of directions, degrees
    float emitRadius = 0;              ///< particles start anywhere within this disc
    float startSize = 4, endSize = 0;  ///< diameters in world units over a particle's life
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    /// A share of particles (0..1) use the second pair of colours instead.
    float altChance = 0;
    Color altStartColor{1, 1, 1, 1}, altEndColor{1, 1, 1, 0};
    Vec2 gravity;    ///< world units per second squared
    float drag = 0;  ///< fraction of speed lost per second
    /// Particles stay where they were emitted, leaving a trail behind a moving object; false
    /// carries them with the object.
    bool simulateInWorld = true;
    /// Draw each particle as a ring of this fraction of its size (0: a filled dot).
    float ringWidth = 0;
    /// A faint halo round each particle reaching this many of its radii further out (0: none).
    float glow = 0;
    int maxParticles = 400;
    /// Removes the object once emission is off and the last particle has died.
    bool removeWhenDone = false;
    /// Seed of the system's generator; 0 takes one from the object's id when first woken.
    uint64_t seed = 0;

    /// Adds `count` particles at the object's position in the next frame step.
    void Emit(int count);
    /// Any live particle, a burst waiting, or emission on.
    bool IsAlive() const { return emitting || pendingBurst_ > 0 || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Advances every particle and the emission by `dt` seconds (Update passes the frame time).
    void Simulate(float dt);

    void Awake() override;
    void Update() override;
    void Draw(Painter& painter) override;

    GB_INSPECT(ParticleSystem, emitting, rate)

private:
    void Spawn(Vec2 origin, float baseAngle);
    // An additive filled dot of `radius` at `at` (in `base`'s units), as a kept picture.
    static void Dot(Painter& painter, const Transform2D& base, Vec2 at, float radius, Color c);

    std::vector<Particle> particles_;
    Random random_;
    float emitDebt_ = 0;  // fraction of a particle owed to the rate
    int pendingBurst_ = 0;
    bool hasLastOrigin_ = false;
    Vec2 lastOrigin_;  // where the last frame's emission ended, for an even trail
};

}  // namespace gb

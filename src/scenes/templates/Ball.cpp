// The ball: a bright core with a warm halo and a trail, bouncing without loss.

#include "platform/core/Core.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ShapeSprite.h"
#include "play/BallMove.h"
#include "play/DeadZone.h"
#include "scenes/templates/Templates.h"

namespace gb {

// Returns a template that pairs the name "Ball" with a function building a complete ball. The
// lambda copies the tuning, so the template stays usable after the caller's BallTuning is gone.
// Each ball gets a body, a collider, a look and a child trail first; BallMove then receives the
// speeds, the flash templates and the trail's particle system, and DeadZone receives its range.
Template BallTemplate(const BallTuning& tuning) {
    return {
        "Ball", [tuning](Engine& e) {
            Object* b = e.Create("Ball");
            b->tag = "Ball";
            // Resting on the assembly the ball is carried (kinematic); BallMove frees it.
            auto* body = b->Add<Rigidbody>();
            body->type = BodyType::Kinematic;
            body->bullet = true;
            // Works with the restitution of 1 below, so that a bounce off a static body costs the
            // ball no speed.
            body->keepSpeedOnStaticBounces = true;
            auto* c = b->Add<CircleCollider>();
            c->radius = arena::kBallRadius;
            c->restitution = 1;
            c->passGroup = arena::kBallPassGroup;

            Object* trail = e.Create("BallTrail", b);
            trail->localPosition.z = 0.5f;  // under the ball
            ParticleSystem* trailFx = ParticlePresets::BallTrail(*trail);

            auto* look = b->Add<ShapeSprite>();
            look->sortingOrder = 5;
            look->Add(
                VectorShape::Circle(arena::kBallRadius, Color::Rgb(0xfff6e0)).WithGlow(9, 0.55f));
            // The small white highlight sits 2 units above the middle and is added last, so it is
            // drawn over the core.
            look->Add(VectorShape::Circle(3, Color::Rgb(0xffffff), {0, 2}));

            auto* move = b->Add<BallMove>();
            move->speedAdder = tuning.speedAdder;
            move->speedMultiplier = tuning.speedMultiplier;
            move->ChallengeModeSpeed = tuning.ChallengeModeSpeed;
            move->speedRateIncrease = tuning.speedRateIncrease;
            move->timeToSpeedUp = tuning.timeToSpeedUp;
            move->cyanFlash = FlashTemplate(Color::Rgb(0x40e8ff));
            move->whiteFlash = FlashTemplate(Color::Rgb(0xffffff));
            move->greenFlash = FlashTemplate(Color::Rgb(0x50ff90));
            move->ballTailParticles = trailFx;
            move->faceCentreOffset = arena::kPaddleFaceCentre;
            // Distance of a held ball's centre from the centre of the paddle's face circle. The
            // ball rests inside that circle, so its own radius and a small gap come off the face
            // radius; without the gap it would touch the face while being carried.
            move->heldSeatRadius =
                arena::kPaddleFaceRadius - arena::kBallRadius - arena::kBallSeatGap;

            b->Add<DeadZone>()->deathRange = tuning.deathRange;
            return b;
        }};
}

}  // namespace gb

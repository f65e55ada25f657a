/*
 * Sets a velocity once on creation, then checks each frame whether the shot should go.
 */
#include "play/ShotBehavior.h"

#include "audio/SoundManager.h"
#include "platform/physics/Rigidbody.h"
#include "play/GM.h"

namespace gb {

void ShotBehavior::Awake() {
    rb = object()->Get<Rigidbody>();
    const Object* area = engine().Find("playArea");
    // The fixed point stands in when the scene has no "playArea".
    centerPoint = area ? area->Position() : Vec3(484.5f, 267.5f, 0);
    Vec2 d = centerPoint.xy() - object()->Position().xy();
    // Normalizing is skipped within one unit of the centre, where the length may be zero; such a
    // shot flies slower.
    if (d.Length() > 1) d = d.Normalized();
    moveDirection = Vec3(d, 0);
    if (Rigidbody* body = rb.get()) body->SetVelocity(d * shotSpeed);
    if (SoundManager::instance) SoundManager::instance->ShootSound();
}

void ShotBehavior::Update() {
    distance = Vec2::Distance(centerPoint.xy(), object()->Position().xy());
    const GM* gm = GM::instance.get();
    if (distance > kRange || (gm && (gm->isLifeLost || gm->bricksLeft <= 0))) object()->Remove();
}

void ShotBehavior::OnContact(Object* /*other*/, const std::string& /*otherTag*/) {
    object()->Remove();
}

}  // namespace gb

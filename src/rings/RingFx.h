#pragma once
// Small helpers shared by the ring, pickup and text behaviours: spawning copies at a ring's
// place and depth, the opacity of a picture, and keeping a picture upright.

#include "platform/core/Core.h"
#include "platform/render/Visual.h"
#include "play/SceneRefs.h"

namespace gb {

namespace depth {
constexpr float kRingText = -6, kPowerUpPickup = -5, kScorePickup = -4, kCaughtText = -2,
                kFlash = 10;
}  // namespace depth

/// A copy of `t` at the world (x, y) of `at` and depth `z`, or nullptr for an empty template.
inline Object* SpawnAt(const Object* at, const Template& t, float z) {
    const Vec3 p = at->Position();
    return SpawnCopy(at->engine(), t, Vec3(p.x, p.y, z));
}

/// The tint of the object's visual (white when it has none).
inline Color PictureColor(const Ref<Object>& picture) {
    const Object* o = picture.get();
    const Visual* v = o ? o->Get<Visual>() : nullptr;
    return v ? v->color : Color{};
}

/// Tints the object's visual `base` with opacity `alpha`; a missing picture is skipped.
inline void SetPictureAlpha(const Ref<Object>& picture, Color base, float alpha) {
    Object* o = picture.get();
    if (Visual* v = o ? o->Get<Visual>() : nullptr) v->color = base.WithAlpha(alpha);
}

/// Keeps a ring's picture level however its group turns.
inline void KeepUpright(Object* o) {
    o->SetRotation(0);
}

}  // namespace gb

#pragma once
// Drawing helpers shared by the ring builders.

#include <cmath>

#include "platform/core/Core.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/ShapeSprite.h"

namespace gb {

/// The outline of a regular polygon: `sides` lines through corners at `radius`.
inline void AddOutline(ShapeSprite& s, int sides, float radius, float rotationDeg, float thickness,
                       Color c, float glow = 0) {
    for (int i = 0; i < sides; ++i) {
        const float a0 = (rotationDeg + 360.0f * static_cast<float>(i) / sides) * kDegToRad;
        const float a1 = (rotationDeg + 360.0f * static_cast<float>(i + 1) / sides) * kDegToRad;
        VectorShape line =
            VectorShape::Line(Vec2{std::cos(a0), std::sin(a0)} * radius,
                              Vec2{std::cos(a1), std::sin(a1)} * radius, thickness, c);
        s.Add(glow > 0 ? line.WithGlow(glow, 0.5f) : line);
    }
}

/// A ring object named `name` with tag `tag` and a solid circle of `radius`.
inline Object* RingBody(Engine& e, const char* name, const char* tag, float radius, Vec2 position,
                        Object* parent) {
    Object* ring = e.Create(name, parent);
    ring->tag = tag;
    ring->SetPosition(Vec3(position, 0));
    auto* c = ring->Add<CircleCollider>();
    c->radius = radius;
    c->restitution = 1;
    return ring;
}

/// A child picture of `ring`, drawn additively.
inline ShapeSprite* Picture(Engine& e, Object* ring, const char* name, Object** out = nullptr) {
    Object* o = e.Create(name, ring);
    o->localPosition.z = -0.1f;
    auto* s = o->Add<ShapeSprite>();
    s->blend = BlendMode::Additive;
    if (out) *out = o;
    return s;
}

}  // namespace gb

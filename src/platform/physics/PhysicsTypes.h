#pragma once
// Value types of the physics adapter: handles, body and shape settings, contact events and query
// results. Everything is in world units (the game's units) and degrees.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace gb {

/// Handle of a body. Stale once the body is destroyed; the zero handle is never valid.
struct BodyId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const BodyId&) const = default;
};

/// Handle of a shape on a body. Stale once the shape or its body is destroyed.
struct ShapeId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const ShapeId&) const = default;
};

enum class BodyType : uint8_t { Static, Kinematic, Dynamic };

struct BodyDef {
    BodyType type = BodyType::Static;
    Vec2 position;
    float angle = 0;  // degrees, counter-clockwise
    Vec2 linearVelocity;
    float angularVelocity = 0;  // degrees per second
    bool bullet = false;        // continuous collision against every other body
    bool active = true;         // an inactive body's shapes neither collide nor overlap
    // Dynamic bodies only: after a step in which the body touched static shapes and nothing
    // else, its speed is put back to the speed it had before the step.
    bool keepSpeedOnStaticBounces = false;
    uint64_t owner = 0;  // the engine object this body belongs to
    std::string tag;     // reported in contacts unless the shape has its own tag
};

struct ShapeDef {
    float restitution = 0;
    float friction = 0;
    float density = 1;  // mass per square world unit, dynamic bodies only
    // Normal approach speed (world units/s) below which a contact does not bounce.
    float restitutionThreshold = 1;
    bool sensor = false;  // reports overlaps, never deflects
    bool enabled = true;
    // Shapes sharing a non-zero group never touch each other (balls of a multi-ball fan, a
    // volley of shots); 0: no group.
    int16_t passGroup = 0;
    uint64_t owner = 0;  // 0: the body's owner
    std::string tag;     // empty: the body's tag
};

/// Which side of a closed polyline is solid. The winding of the given points does not matter.
enum class LoopSide : uint8_t {
    Inward,   // holds a body inside the loop (an arena edge)
    Outward,  // struck from outside (a ring)
    Both,
};

enum class ContactPhase : uint8_t {
    Contact,       // two solid shapes started touching
    OverlapBegin,  // a sensor started overlapping another shape
    OverlapEnd,    // ... and stopped
};

/// One queued event of the last step. The tags stay valid for the life of the world.
struct ContactEvent {
    ContactPhase phase = ContactPhase::Contact;
    BodyId bodyA, bodyB;
    ShapeId shapeA, shapeB;
    uint64_t ownerA = 0, ownerB = 0;
    std::string_view tagA, tagB;
};

struct QueryHit {
    BodyId body;
    ShapeId shape;
    uint64_t owner = 0;
    std::string_view tag;
};

struct RayHit {
    QueryHit hit;
    Vec2 point;
    Vec2 normal;
    float fraction = 0;  // along the ray, 0 at its start and 1 at its end
};

}  // namespace gb

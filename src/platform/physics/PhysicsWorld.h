#pragma once
// A zero-gravity 2D physics world in world units on top of Box2D. Contacts and overlaps found
// during a step are queued and handed out after it, so callers may remove bodies, switch their
// type or turn shapes off while reacting to them.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

class b2Fixture;
class b2World;

namespace gb {

class PhysicsWorld {
public:
    /// World units per Box2D metre: keeps a 500 units/s ball within Box2D's 2 m per step.
    static constexpr float kUnitsPerMetre = 10;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Bodies. Calls with a stale handle do nothing and getters return zero values.

    BodyId CreateBody(const BodyDef& def);
    /// Destroys the body with its shapes; no end-of-overlap events are reported for them.
    void DestroyBody(BodyId body);
    bool IsAlive(BodyId body) const;
    int BodyCount() const;

    Vec2 Position(BodyId body) const;
    float Angle(BodyId body) const;  // degrees
    /// Position and Angle together, looking the body up once.
    void Pose(BodyId body, Vec2* position, float* angleDegrees) const;
    /// Teleports the body; non-finite values are ignored.
    void SetTransform(BodyId body, Vec2 position, float angleDegrees);
    Vec2 LinearVelocity(BodyId body) const;
    void SetLinearVelocity(BodyId body, Vec2 velocity);
    float AngularVelocity(BodyId body) const;  // degrees per second
    void SetAngularVelocity(BodyId body, float degreesPerSecond);
    /// Moves a kinematic body to the pose over the next step, pushing what lies in its way; its
    /// velocities are back to what they were once the step is over.
    void SetKinematicTarget(BodyId body, Vec2 position, float angleDegrees);

    BodyType Type(BodyId body) const;
    /// Touching pairs report a fresh contact after a type change.
    void SetType(BodyId body, BodyType type);
    bool IsBullet(BodyId body) const;
    void SetBullet(BodyId body, bool bullet);
    bool IsActive(BodyId body) const;
    void SetActive(BodyId body, bool active);
    void SetKeepSpeedOnStaticBounces(BodyId body, bool keep);
    uint64_t Owner(BodyId body) const;
    void SetOwner(BodyId body, uint64_t owner);
    std::string_view Tag(BodyId body) const;
    void SetTag(BodyId body, std::string_view tag);

    // Shapes, in the body's local frame. On bad input they return a zero handle and, when
    // `error` is given, say why there.

    ShapeId AddCircle(BodyId body, Vec2 offset, float radius, const ShapeDef& def,
                      std::string* error = nullptr);
    ShapeId AddBox(BodyId body, Vec2 center, Vec2 halfSize, float angleDegrees, const ShapeDef& def,
                   std::string* error = nullptr);
    /// A convex polygon of 3..8 points (the hull of the points given).
    ShapeId AddPolygon(BodyId body, std::span<const Vec2> points, const ShapeDef& def,
                       std::string* error = nullptr);
    /// A closed polyline; a last point repeating the first is dropped, as are points closer
    /// than 0.05 units to the previous one.
    ShapeId AddLoop(BodyId body, std::span<const Vec2> points, LoopSide side, const ShapeDef& def,
                    std::string* error = nullptr);
    /// An open polyline. One-sided chains are solid on the right of the direction of travel.
    ShapeId AddChain(BodyId body, std::span<const Vec2> points, bool twoSided, const ShapeDef& def,
                     std::string* error = nullptr);
    void DestroyShape(ShapeId shape);
    bool IsAlive(ShapeId shape) const;
    BodyId BodyOf(ShapeId shape) const;
    /// Number of points as given to AddLoop/AddChain (before clean-up); 0 for other shapes.
    int PointCount(ShapeId shape) const;

    bool IsEnabled(ShapeId shape) const;
    /// An off shape neither collides, nor overlaps, nor is found by queries.
    void SetEnabled(ShapeId shape, bool enabled);
    std::string_view Tag(ShapeId shape) const;  // the body's tag unless the shape has its own
    void SetTag(ShapeId shape, std::string_view tag);
    uint64_t Owner(ShapeId shape) const;  // the body's owner unless the shape has its own
    void SetOwner(ShapeId shape, uint64_t owner);

    // Stepping and events.

    /// Advances by `dt` seconds (usually the fixed 0.02) and queues the step's events. A
    /// non-positive or non-finite `dt` does nothing.
    void Step(float dt);
    /// Events of the last step, in the order Box2D found them.
    const std::vector<ContactEvent>& Events() const;
    /// False once a body or shape the event names was destroyed or switched off.
    bool IsCurrent(const ContactEvent& event) const;
    /// Calls `fn` for each event of the last step that is still current when its turn comes,
    /// so `fn` may destroy bodies and turn shapes off. `fn` must not call Step.
    void DispatchEvents(const std::function<void(const ContactEvent&)>& fn) const;

    // Queries: off shapes and inactive bodies are never found.

    /// Shapes containing the point (circles and polygons: lines have no inside).
    std::vector<QueryHit> OverlapPoint(Vec2 point, bool includeSensors = true) const;
    /// Shapes touching the circle, lines included.
    std::vector<QueryHit> OverlapCircle(Vec2 center, float radius,
                                        bool includeSensors = true) const;
    /// The nearest solid shape the segment crosses (one-sided lines only from their solid side).
    bool RayCast(Vec2 from, Vec2 to, RayHit* hit) const;

    /// The Box2D world underneath, for benchmarks that compare with bare Box2D.
    const b2World& Box2dWorld() const;
    /// Whether a fixture of that world belongs to a shape that is on (off ones stay in Box2D
    /// and are filtered out of every contact).
    bool IsOn(const b2Fixture& fixture) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace gb

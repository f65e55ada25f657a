#pragma once
// The engine's physics step: keeps a PhysicsWorld in line with the scene's Rigidbody and
// Collider behaviours, steps it, moves dynamic objects, and hands the step's contacts and
// overlaps to the behaviours of the objects involved.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace gb {

class Collider;
class Rigidbody;

class PhysicsSystem final : public FixedStepper {
public:
    /// One system per engine; the app hooks it up with engine.SetFixedStepper(&system).
    explicit PhysicsSystem(Engine& engine);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The system of `engine`, or nullptr when it has none.
    static PhysicsSystem* Of(const Engine& engine);

    /// Brings the world up to date with the scene, steps it by `dt`, writes dynamic poses back
    /// and dispatches the step's events (OnContact, OnOverlapBegin/End) to every behaviour of
    /// both objects of each event, enabled or not.
    void FixedStep(float dt) override;
    /// Creates, updates and destroys bodies and shapes to match the scene (FixedStep does this
    /// first; call it to query a scene before its first step).
    void Sync();

    PhysicsWorld& world() { return world_; }
    const PhysicsWorld& world() const { return world_; }
    /// The object carrying the collider of `shape` (query and event results), or nullptr.
    Object* ObjectOf(ShapeId shape) const;
    Collider* ColliderOf(ShapeId shape) const;

private:
    friend class Collider;
    friend class Rigidbody;
    struct BodyEntry;
    struct ShapeEntry;

    void Register(Collider* collider);
    void Register(Rigidbody* body);
    BodyEntry* EntryFor(Object* object);
    void SweepShapes();
    void SweepBodies();
    void SyncRigidbody(BodyEntry& e);
    void SyncShape(ShapeEntry& s);
    bool ResolveBody(ShapeEntry& s);
    void DropShape(ShapeEntry& s);
    void SyncPose(BodyEntry& e);
    void WriteBack();
    void Dispatch();
    void Deliver(const ShapeEntry& self, const ShapeEntry& other, const std::string& tag,
                 ContactPhase phase);

    Engine& engine_;
    PhysicsWorld world_;
    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    std::unordered_map<uint64_t, BodyEntry*> bodyByObject_;
    std::vector<std::unique_ptr<ShapeEntry>> shapes_;
    std::unordered_map<uint64_t, ShapeEntry*> shapeById_;
    uint64_t rigidbodyEpoch_ = 1;  // bumped when a Rigidbody appears or goes
};

}  // namespace gb

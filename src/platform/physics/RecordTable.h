#pragma once
// Box2D backend internals: what the adapter keeps about each body and shape, addressed by
// generation-checked handles, and the interned tag strings the events point into.

#include <box2d/box2d.h>

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace gb {

struct BodyRecord {
    b2Body* body = nullptr;  // null while the slot is free
    uint32_t generation = 1;
    uint64_t owner = 0;
    uint32_t tag = 0;
    bool keepSpeed = false;
    // Filled during a step for keep-speed bodies.
    float speedBefore = 0;
    bool touchedStatic = false;
    bool touchedOther = false;
    // A pending kinematic move, and the velocities to restore after it.
    bool hasTarget = false;
    b2Vec2 targetPosition{0, 0};
    float targetAngle = 0;
    b2Vec2 savedVelocity{0, 0};
    float savedAngularVelocity = 0;
    // Where the last step's landing put the body; cleared by anything else that moves it or
    // changes its shapes, type or activity.
    bool landed = false;
    b2Vec2 landedPosition{0, 0};
    float landedAngle = 0;
    std::vector<uint32_t> shapes;
};

struct ShapeRecord {
    bool alive = false;
    uint32_t generation = 1;
    uint32_t bodySlot = 0;
    bool enabled = true;
    bool sensor = false;
    bool ownTag = false;
    uint32_t tag = 0;
    uint64_t owner = 0;
    int pointCount = 0;
    // Two-sided lines are two one-sided chains of opposite winding.
    b2Fixture* fixtures[2] = {nullptr, nullptr};
};

class RecordTable {
public:
    RecordTable();

    uint32_t NewBody();
    void FreeBody(uint32_t slot);
    uint32_t NewShape();
    void FreeShape(uint32_t slot);

    // The record a handle names, or nullptr for a stale one (inline: every accessor asks).
    BodyRecord* Body(BodyId id) { return const_cast<BodyRecord*>(std::as_const(*this).Body(id)); }
    const BodyRecord* Body(BodyId id) const {
        const uint32_t slot = static_cast<uint32_t>(id.value & 0xffffffffu);
        if (!id || slot >= bodies_.size()) return nullptr;
        const BodyRecord& r = bodies_[slot];
        return r.body && r.generation == static_cast<uint32_t>(id.value >> 32) ? &r : nullptr;
    }
    ShapeRecord* Shape(ShapeId id) {
        return const_cast<ShapeRecord*>(std::as_const(*this).Shape(id));
    }
    const ShapeRecord* Shape(ShapeId id) const {
        const uint32_t slot = static_cast<uint32_t>(id.value & 0xffffffffu);
        if (!id || slot >= shapes_.size()) return nullptr;
        const ShapeRecord& r = shapes_[slot];
        return r.alive && r.generation == static_cast<uint32_t>(id.value >> 32) ? &r : nullptr;
    }
    BodyRecord& BodyAt(uint32_t slot) { return bodies_[slot]; }
    ShapeRecord& ShapeAt(uint32_t slot) { return shapes_[slot]; }
    const ShapeRecord& ShapeAt(uint32_t slot) const { return shapes_[slot]; }
    // Inline, like the look-ups above: every queued contact asks for four of these.
    BodyId BodyHandle(uint32_t slot) const { return BodyId{Pack(slot, bodies_[slot].generation)}; }
    ShapeId ShapeHandle(uint32_t slot) const {
        return ShapeId{Pack(slot, shapes_[slot].generation)};
    }
    std::vector<BodyRecord>& Bodies() { return bodies_; }
    int LiveBodies() const { return liveBodies_; }

    static uint32_t SlotOf(const b2Fixture* fixture) {
        // Box2D offers no const accessor for user data.
        return static_cast<uint32_t>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
    }

    /// The tag and owner a shape reports: its own, or else its body's.
    uint32_t TagOf(const ShapeRecord& shape) const {
        return shape.ownTag ? shape.tag : bodies_[shape.bodySlot].tag;
    }
    uint64_t OwnerOf(const ShapeRecord& shape) const {
        return shape.owner != 0 ? shape.owner : bodies_[shape.bodySlot].owner;
    }

    uint32_t Intern(std::string_view tag);
    std::string_view TagText(uint32_t tag) const { return tags_[tag]; }

private:
    static uint64_t Pack(uint32_t slot, uint32_t generation) {
        return (uint64_t{generation} << 32) | slot;
    }

    std::vector<BodyRecord> bodies_;
    std::vector<ShapeRecord> shapes_;
    std::vector<uint32_t> freeBodies_, freeShapes_;
    int liveBodies_ = 0;
    std::deque<std::string> tags_;  // a deque: events keep views into it
    std::unordered_map<std::string, uint32_t> tagIndex_;
};

}  // namespace gb

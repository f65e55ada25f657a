#pragma once
// Box2D backend internals: the contact listener and filter. Box2D aborts if bodies change inside
// its callbacks, so these only record: events into a queue, touches into the body records.

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RecordTable.h"

namespace gb {

class ContactRecorder : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactRecorder(RecordTable& records) : records_(records) {}

    /// Events are queued only while recording (during a step); touch counts are always kept.
    void SetRecording(bool recording) { recording_ = recording; }
    void ClearEvents() { events_.clear(); }
    const std::vector<ContactEvent>& Events() const { return events_; }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    // Key of an unordered pair of shape slots.
    static uint64_t PairKey(uint32_t a, uint32_t b);
    void Queue(ContactPhase phase, uint32_t shapeA, uint32_t shapeB);
    static void NoteTouch(BodyRecord& self, const b2Body* other);
    /// A touch that begins with the shapes already parting along the contact normal of a line.
    static bool CrossingFromOpenSide(b2Contact* contact);

    RecordTable& records_;
    bool recording_ = false;
    std::vector<ContactEvent> events_;
    // Touching Box2D contacts per shape pair: a line touches through several child edges, and a
    // two-sided line through two chains, yet a pair reports one begin and one end.
    std::unordered_map<uint64_t, int> touching_;
};

}  // namespace gb

/*
 * Reduces Box2D's contact callbacks to at most one begin and one end event per touch of two
 * shapes, by counting the pair's touching contacts. Begins and ends must both be counted,
 * recording or not, or the counts drift. Separately, the pre-solve callback marks in the body
 * records what a speed-keeping body touched.
 */
#include "platform/physics/ContactRecorder.h"

namespace gb {

// The smaller slot goes in the high half, so either order gives one key: (5, 2) and (2, 5) both
// become 2 * 2^32 + 5.
uint64_t ContactRecorder::PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (uint64_t{a} << 32) | b;
}

bool ContactRecorder::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const int16 group = a->GetFilterData().groupIndex;
    if (group != 0 && group == b->GetFilterData().groupIndex) return false;
    return records_.ShapeAt(RecordTable::SlotOf(a)).enabled &&
           records_.ShapeAt(RecordTable::SlotOf(b)).enabled;
}

bool ContactRecorder::CrossingFromOpenSide(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->GetType() != b2Shape::e_chain && fb->GetType() != b2Shape::e_chain) return false;
    // Sensor contacts carry no manifold points, so an overlap is never taken for a crossing.
    if (contact->GetManifold()->pointCount < 1) return false;
    b2WorldManifold m;
    contact->GetWorldManifold(&m);
    const b2Vec2 p = m.points[0];
    const b2Vec2 rel = fb->GetBody()->GetLinearVelocityFromWorldPoint(p) -
                       fa->GetBody()->GetLinearVelocityFromWorldPoint(p);
    // The normal points from A to B, so a positive product means B is moving away from A.
    return b2Dot(rel, m.normal) > 0;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    uint32_t a = RecordTable::SlotOf(fa), b = RecordTable::SlotOf(fb);
    // Counted before the crossing test, so that EndContact stays balanced. When two edges touch,
    // the count goes 1, 2 and only the first may queue an event.
    if (++touching_[PairKey(a, b)] != 1) return;
    // A shape crossing a one-sided line from its open side touches it once its centre is past
    // the line, already moving away from the solid face: it passes, and that is no strike.
    if (CrossingFromOpenSide(contact)) return;
    bool sensor = fa->IsSensor() || fb->IsSensor();
    Queue(sensor ? ContactPhase::OverlapBegin : ContactPhase::Contact, a, b);
}

void ContactRecorder::EndContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    uint32_t a = RecordTable::SlotOf(fa), b = RecordTable::SlotOf(fb);
    auto it = touching_.find(PairKey(a, b));
    // A count going from 2 to 1 returns here; only the pair's last contact to end goes on.
    if (it == touching_.end() || --it->second > 0) return;
    touching_.erase(it);
    // A shape switched off ends its contacts inside the next step; that is not an overlap end.
    if (!records_.ShapeAt(a).enabled || !records_.ShapeAt(b).enabled) return;
    // Solid contacts report no end.
    if (fa->IsSensor() || fb->IsSensor()) Queue(ContactPhase::OverlapEnd, a, b);
}

void ContactRecorder::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    // Each body notes the other; Box2D makes this call for solid contacts only.
    NoteTouch(records_.BodyAt(static_cast<uint32_t>(a->GetUserData().pointer)), b);
    NoteTouch(records_.BodyAt(static_cast<uint32_t>(b->GetUserData().pointer)), a);
}

void ContactRecorder::NoteTouch(BodyRecord& self, const b2Body* other) {
    if (!self.keepSpeed) return;
    if (other->GetType() == b2_staticBody) {
        self.touchedStatic = true;
    } else {
        // Kinematic bodies count here too, not only dynamic ones.
        self.touchedOther = true;
    }
}

void ContactRecorder::Queue(ContactPhase phase, uint32_t a, uint32_t b) {
    if (!recording_) return;
    const ShapeRecord& sa = records_.ShapeAt(a);
    const ShapeRecord& sb = records_.ShapeAt(b);
    ContactEvent e;
    e.phase = phase;
    e.bodyA = records_.BodyHandle(sa.bodySlot);
    e.bodyB = records_.BodyHandle(sb.bodySlot);
    e.shapeA = records_.ShapeHandle(a);
    e.shapeB = records_.ShapeHandle(b);
    e.ownerA = records_.OwnerOf(sa);
    e.ownerB = records_.OwnerOf(sb);
    e.tagA = records_.TagText(records_.TagOf(sa));
    e.tagB = records_.TagText(records_.TagOf(sb));
    events_.push_back(e);
}

}  // namespace gb

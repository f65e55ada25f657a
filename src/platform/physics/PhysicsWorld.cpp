/*
 * Turns world-unit, degree-based calls into Box2D calls in metres and radians, and keeps a record
 * beside each caller-made body and shape. A handle is looked up in the record table first, so a
 * stale one ends in a zero result or no action before Box2D is reached. Bodies and fixtures carry
 * their record's slot in their user data, which leads back from Box2D to the record. Step empties
 * the event queue, turns kinematic targets into velocities, runs Box2D and then corrects poses and
 * speeds. The queued events are read afterwards through Events or DispatchEvents, until the next
 * Step clears them.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/physics/ContactRecorder.h"
#include "platform/physics/Polyline.h"
#include "platform/physics/RecordTable.h"
#include "platform/physics/WorldQueries.h"

namespace gb {
namespace {

// Lengths and linear speeds are divided by this on the way in and multiplied on the way out: 500
// units/s becomes 50 m/s, which is 1 m in a 0.02 s step.
constexpr float kScale = PhysicsWorld::kUnitsPerMetre;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Fits positions, offsets and linear velocities alike, as all of them scale with length. Unit
// normals and angles must not pass through it.
b2Vec2 ToB2(Vec2 v) {
    return {v.x / kScale, v.y / kScale};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x * kScale, v.y * kScale};
}
// Compares bits, not values: 0 and -0 count as different and a NaN equals itself. Step skips a
// placement on this test, so it has to mean that nothing at all would change.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
bool SameBits(b2Vec2 a, b2Vec2 b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y);
}
bool Finite(float v) {
    return std::isfinite(v);
}
bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
float FiniteOr0(float v) {
    return Finite(v) ? v : 0.0f;
}
// One bad component zeroes both: (NaN, 5) becomes (0, 0), not (0, 5). Only CreateBody substitutes
// zeros like this; the setters ignore a non-finite value and keep the old one.
Vec2 FiniteOr0(Vec2 v) {
    return Finite(v) ? v : Vec2{};
}

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Static:
            break;
    }
    return b2_staticBody;
}

// Returns false so that a check can report and leave in one statement. A null `error` means the
// caller does not want the text.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// Zero is accepted for each value, and restitution has no upper limit here. The finite test also
// stops NaN.
bool ValidMaterial(const ShapeDef& def, std::string* error) {
    auto ok = [](float v) { return std::isfinite(v) && v >= 0; };
    if (!ok(def.restitution) || !ok(def.friction) || !ok(def.density) ||
        !ok(def.restitutionThreshold)) {
        return Fail(error, "shape material values must be finite and not negative");
    }
    return true;
}

// Reversing the order of travel swaps the solid side of a line, which is how AddLine chooses the
// side.
std::vector<b2Vec2> ToB2(const std::vector<Vec2>& points, bool reversed) {
    std::vector<b2Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(ToB2(p));
    if (reversed) std::reverse(out.begin(), out.end());
    return out;
}

// An open chain's ghost vertices continue its end segments straight on.
void MakeChain(b2ChainShape* chain, const std::vector<b2Vec2>& v) {
    // Needs at least two points. For a chain starting (0, 0), (1, 0) the ghost before it is (-1,
    // 0), so Box2D sees no corner at the open end.
    b2Vec2 prev = v[0] + (v[0] - v[1]);
    b2Vec2 next = v.back() + (v.back() - v[v.size() - 2]);
    chain->CreateChain(v.data(), static_cast<int32>(v.size()), prev, next);
}

}  // namespace

// Owns the Box2D world with the records and the recorder that serve it. Public methods go through
// its lookups, so a raw b2Body pointer is fetched per call and not kept by callers.
struct PhysicsWorld::Impl {
    // Declared before the world so that the world, which points at them, goes first.
    RecordTable records;
    ContactRecorder recorder{records};
    b2World world{b2Vec2(0, 0)};
    // A body without shapes, never in a contact or a query: placing it only tells Box2D to look
    // for new contacts at the start of the next step, as placing any body does.
    b2Body* contactSearch = nullptr;

    // One recorder acts as both contact listener and contact filter. The helper body has no
    // record, so its user data gets the largest value instead of a slot, and BodyCount, which asks
    // the records, does not include it.
    Impl() {
        world.SetContactListener(&recorder);
        world.SetContactFilter(&recorder);
        b2BodyDef def;
        def.userData.pointer = UINTPTR_MAX;
        contactSearch = world.CreateBody(&def);
    }

    // Everything that may move a body or rebuild its broad-phase boxes outside a step.
    BodyRecord* Unlanded(BodyId id) {
        // With the flag cleared, the next kinematic landing in Step places the body for real
        // instead of taking the shortcut. It is cleared even if the caller then rejects its input,
        // which costs at most one needless placement.
        BodyRecord* r = records.Body(id);
        if (r) r->landed = false;
        return r;
    }

    b2Body* Body(BodyId id) const {
        const BodyRecord* r = records.Body(id);
        return r ? r->body : nullptr;
    }

    // Creates one fixture per given shape, all under one handle.
    ShapeId Attach(BodyId id, const ShapeDef& def, std::initializer_list<const b2Shape*> shapes,
                   int pointCount, std::string* error) {
        BodyRecord* body = Unlanded(id);
        if (!body) {
            Fail(error, "shape added to a body that does not exist");
            return {};
        }
        // Checked before a slot is taken, so a refused definition leaves no half-filled record
        // behind.
        if (!ValidMaterial(def, error)) return {};
        uint32_t bodySlot = static_cast<uint32_t>(body->body->GetUserData().pointer);
        uint32_t slot = records.NewShape();
        ShapeRecord& r = records.ShapeAt(slot);
        r.bodySlot = bodySlot;
        r.enabled = def.enabled;
        r.sensor = def.sensor;
        // Remembers whether the shape brought its own tag. Without one, the body's tag is
        // reported.
        r.ownTag = !def.tag.empty();
        r.tag = records.Intern(def.tag);
        r.owner = def.owner;
        r.pointCount = pointCount;
        b2FixtureDef fd;
        // A square metre holds 10 x 10 square units, so density 1 becomes 100. A box of 2 x 2
        // units then weighs 0.04 * 100 = 4, the same as 4 square units at density 1.
        fd.density = def.density * kScale * kScale;
        fd.friction = def.friction;
        fd.restitution = def.restitution;
        // A speed, so it scales like a length: the default of 1 unit/s becomes 0.1 m/s.
        fd.restitutionThreshold = def.restitutionThreshold / kScale;
        fd.isSensor = def.sensor;
        // In Box2D's convention a shared negative group never collides and a shared positive one
        // does, hence the sign change: group 3 is stored as -3, and 0 stays "no group".
        fd.filter.groupIndex = static_cast<int16>(-def.passGroup);
        // Both fixtures of a two-sided line carry the same slot, so a hit on either side leads to
        // one shape.
        fd.userData.pointer = slot;
        int i = 0;
        for (const b2Shape* shape : shapes) {
            fd.shape = shape;
            // Box2D clones the shape into the fixture, so callers may pass shapes that live on
            // their stack.
            records.ShapeAt(slot).fixtures[i++] = body->body->CreateFixture(&fd);
        }
        // DestroyBody frees the shape records through this list, so a slot missing from it would
        // outlive its body.
        records.BodyAt(bodySlot).shapes.push_back(slot);
        return records.ShapeHandle(slot);
    }

    ShapeId AddLine(BodyId id, std::span<const Vec2> points, bool loop, bool forward, bool backward,
                    const ShapeDef& def, std::string* error) {
        // Lines are cleaned before anything is created, so a refused polyline changes neither the
        // world nor the records.
        std::vector<Vec2> clean;
        if (!CleanPolyline(points, loop, &clean, error)) return {};
        // Box2D lines are solid on the right of travel: counter-clockwise faces outward.
        bool ccw = SignedArea2(clean) > 0;
        // Declared outside the loop because `made` points into this array until Attach has cloned
        // the chains.
        b2ChainShape chains[2];
        const b2Shape* made[2] = {nullptr, nullptr};
        int count = 0;
        for (bool outward : {true, false}) {
            if (!(outward ? forward : backward)) continue;
            // For a loop, `forward` asks for the outward face and `backward` for the inward one.
            // The square (0,0), (10,0), (10,10), (0,10) is counter-clockwise: its outward chain
            // keeps the order and its inward chain is reversed, while a clockwise square gets the
            // opposite. For an open line there is no inside, so `forward` keeps the given
            // direction and `backward` reverses it.
            std::vector<b2Vec2> v = ToB2(clean, loop ? outward != ccw : !outward);
            if (loop) {
                chains[count].CreateLoop(v.data(), static_cast<int32>(v.size()));
            } else {
                MakeChain(&chains[count], v);
            }
            made[count] = &chains[count];
            ++count;
        }
        int given = static_cast<int>(points.size());
        // Both callers set at least one of the two flags, so made[0] is never null here.
        return count == 2 ? Attach(id, def, {made[0], made[1]}, given, error)
                          : Attach(id, def, {made[0]}, given, error);
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Defined here because the unique_ptr needs the complete Impl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

// ---- bodies

BodyId PhysicsWorld::CreateBody(const BodyDef& def) {
    // The slot comes first, since the Box2D body has to carry it from its creation.
    uint32_t slot = impl_->records.NewBody();
    b2BodyDef bd;
    bd.type = ToB2(def.type);
    bd.position = ToB2(FiniteOr0(def.position));
    bd.angle = FiniteOr0(def.angle) * kDegToRad;
    bd.linearVelocity = ToB2(FiniteOr0(def.linearVelocity));
    bd.angularVelocity = FiniteOr0(def.angularVelocity) * kDegToRad;
    bd.bullet = def.bullet;
    bd.enabled = def.active;
    bd.userData.pointer = slot;
    // Taken after NewBody: the records sit in a vector, and a reference from before it grew could
    // dangle.
    BodyRecord& r = impl_->records.BodyAt(slot);
    r.body = impl_->world.CreateBody(&bd);
    r.owner = def.owner;
    r.tag = impl_->records.Intern(def.tag);
    r.keepSpeed = def.keepSpeedOnStaticBounces;
    return impl_->records.BodyHandle(slot);
}

void PhysicsWorld::DestroyBody(BodyId id) {
    BodyRecord* r = impl_->records.Body(id);
    if (!r) return;
    // Box2D ends the body's contacts through the recorder, which still reads the records.
    impl_->world.DestroyBody(r->body);
    // The shape list is part of the body's record, so the shapes are freed before the body's slot
    // is given up.
    for (uint32_t shape : r->shapes) impl_->records.FreeShape(shape);
    // The slot is the record's index in the vector, recovered by pointer subtraction. This holds
    // because nothing since the lookup has added a body.
    impl_->records.FreeBody(static_cast<uint32_t>(r - impl_->records.Bodies().data()));
}

bool PhysicsWorld::IsAlive(BodyId id) const {
    return impl_->records.Body(id) != nullptr;
}

int PhysicsWorld::BodyCount() const {
    return impl_->records.LiveBodies();
}

Vec2 PhysicsWorld::Position(BodyId id) const {
    b2Body* b = impl_->Body(id);
    return b ? FromB2(b->GetPosition()) : Vec2{};
}

float PhysicsWorld::Angle(BodyId id) const {
    b2Body* b = impl_->Body(id);
    // Box2D does not wrap angles, so a body that has turned twice from 0 reads 720, not 0.
    return b ? b->GetAngle() * kRadToDeg : 0.0f;
}

// Both pointers must be valid: they are written without a check, with zeros for a stale handle.
void PhysicsWorld::Pose(BodyId id, Vec2* position, float* angleDegrees) const {
    b2Body* b = impl_->Body(id);
    *position = b ? FromB2(b->GetPosition()) : Vec2{};
    *angleDegrees = b ? b->GetAngle() * kRadToDeg : 0.0f;
}

void PhysicsWorld::SetTransform(BodyId id, Vec2 position, float angleDegrees) {
    // A pending kinematic target survives the teleport, and Step then measures the travel from the
    // new place.
    BodyRecord* r = impl_->Unlanded(id);
    b2Body* b = r ? r->body : nullptr;
    if (!b || !Finite(position) || !Finite(angleDegrees)) return;
    b->SetTransform(ToB2(position), angleDegrees * kDegToRad);
    // Box2D's SetTransform does not wake a sleeping body, which would otherwise hang where it was
    // put.
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
}

Vec2 PhysicsWorld::LinearVelocity(BodyId id) const {
    b2Body* b = impl_->Body(id);
    return b ? FromB2(b->GetLinearVelocity()) : Vec2{};
}

void PhysicsWorld::SetLinearVelocity(BodyId id, Vec2 velocity) {
    b2Body* b = impl_->Body(id);
    // On a kinematic body with a pending target this speed does not affect the travel: Step sets
    // it aside and restores it after landing.
    if (b && Finite(velocity)) b->SetLinearVelocity(ToB2(velocity));
}

float PhysicsWorld::AngularVelocity(BodyId id) const {
    b2Body* b = impl_->Body(id);
    return b ? b->GetAngularVelocity() * kRadToDeg : 0.0f;
}

void PhysicsWorld::SetAngularVelocity(BodyId id, float degreesPerSecond) {
    b2Body* b = impl_->Body(id);
    if (b && Finite(degreesPerSecond)) b->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

// Only stores the pose; the motion happens in Step. The last call before a step wins, and a step
// refused for its `dt` leaves the target pending.
void PhysicsWorld::SetKinematicTarget(BodyId id, Vec2 position, float angleDegrees) {
    BodyRecord* r = impl_->records.Body(id);
    if (!r || r->body->GetType() != b2_kinematicBody) return;
    if (!Finite(position) || !Finite(angleDegrees)) return;
    r->hasTarget = true;
    r->targetPosition = ToB2(position);
    r->targetAngle = angleDegrees * kDegToRad;
}

BodyType PhysicsWorld::Type(BodyId id) const {
    b2Body* b = impl_->Body(id);
    if (!b) return BodyType::Static;
    switch (b->GetType()) {
        case b2_kinematicBody:
            return BodyType::Kinematic;
        case b2_dynamicBody:
            return BodyType::Dynamic;
        case b2_staticBody:
            break;
    }
    return BodyType::Static;
}

void PhysicsWorld::SetType(BodyId id, BodyType type) {
    BodyRecord* r = impl_->Unlanded(id);
    b2Body* b = r ? r->body : nullptr;
    // Box2D drops the body's contacts when the type changes, so pairs still touching begin anew.
    // If the body is no longer kinematic, the next Step discards its pending target.
    if (b && b->GetType() != ToB2(type)) b->SetType(ToB2(type));
}

bool PhysicsWorld::IsBullet(BodyId id) const {
    b2Body* b = impl_->Body(id);
    return b && b->IsBullet();
}

void PhysicsWorld::SetBullet(BodyId id, bool bullet) {
    if (b2Body* b = impl_->Body(id)) b->SetBullet(bullet);
}

bool PhysicsWorld::IsActive(BodyId id) const {
    b2Body* b = impl_->Body(id);
    return b && b->IsEnabled();
}

void PhysicsWorld::SetActive(BodyId id, bool active) {
    // Disabling removes the body's boxes from the broad phase and enabling creates them again, so
    // an earlier landing no longer counts.
    if (BodyRecord* r = impl_->Unlanded(id)) r->body->SetEnabled(active);
}

void PhysicsWorld::SetKeepSpeedOnStaticBounces(BodyId id, bool keep) {
    if (BodyRecord* r = impl_->records.Body(id)) r->keepSpeed = keep;
}

uint64_t PhysicsWorld::Owner(BodyId id) const {
    const BodyRecord* r = impl_->records.Body(id);
    return r ? r->owner : 0;
}

void PhysicsWorld::SetOwner(BodyId id, uint64_t owner) {
    if (BodyRecord* r = impl_->records.Body(id)) r->owner = owner;
}

std::string_view PhysicsWorld::Tag(BodyId id) const {
    const BodyRecord* r = impl_->records.Body(id);
    return r ? impl_->records.TagText(r->tag) : std::string_view();
}

void PhysicsWorld::SetTag(BodyId id, std::string_view tag) {
    if (BodyRecord* r = impl_->records.Body(id)) r->tag = impl_->records.Intern(tag);
}

// ---- shapes

ShapeId PhysicsWorld::AddCircle(BodyId body, Vec2 offset, float radius, const ShapeDef& def,
                                std::string* error) {
    // The finite test is needed beside the comparison, because NaN <= 0 is false and would get
    // through.
    if (!Finite(offset) || !Finite(radius) || radius <= 0) {
        Fail(error, "circle needs a finite offset and a radius above 0");
        return {};
    }
    b2CircleShape circle;
    circle.m_p = ToB2(offset);
    circle.m_radius = radius / kScale;
    return impl_->Attach(body, def, {&circle}, 0, error);
}

ShapeId PhysicsWorld::AddBox(BodyId body, Vec2 center, Vec2 halfSize, float angleDegrees,
                             const ShapeDef& def, std::string* error) {
    if (!Finite(center) || !Finite(halfSize) || !Finite(angleDegrees)) {
        Fail(error, "box values must be finite");
        return {};
    }
    // Half-axes turned with the box. At angle 0 with half size (4, 2) the corners lie at (-4, -2),
    // (4, -2), (4, 2) and (-4, 2) from the center. Sizes are only tested for being finite here;
    // the rest is left to AddPolygon.
    Vec2 hx = Vec2{halfSize.x, 0}.Rotated(angleDegrees);
    Vec2 hy = Vec2{0, halfSize.y}.Rotated(angleDegrees);
    const Vec2 corners[4] = {center - hx - hy, center + hx - hy, center + hx + hy,
                             center - hx + hy};
    return AddPolygon(body, corners, def, error);
}

ShapeId PhysicsWorld::AddPolygon(BodyId body, std::span<const Vec2> points, const ShapeDef& def,
                                 std::string* error) {
    std::vector<Vec2> hull;
    if (!ConvexHull(points, &hull, error)) return {};
    std::vector<b2Vec2> v = ToB2(hull, false);
    b2PolygonShape polygon;
    polygon.Set(v.data(), static_cast<int32>(v.size()));
    return impl_->Attach(body, def, {&polygon}, 0, error);
}

ShapeId PhysicsWorld::AddLoop(BodyId body, std::span<const Vec2> points, LoopSide side,
                              const ShapeDef& def, std::string* error) {
    // Inward sets only `backward`, Outward only `forward`, and Both sets the two, giving two
    // opposed chains under one handle.
    return impl_->AddLine(body, points, true, side != LoopSide::Inward, side != LoopSide::Outward,
                          def, error);
}

ShapeId PhysicsWorld::AddChain(BodyId body, std::span<const Vec2> points, bool twoSided,
                               const ShapeDef& def, std::string* error) {
    return impl_->AddLine(body, points, false, true, twoSided, def, error);
}

// The fixtures go first, while the record still exists, because Box2D ends their contacts through
// the recorder.
void PhysicsWorld::DestroyShape(ShapeId id) {
    ShapeRecord* r = impl_->records.Shape(id);
    if (!r) return;
    BodyRecord& body = impl_->records.BodyAt(r->bodySlot);
    body.landed = false;
    for (b2Fixture* f : r->fixtures) {
        // A shape made of one fixture leaves the other entry null.
        if (f) body.body->DestroyFixture(f);
    }
    // The low 32 bits of a handle are the slot: 0x0000000200000005 names slot 5.
    uint32_t slot = static_cast<uint32_t>(id.value & 0xffffffffu);
    std::erase(body.shapes, slot);
    impl_->records.FreeShape(slot);
}

bool PhysicsWorld::IsAlive(ShapeId id) const {
    return impl_->records.Shape(id) != nullptr;
}

BodyId PhysicsWorld::BodyOf(ShapeId id) const {
    const ShapeRecord* r = impl_->records.Shape(id);
    return r ? impl_->records.BodyHandle(r->bodySlot) : BodyId{};
}

int PhysicsWorld::PointCount(ShapeId id) const {
    const ShapeRecord* r = impl_->records.Shape(id);
    return r ? r->pointCount : 0;
}

// Reports the shape's own switch only; a shape on an inactive body can still read true.
bool PhysicsWorld::IsEnabled(ShapeId id) const {
    const ShapeRecord* r = impl_->records.Shape(id);
    return r && r->enabled;
}

void PhysicsWorld::SetEnabled(ShapeId id, bool enabled) {
    ShapeRecord* r = impl_->records.Shape(id);
    // An unchanged flag returns early and spares the contacts a needless refiltering. A change
    // counts at once for IsCurrent, so it also silences events still waiting in DispatchEvents.
    if (!r || r->enabled == enabled) return;
    r->enabled = enabled;
    // The contact filter reads the flag; refiltering makes Box2D ask it again next step.
    for (b2Fixture* f : r->fixtures) {
        if (f) f->Refilter();
    }
}

std::string_view PhysicsWorld::Tag(ShapeId id) const {
    const ShapeRecord* r = impl_->records.Shape(id);
    return r ? impl_->records.TagText(impl_->records.TagOf(*r)) : std::string_view();
}

void PhysicsWorld::SetTag(ShapeId id, std::string_view tag) {
    if (ShapeRecord* r = impl_->records.Shape(id)) {
        // An empty tag hands the shape back to its body's tag.
        r->ownTag = !tag.empty();
        r->tag = impl_->records.Intern(tag);
    }
}

uint64_t PhysicsWorld::Owner(ShapeId id) const {
    const ShapeRecord* r = impl_->records.Shape(id);
    return r ? impl_->records.OwnerOf(*r) : 0;
}

void PhysicsWorld::SetOwner(ShapeId id, uint64_t owner) {
    if (ShapeRecord* r = impl_->records.Shape(id)) r->owner = owner;
}

// ---- stepping and events

void PhysicsWorld::Step(float dt) {
    // Comes before the `dt` check, so a refused step also leaves Events empty instead of showing
    // the previous step's events again.
    impl_->recorder.ClearEvents();
    // Written as !(dt > 0) so that NaN is refused too.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    std::vector<BodyRecord>& bodies = impl_->records.Bodies();
    for (BodyRecord& r : bodies) {
        if (!r.body) continue;
        if (r.hasTarget && r.body->GetType() == b2_kinematicBody) {
            r.savedVelocity = r.body->GetLinearVelocity();
            r.savedAngularVelocity = r.body->GetAngularVelocity();
            // Takes the shorter way round: from 350 to 10 degrees the difference of -340 becomes
            // +20, which at 0.02 s is 1000 degrees/s.
            float turn = std::remainder(r.targetAngle - r.body->GetAngle(), 2 * kPi);
            // The speed that covers the distance in exactly this step: 0.1 m in 0.02 s is 5 m/s.
            // Moving by velocity, not by teleport, is what lets the body push others.
            r.body->SetLinearVelocity((1 / dt) * (r.targetPosition - r.body->GetPosition()));
            r.body->SetAngularVelocity(turn / dt);
        } else {
            // Drops a target whose body stopped being kinematic, so the loop after the step never
            // lands it.
            r.hasTarget = false;
        }
        // Reset for each step, so that the speed correction below judges by this step's touches
        // alone.
        r.touchedStatic = r.touchedOther = false;
        if (r.keepSpeed) r.speedBefore = r.body->GetLinearVelocity().Length();
    }

    // Recording is on only around the world step, because Box2D also calls the listener outside
    // it, for instance when a body is destroyed.
    impl_->recorder.SetRecording(true);
    impl_->world.Step(dt, kVelocityIterations, kPositionIterations);
    impl_->recorder.SetRecording(false);

    for (BodyRecord& r : bodies) {
        if (!r.body) continue;
        if (r.hasTarget) {
            // Box2D caps a step's travel and turn; land exactly on the pose asked for. A body
            // that stood still where the last landing put it is there already: placing it again
            // would only recompute its boxes unchanged, so just ask for the contact search that
            // placing it would ask for.
            bool stood = r.landed && SameBits(r.landedPosition, r.targetPosition) &&
                         SameBits(r.landedAngle, r.targetAngle) &&
                         SameBits(r.body->GetPosition(), r.targetPosition) &&
                         SameBits(r.body->GetAngle(), r.targetAngle);
            if (stood) {
                impl_->contactSearch->SetTransform(b2Vec2(0, 0), 0);
            } else {
                // Also settles the angle on the value asked for: a turn from 350 to 10 degrees
                // passes through 370 and reads 10 after this.
                r.body->SetTransform(r.targetPosition, r.targetAngle);
                r.landed = true;
                r.landedPosition = r.targetPosition;
                r.landedAngle = r.targetAngle;
            }
            // Without this the body would coast on at its travel speed in the next step.
            r.body->SetLinearVelocity(r.savedVelocity);
            r.body->SetAngularVelocity(r.savedAngularVelocity);
            r.hasTarget = false;
        }
        // Restitution 1 off a static shape should keep the speed; Box2D's solver adds some.
        if (r.keepSpeed && r.touchedStatic && !r.touchedOther &&
            r.body->GetType() == b2_dynamicBody) {
            b2Vec2 v = r.body->GetLinearVelocity();
            float speed = v.Length();
            // Scales the vector, so the bounce direction stays: 40 m/s before and 41 after gives a
            // factor of 40/41. A loss of speed is made up in the same way. The lower limit avoids
            // dividing by zero, and a body stopped by the step stays stopped.
            if (speed > 1e-6f) r.body->SetLinearVelocity((r.speedBefore / speed) * v);
        }
    }
}

const std::vector<ContactEvent>& PhysicsWorld::Events() const {
    return impl_->recorder.Events();
}

bool PhysicsWorld::IsCurrent(const ContactEvent& e) const {
    auto live = [&](BodyId body, ShapeId shape) {
        const BodyRecord* b = impl_->records.Body(body);
        const ShapeRecord* s = impl_->records.Shape(shape);
        // Deactivating a body silences its events as well, not only destroying it.
        return b && s && b->body->IsEnabled() && s->enabled;
    };
    return live(e.bodyA, e.shapeA) && live(e.bodyB, e.shapeB);
}

void PhysicsWorld::DispatchEvents(const std::function<void(const ContactEvent&)>& fn) const {
    const std::vector<ContactEvent>& events = impl_->recorder.Events();
    // Walks the recorder's own list without copying it, and Step would clear that list under the
    // loop. Checking at each turn lets one reaction cancel later events: if `fn` destroys a ball
    // at its first contact, its second is skipped.
    for (const ContactEvent& e : events) {
        if (IsCurrent(e)) fn(e);
    }
}

// ---- queries

std::vector<QueryHit> PhysicsWorld::OverlapPoint(Vec2 point, bool includeSensors) const {
    if (!Finite(point)) return {};
    return WorldQueries(impl_->world, impl_->records).OverlapPoint(ToB2(point), includeSensors);
}

std::vector<QueryHit> PhysicsWorld::OverlapCircle(Vec2 center, float radius,
                                                  bool includeSensors) const {
    // Radius 0 is allowed; a negative or non-finite one finds nothing.
    if (!Finite(center) || !Finite(radius) || radius < 0) return {};
    return WorldQueries(impl_->world, impl_->records)
        .OverlapCircle(ToB2(center), radius / kScale, includeSensors);
}

bool PhysicsWorld::RayCast(Vec2 from, Vec2 to, RayHit* hit) const {
    // The limit is a squared length, so segments shorter than 0.0001 units count as having no
    // direction.
    if (!Finite(from) || !Finite(to) || (to - from).LengthSquared() < 1e-8f) return false;
    RayHit found;
    if (!WorldQueries(impl_->world, impl_->records).RayCast(ToB2(from), ToB2(to), &found)) {
        return false;
    }
    // The query works in metres, so the point is scaled back. The normal has unit length and the
    // fraction is a ratio, so both stay as they are. On a miss `*hit` is left untouched.
    found.point = found.point * kScale;
    if (hit) *hit = found;
    return true;
}

// Its body count is one higher than BodyCount, because of the helper body that triggers contact
// searches.
const b2World& PhysicsWorld::Box2dWorld() const {
    return impl_->world;
}

// The fixture must come from this world, as its slot is looked up in this world's records.
bool PhysicsWorld::IsOn(const b2Fixture& fixture) const {
    return impl_->records.ShapeAt(RecordTable::SlotOf(&fixture)).enabled;
}

}  // namespace gb

#include "platform/physics/PhysicsSystem.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace gb {
namespace {

// An object's local rotation as last seen, with its cosine and sine.
struct Turn {
    uint32_t bits = 0;
    bool known = false;
    float cs = 1, sn = 0;
};

}  // namespace

struct PhysicsSystem::BodyEntry {
    Object* object;
    std::shared_ptr<LifeFlag> life;
    uint64_t objectId;
    Rigidbody* rb = nullptr;  // null: a static body following a collider's own object
    BodyId id;
    bool keepSpeed = false;
    bool bullet = false;  // as the world has it: only SyncRigidbody changes it after creation
    bool active = true;
    bool fresh = true;  // created or shown again since the last step: no kinematic sweep
    bool dead = false;
    int shapeCount = 0;
    BodyType type =
        BodyType::Static;  // as of the last sync; nothing changes it until the step ends
    // The object's pose as last synced, and the body's pose before the step.
    Vec2 pose;
    float angle = 0;
    Vec2 bodyPose;
    float bodyAngle = 0;
};

struct PhysicsSystem::ShapeEntry {
    Collider* collider;
    Object* object;
    std::shared_ptr<LifeFlag> life;
    BodyEntry* body = nullptr;
    std::vector<Object*> chain;           // this object up to the body object (or to the root)
    std::vector<size_t> behaviourCounts;  // of each object of the chain, when it was walked
    std::vector<Turn> turns;              // the last rotation seen at each link of the chain
    uint64_t epoch = 0;
    ShapeId id;
    // What the shape was last built (or tried) from: the collider's own values, then its
    // material and its frame on the body.
    std::array<float, std::tuple_size_v<Collider::OwnValues> + 11> signature{};
    bool tried = false;
    bool enabled = true;
    std::string tag;
};

namespace {

std::vector<std::pair<const Engine*, PhysicsSystem*>>& Systems() {
    static std::vector<std::pair<const Engine*, PhysicsSystem*>> systems;
    return systems;
}

// outer after inner.
ColliderFrame Compose(const ColliderFrame& outer, const ColliderFrame& inner) {
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            outer.a * inner.tx + outer.c * inner.ty + outer.tx,
            outer.b * inner.tx + outer.d * inner.ty + outer.ty};
}

// Object::Position without the depth, which costs a second walk up the parents.
Vec2 WorldXY(const Object& o) {
    Vec2 local = o.localPosition.xy();
    return o.parent() ? o.parent()->TransformPoint(local) : local;
}

// Bit for bit, so that -0 against 0 or a NaN counts as a change; without a library call, as
// it runs for every shape every step.
uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// Local-to-parent transform of one object, in the ColliderFrame layout. The cosine and sine
// are worked out again only when the rotation is not the one `turn` last saw: child colliders
// rarely turn, and this runs for every link of their chain every step.
ColliderFrame LocalFrame(const Object& o, Turn& turn) {
    const uint32_t bits = Bits(o.localRotation);
    if (!turn.known || turn.bits != bits) {
        turn = {bits, true, std::cos(o.localRotation * kDegToRad),
                std::sin(o.localRotation * kDegToRad)};
    }
    const float cs = turn.cs, sn = turn.sn;
    return {cs * o.localScale.x, sn * o.localScale.x, -sn * o.localScale.y,
            cs * o.localScale.y, o.localPosition.x,   o.localPosition.y};
}

template <size_t N>
bool SameBits(const std::array<float, N>& a, const std::array<float, N>& b) {
    uint32_t diff = 0;
    for (size_t i = 0; i < N; ++i) diff |= Bits(a[i]) ^ Bits(b[i]);
    return diff == 0;
}

}  // namespace

PhysicsSystem::PhysicsSystem(Engine& engine) : engine_(engine) {
    Systems().emplace_back(&engine, this);
    // Components woken before the system existed register now.
    for (auto& o : engine.objects()) {
        if (o->IsGone()) continue;
        for (auto& b : o->behaviours()) {
            if (auto* rb = dynamic_cast<Rigidbody*>(b.get())) Register(rb);
            if (auto* c = dynamic_cast<Collider*>(b.get())) Register(c);
        }
    }
}

PhysicsSystem::~PhysicsSystem() {
    for (auto& e : bodies_)
        if (e->rb && !e->life->freed) {
            e->rb->system_ = nullptr;
            e->rb->body_ = {};
        }
    for (auto& s : shapes_)
        if (!s->life->freed) {
            s->collider->shape_ = {};
            s->collider->system_ = nullptr;
        }
    std::erase_if(Systems(), [this](auto& p) { return p.second == this; });
}

PhysicsSystem* PhysicsSystem::Of(const Engine& engine) {
    auto& all = Systems();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->first == &engine) return it->second;
    return nullptr;
}

Object* PhysicsSystem::ObjectOf(ShapeId shape) const {
    auto it = shapeById_.find(shape.value);
    return it != shapeById_.end() && !it->second->life->gone ? it->second->object : nullptr;
}

Collider* PhysicsSystem::ColliderOf(ShapeId shape) const {
    auto it = shapeById_.find(shape.value);
    return it != shapeById_.end() && !it->second->life->gone ? it->second->collider : nullptr;
}

void PhysicsSystem::Register(Collider* collider) {
    if (collider->system_ == this) return;
    collider->system_ = this;
    Object* o = collider->object();
    shapes_.push_back(std::make_unique<ShapeEntry>(ShapeEntry{collider, o, o->LifeOf()}));
}

void PhysicsSystem::Register(Rigidbody* body) {
    if (body->system_ == this) return;
    BodyEntry* e = EntryFor(body->object());
    if (!e->rb) {
        e->rb = body;
        body->system_ = this;
        body->body_ = e->id;
    }
    ++rigidbodyEpoch_;
}

PhysicsSystem::BodyEntry* PhysicsSystem::EntryFor(Object* object) {
    if (auto it = bodyByObject_.find(object->id()); it != bodyByObject_.end()) {
        return it->second;
    }
    auto e = std::make_unique<BodyEntry>(BodyEntry{object, object->LifeOf(), object->id()});
    e->rb = object->Get<Rigidbody>();
    e->pose = WorldXY(*object);
    e->angle = object->Rotation();
    e->active = object->IsShown();
    BodyDef def;
    def.position = e->pose;
    def.angle = e->angle;
    def.active = e->active;
    def.owner = object->id();
    def.tag = object->tag;
    if (Rigidbody* rb = e->rb) {
        def.type = rb->type;
        def.linearVelocity = rb->startVelocity_;
        def.angularVelocity = rb->startAngularVelocity_;
        def.bullet = e->bullet = rb->bullet;
        def.keepSpeedOnStaticBounces = e->keepSpeed = rb->keepSpeedOnStaticBounces;
    }
    e->id = world_.CreateBody(def);
    if (e->rb) {
        e->rb->system_ = this;
        e->rb->body_ = e->id;
        ++rigidbodyEpoch_;  // children resolved before this Rigidbody was seen look again
    }
    BodyEntry* raw = e.get();
    bodyByObject_[object->id()] = raw;
    bodies_.push_back(std::move(e));
    return raw;
}

void PhysicsSystem::FixedStep(float dt) {
    engine_.Awaken();  // components added since the last callback take part in this step
    Sync();
    for (auto& e : bodies_) {
        e->fresh = false;
        if (e->type != BodyType::Dynamic) continue;
        world_.Pose(e->id, &e->bodyPose, &e->bodyAngle);
    }
    world_.Step(dt);
    WriteBack();
    Dispatch();
}

void PhysicsSystem::Sync() {
    SweepShapes();
    SweepBodies();
    // Shapes first: they may bring new static bodies, whose pose the body pass then checks,
    // and leave others without shapes.
    for (size_t i = 0; i < shapes_.size(); ++i) SyncShape(*shapes_[i]);
    SweepBodies();
    for (auto& e : bodies_) SyncRigidbody(*e);
}

void PhysicsSystem::SweepShapes() {
    bool anyGone = false;
    for (auto& s : shapes_) {
        if (!s->life->gone) continue;
        anyGone = true;
        DropShape(*s);
        if (s->body) --s->body->shapeCount;
        s->body = nullptr;
    }
    if (anyGone) std::erase_if(shapes_, [](auto& s) { return s->life->gone; });
}

void PhysicsSystem::SweepBodies() {
    bool anyDead = false;
    for (auto& e : bodies_) {
        // A static body lives as long as a collider uses it.
        if (e->life->gone || (!e->rb && e->shapeCount == 0)) {
            e->dead = anyDead = true;
            world_.DestroyBody(e->id);
            bodyByObject_.erase(e->objectId);
        }
    }
    if (!anyDead) return;
    for (auto& s : shapes_)
        if (s->body && s->body->dead) {
            // Its shape went with the body (a collider reparented away from a removed one).
            shapeById_.erase(s->id.value);
            s->id = {};
            s->tried = false;
            s->collider->shape_ = {};
            s->body = nullptr;
            s->chain.clear();
            s->behaviourCounts.clear();
        }
    std::erase_if(bodies_, [](auto& e) { return e->dead; });
}

bool PhysicsSystem::ResolveBody(ShapeEntry& s) {
    bool valid = !s.chain.empty();
    for (size_t k = 0; valid && k + 1 < s.chain.size(); ++k)
        valid = s.chain[k]->parent() == s.chain[k + 1];
    if (valid && !s.body->rb) valid = s.chain.back()->parent() == nullptr;
    if (valid && s.epoch != rigidbodyEpoch_) {
        // Behaviours are never taken off, so the walk below can only end elsewhere now if a
        // Rigidbody was added to an object it passed through before reaching the body's own;
        // an object with no behaviour added since has none.
        size_t passed = s.body->rb ? s.chain.size() - 1 : s.chain.size();
        for (size_t k = 0; valid && k < passed; ++k) {
            size_t count = s.chain[k]->behaviours().size();
            if (count == s.behaviourCounts[k]) continue;
            valid = !s.chain[k]->Get<Rigidbody>();
            s.behaviourCounts[k] = count;
        }
        if (valid) s.epoch = rigidbodyEpoch_;
    }
    if (valid) return false;

    s.epoch = rigidbodyEpoch_;
    s.chain.clear();
    s.behaviourCounts.clear();
    Object* bodyObject = nullptr;
    for (Object* o = s.object; o; o = o->parent()) {
        s.chain.push_back(o);
        s.behaviourCounts.push_back(o->behaviours().size());
        if (o->Get<Rigidbody>()) {
            bodyObject = o;
            break;
        }
    }
    if (!bodyObject) bodyObject = s.object;  // chain runs to the root: a new parent is noticed
    if (s.body && s.body->object == bodyObject) return false;
    DropShape(s);
    if (s.body) --s.body->shapeCount;
    s.body = EntryFor(bodyObject);
    ++s.body->shapeCount;
    return true;
}

void PhysicsSystem::SyncShape(ShapeEntry& s) {
    ResolveBody(s);
    Collider& c = *s.collider;
    // Everything the shape is built from: its own values, material, and where it sits.
    ColliderFrame frame;
    if (s.body->object == s.object) {
        Vec2 scale = s.object->LossyScale();
        frame = {scale.x, 0, 0, scale.y, 0, 0};
    } else {
        // From local transforms, not world poses: a turning parent must not jitter the frame.
        if (s.turns.size() < s.chain.size()) s.turns.resize(s.chain.size());
        for (size_t k = 0; s.chain[k] != s.body->object; ++k)
            frame = Compose(LocalFrame(*s.chain[k], s.turns[k]), frame);
        Vec2 scale = s.body->object->LossyScale();
        frame = Compose({scale.x, 0, 0, scale.y, 0, 0}, frame);
    }
    Collider::OwnValues own{};
    c.Signature(own);
    static_assert(std::tuple_size_v<Collider::OwnValues> == 6);
    const decltype(s.signature) signature = {own[0],
                                             own[1],
                                             own[2],
                                             own[3],
                                             own[4],
                                             own[5],
                                             c.isTrigger ? 1.0f : 0.0f,
                                             c.restitution,
                                             c.friction,
                                             c.density,
                                             static_cast<float>(c.passGroup),
                                             frame.a,
                                             frame.b,
                                             frame.c,
                                             frame.d,
                                             frame.tx,
                                             frame.ty};
    if (!s.tried || !SameBits(signature, s.signature)) {
        DropShape(s);
        s.signature = signature;
        s.tried = true;
        s.enabled = c.enabled() && s.object->IsShown();
        s.tag = c.Tag();
        ShapeDef def;
        def.restitution = c.restitution;
        def.friction = c.friction;
        def.density = c.density;
        def.sensor = c.isTrigger;
        def.passGroup = c.passGroup;
        def.enabled = s.enabled;
        def.owner = s.object->id();
        def.tag = s.tag;
        std::string error;
        s.id = c.Build(world_, s.body->id, frame, def, &error);
        c.shape_ = s.id;
        c.error_ = error;
        if (s.id) {
            shapeById_[s.id.value] = &s;
        } else {
            std::fprintf(stderr, "gyrebound: %s on \"%s\" has no shape: %s\n", c.TypeName(),
                         s.object->name.c_str(), error.c_str());
        }
        return;
    }
    if (!s.id) return;
    bool enabled = c.enabled() && s.object->IsShown();
    if (enabled != s.enabled) {
        s.enabled = enabled;
        world_.SetEnabled(s.id, enabled);
    }
    if (c.Tag() != s.tag) {
        s.tag = c.Tag();
        world_.SetTag(s.id, s.tag);
    }
}

void PhysicsSystem::DropShape(ShapeEntry& s) {
    s.tried = false;
    if (!s.id) return;
    world_.DestroyShape(s.id);
    shapeById_.erase(s.id.value);
    s.id = {};
    if (!s.life->gone) s.collider->shape_ = {};
}

void PhysicsSystem::SyncRigidbody(BodyEntry& e) {
    e.type = world_.Type(e.id);
    if (Rigidbody* rb = e.rb) {
        if (e.type != rb->type) {
            world_.SetType(e.id, rb->type);
            e.type = world_.Type(e.id);
        }
        if (e.bullet != rb->bullet) {
            e.bullet = rb->bullet;
            world_.SetBullet(e.id, e.bullet);
        }
        if (e.keepSpeed != rb->keepSpeedOnStaticBounces) {
            e.keepSpeed = rb->keepSpeedOnStaticBounces;
            world_.SetKeepSpeedOnStaticBounces(e.id, e.keepSpeed);
        }
    }
    bool shown = e.object->IsShown();
    if (shown != e.active) {
        e.active = shown;
        world_.SetActive(e.id, shown);
        e.fresh = true;
    }
    if (shown) SyncPose(e);
}

void PhysicsSystem::SyncPose(BodyEntry& e) {
    Vec2 pose = WorldXY(*e.object);
    float angle = e.object->Rotation();
    bool moved = pose != e.pose || angle != e.angle;
    e.pose = pose;
    e.angle = angle;
    bool kinematic = e.type == BodyType::Kinematic;
    // A kinematic body sweeps to its object's pose, pushing balls; one just created or shown
    // again jumps there instead.
    if (moved && (!kinematic || e.fresh)) world_.SetTransform(e.id, pose, angle);
    // Always a target, so a kinematic body never drifts on a velocity of its own.
    if (kinematic) world_.SetKinematicTarget(e.id, pose, angle);
}

void PhysicsSystem::WriteBack() {
    for (auto& e : bodies_) {
        if (!e->active || e->type != BodyType::Dynamic) continue;
        Vec2 p;
        float a;
        world_.Pose(e->id, &p, &a);
        // Only what the step changed: a rotation the game set survives a body that did not turn.
        if (p != e->bodyPose) e->object->SetPosition({p, e->object->Position().z});
        if (a != e->bodyAngle) e->object->SetRotation(a);
        e->pose = WorldXY(*e->object);
        e->angle = e->object->Rotation();
    }
}

void PhysicsSystem::Dispatch() {
    auto touchable = [](const ShapeEntry* s) {
        return s && !s->life->gone && s->collider->enabled() && s->object->IsShown();
    };
    // The step's events stay as they are while callbacks run: only a step records more.
    for (const ContactEvent& ev : world_.Events()) {
        if (!world_.IsCurrent(ev)) continue;
        auto a = shapeById_.find(ev.shapeA.value), b = shapeById_.find(ev.shapeB.value);
        if (a == shapeById_.end() || b == shapeById_.end()) continue;
        ShapeEntry* sa = a->second;
        ShapeEntry* sb = b->second;
        // Earlier callbacks of this step may have removed, hidden or switched off either side.
        if (!touchable(sa) || !touchable(sb)) continue;
        // Copies: the callbacks may change either collider's tag. The entries, and the life
        // flags they hold, last until the next sync, so plain pointers to the flags do.
        std::string tagA = sa->tag, tagB = sb->tag;
        const LifeFlag* lifeA = sa->life.get();
        const LifeFlag* lifeB = sb->life.get();
        Deliver(*sa, *sb, tagB, ev.phase);
        if (!lifeA->freed && !lifeB->freed) Deliver(*sb, *sa, tagA, ev.phase);
    }
}

void PhysicsSystem::Deliver(const ShapeEntry& self, const ShapeEntry& other, const std::string& tag,
                            ContactPhase phase) {
    struct Receiver {
        Object* object;
        const LifeFlag* life;
    };
    Receiver receivers[2] = {{self.object, self.life.get()}, {nullptr, nullptr}};
    // A body built of child colliders acts as one: its own object hears of their contacts too.
    if (self.body && self.body->object != self.object)
        receivers[1] = {self.body->object, self.body->life.get()};
    const LifeFlag* otherLife = other.life.get();
    for (Receiver& r : receivers) {
        // Index loop: a callback may add behaviours; a scene load inside one frees objects.
        for (size_t i = 0;
             r.object && !r.life->freed && !otherLife->freed && i < r.object->behaviours().size();
             ++i) {
            Behaviour* b = r.object->behaviours()[i].get();
            switch (phase) {
                case ContactPhase::Contact:
                    if (b->noContact_) continue;
                    b->OnContact(other.object, tag);
                    break;
                case ContactPhase::OverlapBegin:
                    if (b->noOverlapBegin_) continue;
                    b->OnOverlapBegin(other.object, tag);
                    break;
                case ContactPhase::OverlapEnd:
                    if (b->noOverlapEnd_) continue;
                    b->OnOverlapEnd(other.object, tag);
                    break;
            }
            engine_.Awaken();
        }
    }
}

}  // namespace gb

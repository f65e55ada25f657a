/*
 * Keeps a tree of objects with cached visibility, local transforms and owned behaviours. A change
 * of active flag or parent first refreshes the cached shown flags down the tree, then goes through
 * ShownChanged, so OnDisable already sees the new state. World positions are worked out by walking
 * up the parents on each call. Removal only sets flags here and tells the engine that objects wait
 * to be freed.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace gb {

Object::Object(Engine* engine, uint64_t id, std::string objectName)
    : name(std::move(objectName)), engine_(engine), id_(id) {}

Object::~Object() {
    // References share this flag and can outlive the object; once it is set, Raw() gives null
    // instead of a dangling pointer.
    life_->freed = true;
}

void Object::RefreshShown() {
    bool now = active_ && !life_->gone && (!parent_ || parent_->shown_);
    // Everything below follows this flag alone, so an unchanged flag leaves it as it is.
    if (now == shown_) return;
    // Set before descending, because each child reads its parent's flag.
    shown_ = now;
    for (auto* c : children_) c->RefreshShown();
}

void Object::SetActive(bool on) {
    if (active_ == on) return;
    bool wasShown = shown_;
    active_ = on;
    RefreshShown();
    if (wasShown != shown_) ShownChanged(wasShown);
}

void Object::ShownChanged(bool wasShown) {
    // Children that are inactive themselves do not change; everything else follows this object.
    if (wasShown) {
        for (auto& b : behaviours_)
            if (b->enabledCalled_) {
                // Cleared before the call, so a nested ShownChanged cannot call OnDisable a second
                // time.
                b->enabledCalled_ = false;
                b->OnDisable();
            }
    } else {
        for (auto& b : behaviours_) engine_->Register(b.get());
    }
    for (auto* c : children_)
        if (c->active_) c->ShownChanged(wasShown);
}

void Object::SetParent(Object* newParent) {
    if (newParent == parent_ || newParent == this) return;
    // Read while the old parent still applies; the setters below turn these into local values
    // under the new one. localScale is not converted, so the world size can change.
    Vec3 world = Position();
    float rot = Rotation();
    bool wasShown = IsShown();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    RefreshShown();
    SetPosition(world);
    SetRotation(rot);
    if (wasShown != IsShown()) ShownChanged(wasShown);
}

Object* Object::FindChild(const std::string& childName) const {
    for (auto* c : children_) {
        if (c->name == childName) return c;
        if (auto* found = c->FindChild(childName)) return found;
    }
    return nullptr;
}

Vec3 Object::PositionUnder() const {
    Vec2 p = parent_->TransformPoint(localPosition.xy());
    return {p.x, p.y, parent_->Position().z + localPosition.z};
}

void Object::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Vec2 p = parent_->InverseTransformPoint(world.xy());
    localPosition = {p.x, p.y, world.z - parent_->Position().z};
}

void Object::SetRotation(float worldDegrees) {
    // A world angle of 90 under a parent at 30 is stored as 60.
    localRotation = parent_ ? worldDegrees - parent_->Rotation() : worldDegrees;
}

Vec2 Object::LossyScale() const {
    Vec2 s = localScale;
    for (const Object* o = parent_; o; o = o->parent_)
        s = {s.x * o->localScale.x, s.y * o->localScale.y};
    return s;
}

Vec2 Object::TransformPoint(Vec2 local) const {
    // Scales, rotates, then moves: (1, 0) with scale 2, rotation 90 and position (5, 5) becomes
    // (5, 7) in the parent's space.
    Vec2 p = Vec2{local.x * localScale.x, local.y * localScale.y}.Rotated(localRotation) +
             localPosition.xy();
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec2 Object::InverseTransformPoint(Vec2 world) const {
    // Undoes the outermost parent first, then this object's move, rotation and scale, the reverse
    // of TransformPoint.
    Vec2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = (p - localPosition.xy()).Rotated(-localRotation);
    // A zero scale cannot be undone, so that axis reads 0 instead of dividing by zero.
    return {localScale.x != 0 ? p.x / localScale.x : 0, localScale.y != 0 ? p.y / localScale.y : 0};
}

void Object::Attach(std::unique_ptr<Behaviour> b) {
    b->object_ = this;
    b->order_ = engine_->nextOrder_++;
    Behaviour* raw = b.get();
    behaviours_.push_back(std::move(b));
    engine_->behaviours_.push_back(raw);
    engine_->unstarted_.push_back(raw);
    engine_->Register(raw);
}

void Object::Remove() {
    if (life_->gone) return;
    MarkGone();
    engine_->removalsPending_ = true;
}

// Sets flags without going through ShownChanged, so no OnDisable is called from here.
void Object::MarkGone() {
    life_->gone = true;
    engine_->firstGone_ = std::min(engine_->firstGone_, id_);
    shown_ = false;
    for (auto* c : children_) c->MarkGone();
}

}  // namespace gb

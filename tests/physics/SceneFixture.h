#pragma once
// Shared set-up for the physics component tests: an engine with its physics system, and the
// arena, rings and balls the game builds from behaviours, driven through real frames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/core/Core.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace gb::test {

/// One callback as a behaviour saw it.
struct Heard {
    std::string self, what, other, tag;
    bool operator==(const Heard&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Heard& h) {
    return os << h.self << " " << h.what << " " << h.other << " " << h.tag;
}

/// Logs every contact and overlap callback of its object; `react` runs after each one.
class Listener : public Behaviour {
public:
    std::vector<Heard>* log = nullptr;
    std::function<void(Object*, const std::string&)> react;

    void OnContact(Object* other, const std::string& tag) override { Note("contact", other, tag); }
    void OnOverlapBegin(Object* other, const std::string& tag) override {
        Note("begin", other, tag);
    }
    void OnOverlapEnd(Object* other, const std::string& tag) override { Note("end", other, tag); }

private:
    void Note(const char* what, Object* other, const std::string& tag) {
        if (log) log->push_back({object()->name, what, other->name, tag});
        if (react) react(other, tag);
    }
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() { engine.SetFixedStepper(&physics); }

    /// A static circle edge about `at` that holds balls inside (the arena).
    EdgeCollider* Arena(float radius = 240, Vec2 at = kCentre) {
        Object* o = engine.Create("Arena");
        o->tag = "Arena";
        o->localPosition = {at, 0};
        auto* edge = o->Add<EdgeCollider>();
        edge->loop = true;
        edge->side = LoopSide::Inward;
        edge->restitution = 1;
        edge->SetPoints(CirclePoints(radius));
        return edge;
    }

    /// A ring struck from either side: a closed two-sided edge, as the game's rings are.
    Object* Ring(const std::string& name, Vec2 at, float radius = 20, Object* parent = nullptr) {
        Object* o = engine.Create(name, parent);
        o->tag = "Ring";
        o->localPosition = {at, 0};
        o->Add<EdgeCollider>()->SetPoints(CirclePoints(radius));
        return o;
    }

    /// A ball as the game makes it: a dynamic bullet that keeps its speed off static shapes.
    Rigidbody* Ball(const std::string& name, Vec2 at, Vec2 velocity, float radius = 8) {
        Object* o = engine.Create(name);
        o->tag = "Ball";
        o->localPosition = {at, 0};
        auto* rb = o->Add<Rigidbody>();
        rb->bullet = true;
        rb->keepSpeedOnStaticBounces = true;
        rb->SetVelocity(velocity);
        auto* circle = o->Add<CircleCollider>();
        circle->radius = radius;
        circle->restitution = 1;
        return rb;
    }

    Listener* Listen(Object* o) {
        auto* l = o->Add<Listener>();
        l->log = &heard;
        return l;
    }

    void Frames(int n) {
        engine.Awaken();
        for (int i = 0; i < n; ++i) engine.Frame(kStep);
    }

    Engine engine;
    PhysicsSystem physics{engine};
    std::vector<Heard> heard;
};

}  // namespace gb::test

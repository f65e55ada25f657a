/*
 * Ties a component to the engine that runs it, which it reaches through its object, so it must be
 * attached before most calls here. Timed steps live in the engine's shared list, marked with their
 * owner.
 */
#include "platform/core/Behaviour.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace gb {

Engine& Behaviour::engine() const {
    return object_->engine();
}

const std::shared_ptr<LifeFlag>& Behaviour::LifeOf() const {
    return object_->LifeOf();
}

void Behaviour::Update() {
    // Reached only by classes without a frame step of their own, which need no further calls.
    noUpdate_ = true;
}

// Reached only by classes without the callback, like Update above.
void Behaviour::OnContact(Object* /*other*/, const std::string& /*otherTag*/) {
    noContact_ = true;
}

void Behaviour::OnOverlapBegin(Object* /*other*/, const std::string& /*otherTag*/) {
    noOverlapBegin_ = true;
}

void Behaviour::OnOverlapEnd(Object* /*other*/, const std::string& /*otherTag*/) {
    noOverlapEnd_ = true;
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && object_->IsShown();
}

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!on && enabledCalled_) {
        // Cleared before the call, so OnDisable can switch the behaviour on and off without being
        // entered again.
        enabledCalled_ = false;
        OnDisable();
    } else if (on && object_->IsShown()) {
        // This only queues the behaviour; OnEnable follows at the engine's next Awaken.
        engine().Register(this);
    }
}

void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> step) {
    InvokeRepeating(name, delay, 0, std::move(step));
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate,
                                std::function<void()> step) {
    Engine& e = engine();
    // A negative delay counts as 0. At time 10, a delay of 2 and a rate of 0.5 give 12, 12.5, 13;
    // a rate of 0 runs once.
    e.steps_.push_back(Engine::Step{this, LifeOf(), name, Time::time + std::max(0.0f, delay), rate,
                                    e.nextStepSeq_++, std::move(step)});
}

void Behaviour::CancelInvoke(const std::string& name) {
    auto& steps = engine().steps_;
    steps.erase(std::remove_if(steps.begin(), steps.end(),
                               [&](auto& s) { return s.owner == this && s.name == name; }),
                steps.end());
}

void Behaviour::CancelInvoke() {
    auto& steps = engine().steps_;
    steps.erase(
        std::remove_if(steps.begin(), steps.end(), [&](auto& s) { return s.owner == this; }),
        steps.end());
}

bool Behaviour::IsInvoking(const std::string& name) const {
    // A repeating step is queued again before it runs, so it counts as invoking even from inside
    // itself; a one-shot step does not.
    for (auto& s : engine().steps_)
        if (s.owner == this && s.name == name && !s.life->gone) return true;
    return false;
}

}  // namespace gb

#pragma once
// A component on an Object with optional engine callbacks.

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Ref.h"

namespace gb {

class Object;
class Engine;

class Behaviour {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    /// The class name shown in state dumps.
    virtual const char* TypeName() const { return "Behaviour"; }

    // Engine callbacks, all optional.
    virtual void Awake() {}      ///< once, when first shown after creation
    virtual void OnEnable() {}   ///< each time it becomes shown and enabled
    virtual void Start() {}      ///< once, just before its first frame step
    virtual void Update();       ///< every frame while shown and enabled
    virtual void OnDisable() {}  ///< each time it stops being shown and enabled
    virtual void OnDestroy() {}  ///< when its object is freed (after OnDisable)
    virtual void OnContact(Object* other, const std::string& otherTag);
    virtual void OnOverlapBegin(Object* other, const std::string& otherTag);
    virtual void OnOverlapEnd(Object* other, const std::string& otherTag);
    virtual void OnPointerDown() {}  ///< a pointer pressed this object's touch area
    virtual void OnPointerUp() {}    ///< the pointer that pressed it was lifted
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    /// The screen changed size (Engine::SetScreenSize); the input already reports the new one.
    virtual void OnScreenResize() {}

    /// Writes the class's inspectable fields (see GB_INSPECT).
    virtual void Inspect(nlohmann::json& /*out*/) const {}

    Object* object() const { return object_; }
    Engine& engine() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    /// Shown object and enabled behaviour: receives frame calls.
    bool IsActiveAndEnabled() const;

    /// Runs `step` after `delay` seconds of game time, remembered by `name`.
    void Invoke(const std::string& name, float delay, std::function<void()> step);
    /// Runs `step` after `delay` and then every `rate` seconds.
    void InvokeRepeating(const std::string& name, float delay, float rate,
                         std::function<void()> step);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    const std::shared_ptr<LifeFlag>& LifeOf() const;

private:
    friend class Object;
    friend class Engine;
    friend class PhysicsSystem;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool noUpdate_ = false;       // the class has no frame step: frames pass it by
    // The class has no such callback: contacts and overlaps pass it by.
    bool noContact_ = false, noOverlapBegin_ = false, noOverlapEnd_ = false;
    uint64_t order_ = 0;          // creation order across the engine
};

/// Schedules the member step of the same name: GB_INVOKE(LevelComplete, 3.5f).
#define GB_INVOKE(step, delay) Invoke(#step, (delay), [this] { step(); })

}  // namespace gb

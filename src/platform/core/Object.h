#pragma once
// A scene object: name, tag, active flag, parent and children, a transform, and behaviours.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace gb {

class Engine;

class Object {
public:
    std::string name;
    std::string tag = "Untagged";
    /// Position relative to the parent (world position for a root). z orders drawing and
    /// touch: smaller z is nearer the viewer.
    Vec3 localPosition;
    float localRotation = 0;  ///< degrees about z, counter-clockwise
    Vec2 localScale{1, 1};
    /// Kept when the scene changes (roots only; children go with their root).
    bool keepAcrossScenes = false;

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    Engine& engine() const { return *engine_; }
    uint64_t id() const { return id_; }

    bool activeSelf() const { return active_; }
    /// Shown: this object and all its parents are active, and it has not been removed.
    bool IsShown() const { return shown_; }
    void SetActive(bool on);

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    Object* Child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    /// Reparents, keeping the world position and rotation.
    void SetParent(Object* newParent);
    Object* FindChild(const std::string& childName) const;  ///< depth-first, any depth

    Vec3 Position() const { return parent_ ? PositionUnder() : localPosition; }
    void SetPosition(Vec3 world);
    /// World rotation in degrees.
    float Rotation() const { return parent_ ? parent_->Rotation() + localRotation : localRotation; }
    void SetRotation(float worldDegrees);
    Vec2 LossyScale() const;
    /// Maps a point from this object's local space to world space, and back.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    template <class T, class... Args>
    T* Add(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        auto b = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = b.get();
        Attach(std::move(b));
        return raw;
    }
    template <class T>
    T* Get() const {
        for (auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    /// First behaviour of type T on this object or any descendant (shown or not).
    template <class T>
    T* GetInChildren() const {
        if (auto* t = Get<T>()) return t;
        for (auto* c : children_)
            if (auto* t = c->GetInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

    /// Marks this object and its children gone now (references read as empty) and frees them
    /// at the end of the frame. Removing a removed object does nothing.
    void Remove();
    bool IsGone() const { return life_->gone; }
    const std::shared_ptr<LifeFlag>& LifeOf() const { return life_; }

private:
    friend class Engine;
    Object(Engine* engine, uint64_t id, std::string objectName);
    void Attach(std::unique_ptr<Behaviour> b);
    Vec3 PositionUnder() const;  // Position of an object with a parent
    void ShownChanged(bool wasShown);
    void MarkGone();
    // Recomputes the shown flag here and below, after this object's flag, parent or life changed.
    void RefreshShown();

    Engine* engine_;
    uint64_t id_;
    bool active_ = true;
    // Kept up to date by every change of an active flag, a parent or a removal, because frame
    // calls, physics and queries ask for it about every object many times a frame.
    bool shown_ = true;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    std::shared_ptr<LifeFlag> life_ = std::make_shared<LifeFlag>();
};

inline Object* ObjectOf(Object* o) {
    return o;
}
inline Object* ObjectOf(const Behaviour* b) {
    return b->object();
}

}  // namespace gb

#pragma once
// One declaration per class makes its fields visible in the simulator's state file:
//   GB_INSPECT(GM, sceneIndex, paddlesLeft, score)
// inside the class body defines TypeName() and Inspect() from the listed fields.

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace gb {

inline void to_json(nlohmann::json& j, const Vec2& v) {
    j = {v.x, v.y};
}
inline void to_json(nlohmann::json& j, const Vec3& v) {
    j = {v.x, v.y, v.z};
}
inline void to_json(nlohmann::json& j, const Color& c) {
    j = {c.r, c.g, c.b, c.a};
}

/// A reference shows as the name of the object it points at, or null.
template <class T>
void to_json(nlohmann::json& j, const Ref<T>& r) {
    if (auto* p = r.get())
        j = ObjectOf(p)->name;
    else
        j = nullptr;
}

}  // namespace gb

#define GB_INSPECT(Class, ...)                                                   \
    const char* TypeName() const override {                                      \
        return #Class;                                                           \
    }                                                                            \
    void Inspect(nlohmann::json& nlohmann_json_j) const override {               \
        const Class& nlohmann_json_t = *this;                                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__)) \
    }

/// Names a class with nothing to inspect.
#define GB_TYPENAME(Class)                  \
    const char* TypeName() const override { \
        return #Class;                      \
    }

#pragma once
// "First one wins": the static `instance` of a class that exists once. A later duplicate
// removes its own object; a removed instance reads as absent, so a new one can take over.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace gb {

/// Live single objects by class name, for the simulator's state file.
void RegisterSingle(Behaviour* b);
std::vector<Behaviour*> LiveSingles();

template <class T>
class Single : public Behaviour {
public:
    static inline Ref<T> instance;

protected:
    /// Call first in Awake; false means this copy is a duplicate and is being removed.
    bool ClaimInstance() {
        T* self = static_cast<T*>(this);
        if (instance && instance.get() != self) {
            object()->Remove();
            return false;
        }
        instance = Ref<T>(self);
        RegisterSingle(self);
        return true;
    }
};

}  // namespace gb

#pragma once
// Weak references to engine objects: a reference to a removed object reads as empty, the way
// the game's "instance" checks and scene references expect.

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace gb {

/// Shared between an object and every reference to it.
struct LifeFlag {
    bool gone = false;   // removed: counts as absent from now on
    bool freed = false;  // memory released at the end of the frame
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Refers to `p`, an Object or a Behaviour (anything with LifeOf()).
    Ref(T* p) : ptr_(p), life_(p ? p->LifeOf() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& o) : ptr_(o.Raw()), life_(o.Life()) {}

    /// True while the target exists and has not been removed.
    explicit operator bool() const { return ptr_ && !life_->gone; }
    bool Alive() const { return static_cast<bool>(*this); }
    /// The target, or nullptr once it has been removed.
    T* get() const { return Alive() ? ptr_ : nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return !Alive(); }

    T* Raw() const { return ptr_ && !life_->freed ? ptr_ : nullptr; }
    const std::shared_ptr<LifeFlag>& Life() const { return life_; }

private:
    T* Checked() const {
        // A removed object stays readable until the end of its frame; after that a use is a bug.
        if (!ptr_ || life_->freed) {
            std::fprintf(stderr, "gyrebound: use of a missing object reference\n");
            std::abort();
        }
        return ptr_;
    }
    T* ptr_ = nullptr;
    std::shared_ptr<LifeFlag> life_;
};

}  // namespace gb

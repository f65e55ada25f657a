#pragma once
// Input as state: backends (SDL or scripted) queue events; the engine applies them at the start
// of a frame and game code reads the resulting state and this frame's edges.

#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/Math.h"

namespace gb {

enum class Key { Escape };

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, Focus, Quit };
    Type type = Type::PointerMove;
    int64_t pointerId = 0;  // mouse is 0, each touch finger its own id
    Vec2 pixel;             // window pixels, origin top-left, y down
    Key key = Key::Escape;
    bool focused = true;
};

class Input {
public:
    /// Screen size in pixels.
    int screenWidth = 540, screenHeight = 960;

    /// Pointer position in screen pixels with the origin at the bottom-left and y up: the most
    /// recently pressed finger still down, else where the last pointer was.
    Vec2 PointerPosition() const;
    /// Same, in window pixels (origin top-left, y down).
    Vec2 PointerPixel() const { return pointer_; }
    bool AnyPointerDown() const { return !down_.empty(); }
    bool IsPointerDown(int64_t id) const { return down_.count(id) != 0; }
    /// True in the frame the key went down.
    bool GetKeyDown(Key k) const;

    // Called by the engine.
    void BeginFrame() { keysDown_.clear(); }
    void Apply(const InputEvent& e);

private:
    Vec2 pointer_;
    struct Finger {
        uint64_t order;
        Vec2 pixel;
    };
    void FollowNewest();
    std::map<int64_t, Finger> down_;
    uint64_t pressCounter_ = 0;
    std::vector<Key> keysDown_;
};

}  // namespace gb

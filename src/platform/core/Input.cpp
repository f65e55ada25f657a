/*
 * Turns queued pointer and key events into state that can be read at any time. Each held pointer
 * keeps its press order and last pixel in one map, and the reported position follows the latest
 * press still held. Key presses collect until BeginFrame clears them, so it has to run before a
 * frame's events are applied.
 */
#include "platform/core/Input.h"

#include <algorithm>

namespace gb {

Vec2 Input::PointerPosition() const {
    // Flips y: with screenHeight 960, a pixel y of 100 reads as 860.
    return {pointer_.x, static_cast<float>(screenHeight) - pointer_.y};
}

bool Input::GetKeyDown(Key k) const {
    return std::find(keysDown_.begin(), keysDown_.end(), k) != keysDown_.end();
}

void Input::FollowNewest() {
    auto newest = std::max_element(down_.begin(), down_.end(), [](const auto& a, const auto& b) {
        return a.second.order < b.second.order;
    });
    if (newest != down_.end()) pointer_ = newest->second.pixel;
}

void Input::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::PointerDown:
            down_[e.pointerId] = {++pressCounter_, e.pixel};
            pointer_ = e.pixel;
            break;
        case InputEvent::Type::PointerMove:
            if (auto it = down_.find(e.pointerId); it != down_.end()) {
                it->second.pixel = e.pixel;
                FollowNewest();
            } else if (down_.empty()) {
                pointer_ = e.pixel;  // a hovering mouse
            }
            break;
        case InputEvent::Type::PointerUp:
            // With pointers 1 and then 2 pressed, lifting 2 moves the position back to the last
            // pixel of 1.
            down_.erase(e.pointerId);
            if (down_.empty())
                pointer_ = e.pixel;
            else
                FollowNewest();
            break;
        case InputEvent::Type::KeyDown:
            keysDown_.push_back(e.key);
            break;
        default:
            break;
    }
}

}  // namespace gb

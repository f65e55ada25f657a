#pragma once
// Checks what the interface tree lays out for one screen size: texts that do not fit their
// boxes, labels and buttons of one window that overlap, controls off the screen or smaller
// than a finger, and the arena hidden under the HUD bars. Each fault is one stable line, so a
// list of expected faults can name it.

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace gb::test {

class LayoutCheck {
public:
    /// Smallest legible text, in dp (the em height of the font).
    static constexpr float kLegibleDp = 11;
    /// Smallest side of a touch target, in dp.
    static constexpr float kTouchDp = 48;

    /// Window pixels per dp: the short side over 411 on phone shapes, over 768 on 4:3 tablets.
    static float PixelsPerDp(int width, int height);

    /// Whether `o` is a window: a cover over the whole screen holding its frame, `o`'s name
    /// followed by "Frame".
    static bool IsWindow(const Object* o);

    LayoutCheck(int width, int height);

    /// Faults of the shown interface; every label must have been laid out (painted or
    /// measured) at this size since its text last changed.
    std::vector<std::string> Interface(Engine& engine) const;
    /// Faults of the arena's framing: the arena circle (which holds both paddles) must lie on
    /// the screen and clear of the HUD bars named `bars`.
    std::vector<std::string> Arena(Engine& engine, const std::vector<std::string>& bars) const;
    /// Faults of a full-screen control given in window pixels (the video card's).
    std::vector<std::string> Control(const std::string& name, Rect pixels) const;

private:
    int width_, height_;
    float dp_;
};

}  // namespace gb::test

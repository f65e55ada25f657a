#include "app/FramePacer.h"

namespace gb {

namespace {
constexpr int kDefaultFps = 60;
// With vsync the display's own wait ends a frame a little early or late; this much slack
// keeps the timer from ever making a frame miss its display refresh.
constexpr double kVsyncSlack = 0.002;
}  // namespace

double FramePacer::SleepFor(double spentSeconds, int targetFps, bool vsync) {
    const int fps = targetFps > 0 ? targetFps : kDefaultFps;
    const double left = 1.0 / fps - spentSeconds - (vsync ? kVsyncSlack : 0);
    return left > 0 ? left : 0;
}

}  // namespace gb

#pragma once
// How long the window loop sleeps after a frame, so that it runs no faster than the target
// rate. With vsync, presenting waits for the display, but some drivers (a virtual X server, a
// compositor that hides the window) return at once: a timer must then hold the rate down.

namespace gb {

class FramePacer {
public:
    /// Seconds to sleep after a frame that took `spentSeconds` at `targetFps` frames per
    /// second (0 or less: 60); `vsync`: presenting was asked to wait for the display.
    static double SleepFor(double spentSeconds, int targetFps, bool vsync);
};

}  // namespace gb

#pragma once
// The game clock, written by the engine once per frame and read everywhere.

#include <cstdint>

namespace gb {

struct Time {
    static inline float deltaTime = 0;          ///< this frame's game time (real time × timeScale)
    static inline float unscaledDeltaTime = 0;  ///< this frame's real time, capped at 1/3 s
    static inline double time = 0;              ///< game time since start
    static inline double realtimeSinceStartup = 0;
    static inline float timeScale = 1;
    static inline float fixedDeltaTime = 0.02f;
    static inline int64_t frameCount = 0;
    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        time = realtimeSinceStartup = 0;
        timeScale = 1;
        frameCount = 0;
    }
};

}  // namespace gb

#pragma once
// How work meant for a worker thread is started.

#include <future>

namespace gb {

/// A thread of its own where threads exist; the web build has none, so there the work runs on
/// the caller's thread when its result is first asked for.
inline constexpr std::launch kWorkerLaunch =
#ifdef __EMSCRIPTEN__
    std::launch::deferred;
#else
    std::launch::async;
#endif

}  // namespace gb

#pragma once
// `gyrebound`: plays in a resizable window at 60 frames per second.

#include <chrono>

#include "app/CommandLine.h"

namespace gb {

/// Returns the process exit code. With GYREBOUND_STARTUP_REPORT set in the environment it
/// prints the time from process start to the first drawn title frame and exits.
int RunWindow(const Options& options);

/// When the process started (taken first thing in main).
std::chrono::steady_clock::time_point ProcessStart();

}  // namespace gb

#pragma once
// `gyrebound sim`: runs the game headless at a fixed 60 frames per second from a scripted input
// file and writes the state file and a screenshot.

#include "app/CommandLine.h"

namespace gb {

/// Returns the process exit code: 0 done, 1 a file could not be written or read, 2 bad input.
int RunSim(const Options& options);

}  // namespace gb

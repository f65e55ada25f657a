#pragma once
// `gyrebound`: plays in a resizable window at 60 frames per second.

#include "app/CommandLine.h"

namespace gb {

/// Returns the process exit code.
int RunWindow(const Options& options);

}  // namespace gb

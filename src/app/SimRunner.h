#pragma once
// `gyrebound sim`: runs the game headless at a fixed 60 frames per second from a scripted input
// file and writes the state file and a screenshot.

#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"

namespace gb {

/// Returns the process exit code: 0 done, 1 the game's data is missing or refused or a file
/// could not be written or read, 2 bad input.
int RunSim(const Options& options);

struct SimOutcome {
    int exitCode = 0;      ///< as RunSim returns it
    std::string error;     ///< what went wrong, when exitCode != 0
    nlohmann::json state;  ///< the state at the end (also when no state file was asked for)
};

/// Runs the simulation in this process; `inputJson` replaces --input when not null.
SimOutcome Simulate(const Options& options, const std::string* inputJson = nullptr);

}  // namespace gb

// gyrebound: plays in a window; `gyrebound sim` runs the game headless; `gyrebound bot` plays
// arcade levels with the autoplayer.

#include <cstdio>
#include <string>
#include <vector>

#include "app/BotRunner.h"
#include "app/CommandLine.h"
#include "app/SimRunner.h"
#include "app/WindowRunner.h"

int main(int argc, char** argv) {
    gb::ProcessStart();
    std::vector<std::string> args(argv + 1, argv + argc);
    gb::ParseResult parsed = gb::ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "gyrebound: %s\n%s", parsed.error.c_str(), gb::UsageText());
        return 2;
    }
    if (parsed.options->version) {
        std::fputs(gb::VersionText().c_str(), stdout);
        return 0;
    }
    if (parsed.options->help) {
        std::fputs(gb::UsageText(), stdout);
        return 0;
    }
#ifdef __EMSCRIPTEN__
    // The page only plays: leaving the simulator and the autoplayer out keeps its download and
    // compile small.
    if (parsed.options->mode != gb::RunMode::Play) {
        std::fputs("gyrebound: `sim` and `bot` run on the desktop only\n", stderr);
        return 2;
    }
#else
    if (parsed.options->mode == gb::RunMode::Sim) return gb::RunSim(*parsed.options);
    if (parsed.options->mode == gb::RunMode::Bot) return gb::BotRunner::Run(*parsed.options);
#endif
    return gb::RunWindow(*parsed.options);
}

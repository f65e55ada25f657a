// gyrebound-pot: writes the translators' template of the game's texts, or checks that a
// committed one is up to date.

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TextKeyCollector.h"
#include "platform/storage/AtomicFile.h"

namespace {

constexpr const char* kUsage =
    "usage: gyrebound-pot [--src DIR] [--out FILE | --check FILE]\n"
    "  --src DIR     the game's sources (default: this checkout's src)\n"
    "  --out FILE    write the template there (default: standard output)\n"
    "  --check FILE  exit 1, naming the keys that differ, unless FILE is the template as made\n";

/// The msgid lines of a template, for naming what differs.
std::set<std::string> MsgIdLines(const std::string& text) {
    std::set<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("msgid ", 0) == 0 || (!line.empty() && line[0] == '"')) lines.insert(line);
    return lines;
}

int Check(const std::string& made, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "gyrebound-pot: cannot read %s\n", path.c_str());
        return 1;
    }
    std::ostringstream committed;
    committed << in.rdbuf();
    // The whole text must match byte for byte, hence the binary read. A change in the "Shown on"
    // comments alone therefore fails the check, though no key is listed below.
    if (committed.str() == made) return 0;
    const auto want = MsgIdLines(made), have = MsgIdLines(committed.str());
    std::fprintf(stderr, "gyrebound-pot: %s is out of date with the game's texts.\n", path.c_str());
    for (const auto& line : want)
        if (!have.count(line)) std::fprintf(stderr, "  missing: %s\n", line.c_str());
    for (const auto& line : have)
        if (!want.count(line)) std::fprintf(stderr, "  no longer used: %s\n", line.c_str());
    std::fprintf(stderr, "Make it again with: gyrebound-pot --out %s\n", path.c_str());
    return 1;
}

}  // namespace

// Exits with 0 on success, 1 when collecting, writing or the check fails, and 2 for bad options.
int main(int argc, char** argv) {
    std::string src = std::string(GB_SOURCE_DIR) + "/src", out, check;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Points at the string the next argument goes into, so a repeated option keeps its last
        // value. Null marks an unknown option, which is refused together with one that has no
        // value after it.
        std::string* value = a == "--src"     ? &src
                             : a == "--out"   ? &out
                             : a == "--check" ? &check
                                              : nullptr;
        if (!value || i + 1 == args.size()) {
            std::fprintf(stderr, "gyrebound-pot: bad option %s\n%s", a.c_str(), kUsage);
            return 2;
        }
        *value = args[++i];
    }
    if (!out.empty() && !check.empty()) {
        std::fprintf(stderr, "gyrebound-pot: --out and --check exclude each other\n%s", kUsage);
        return 2;
    }
    gb::TextKeyCollector keys;
    std::string error;
    // The sources come first, so an unreadable folder is reported without starting the game.
    if (!keys.CollectSources(src, &error) || !keys.CollectScenes(&error)) {
        std::fprintf(stderr, "gyrebound-pot: %s\n", error.c_str());
        return 1;
    }
    const std::string made = keys.Template();
    // Returns before anything is written, so --check leaves the file as it was.
    if (!check.empty()) return Check(made, check);
    if (out.empty()) {
        std::fputs(made.c_str(), stdout);
        return 0;
    }
    if (!gb::WriteAtomically(out, made, &error)) {
        std::fprintf(stderr, "gyrebound-pot: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

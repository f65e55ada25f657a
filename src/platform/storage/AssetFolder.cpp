/*
 * Finds the folder with the game's data by trying candidate places in order. ThisProcess gathers
 * the candidates from the option, the environment and the program's location, and Find picks one
 * of them, using Holds to test each. Find works only from the places it is given and the disk, so
 * the gathering and the choice stay separate.
 */
#include "platform/storage/AssetFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace gb {

namespace fs = std::filesystem;

namespace {

// Works on the text alone, without following links: "/opt/bin/../share/gyrebound/" becomes
// "/opt/share/gyrebound". A lone "/" keeps its slash.
std::string Normal(const std::string& dir) {
    std::string s = fs::path(dir).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

#ifdef GB_DEV_DATA_DIR
// Only a program inside the build tree is a development build at work; the same binary
// installed or copied elsewhere must find its data as a packaged one does.
bool InsideBuildTree(const std::string& exeDir) {
    std::error_code ec;
    // The closing slash makes the prefix test stop at a folder's name, so "/src/build2" does not
    // count as inside "/src/build".
    const std::string build = Normal(fs::weakly_canonical(GB_DEV_BUILD_DIR, ec).string()) + "/";
    if (ec) return false;
    const std::string exe = Normal(fs::weakly_canonical(exeDir, ec).string()) + "/";
    return !ec && exe.compare(0, build.size(), build) == 0;
}
#endif

}  // namespace

AssetFolder::Places AssetFolder::ThisProcess(const std::string& option) {
    Places p;
    p.option = option;
    if (const char* env = std::getenv(kEnvironment)) p.environment = env;
    // The web build may have no base path: that step is then skipped.
    if (char* base = SDL_GetBasePath()) {
        // SDL hands over ownership of the string, so it is copied and then released with SDL_free.
        p.executableDir = base;
        SDL_free(base);
    }
#ifdef GB_DEV_DATA_DIR
    if (!p.executableDir.empty() && InsideBuildTree(p.executableDir))
        p.sourceData = GB_DEV_DATA_DIR;
#endif
    return p;
}

bool AssetFolder::Holds(const std::string& dir, std::string* why) {
    // Plain system calls: this runs before the first frame, where a file stream would first
    // have to build the C++ locale.
    const std::string shown = Normal(dir);
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) {
        if (why) *why = "the assets folder " + shown + " does not exist";
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        if (why) *why = shown + " is not a folder";
        return false;
    }
    const std::string marker = shown + "/" + kMarker;
    if (::stat(marker.c_str(), &st) != 0) {
        if (why)
            *why = "the assets folder " + shown + " holds no game data (" + marker + " is missing)";
        return false;
    }
    // stat succeeds even on a file this process may not read, so opening the marker is what proves
    // access.
    const int fd = ::open(marker.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (why) *why = "the assets folder " + shown + " cannot be read (" + marker + ")";
        return false;
    }
    ::close(fd);
    return true;
}

std::string AssetFolder::Find(const Places& places, std::string* error) {
    std::string why;
    // A place named by the user ends the search either way. Falling through to the next one would
    // hide a mistyped path behind other data.
    auto named = [&](const std::string& dir, const char* by) {
        if (Holds(dir, &why)) return Normal(dir);
        if (error) *error = std::string(by) + ": " + why;
        return std::string();
    };
    if (!places.option.empty()) return named(places.option, "--assets");
    if (!places.environment.empty()) return named(places.environment, kEnvironment);

    std::vector<std::string> tried;
    if (!places.executableDir.empty()) {
        tried.push_back(Normal(places.executableDir + "/data"));
        tried.push_back(Normal(places.executableDir + "/../share/gyrebound"));
    }
    if (!places.sourceData.empty()) tried.push_back(Normal(places.sourceData));
    // These places are guesses, so their separate faults are dropped and the message below lists
    // them all instead.
    for (const std::string& dir : tried)
        if (Holds(dir, nullptr)) return dir;

    if (error) {
        *error = "cannot find the game's data (levels and translations)";
        if (!tried.empty()) {
            *error += ": looked in";
            // Joins the places as a sentence would: three of them read "a, b and c", two read "a
            // and b".
            for (size_t i = 0; i < tried.size(); ++i)
                *error += (i == 0 ? " " : i + 1 == tried.size() ? " and " : ", ") + tried[i];
        }
        *error += "; name the folder with --assets DIR or ";
        *error += kEnvironment;
    }
    return {};
}

}  // namespace gb

/*
 * Turns the game's file names into full paths under one folder and refuses names that would lead
 * out of it. Open has to succeed first: it creates the directory and stores its path, and an empty
 * stored path is what marks the folder as closed. PathOf then judges a name by its text alone,
 * without touching the disk, and joins it to the stored path.
 */
#include "platform/storage/DataFolder.h"

#include <filesystem>
#include <system_error>

namespace gb {

namespace {

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Checks each '/'-separated part; a backslash also separates on some platforms, so it counts
// as a separator here too rather than letting "..\\x" slip through.
bool NameStaysInside(std::string_view name, std::string* why) {
    size_t start = 0;
    bool last = false;
    while (!last) {
        size_t end = name.find_first_of("/\\", start);
        last = end == std::string_view::npos;
        std::string_view part = name.substr(start, last ? std::string_view::npos : end - start);
        if (part == "..") {
            *why = "has a \"..\" part";
            return false;
        }
        // Only the last part is held to this: "a/" ends in an empty part and is refused, while
        // "a//b" and "a/./b" pass.
        if (last && (part.empty() || part == ".")) {
            *why = "names a folder, not a file";
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

bool DataFolder::Open(const std::string& path, std::string* error) {
    // Cleared before the checks so that a failing return leaves the folder closed, even if an
    // earlier Open had succeeded.
    path_.clear();
    if (path.empty()) return Fail(error, "data folder path is empty");
    if (path.find('\0') != std::string::npos) return Fail(error, "data folder path contains NUL");
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return Fail(error, "cannot create data folder " + path + ": " + ec.message());
    if (!std::filesystem::is_directory(path, ec))
        return Fail(error, "data folder " + path + " is not a folder");
    path_ = path;
    while (path_.size() > 1 && path_.back() == '/') path_.pop_back();
    return true;
}

std::string DataFolder::PathOf(std::string_view name, std::string* error) const {
    auto refuse = [&](const std::string& why) {
        if (error) *error = "file name \"" + std::string(name) + "\" " + why;
        return std::string();
    };
    if (!IsOpen()) return refuse("cannot be used: the data folder is not open");
    if (name.find('\0') != std::string_view::npos) return refuse("contains NUL");
    std::string_view rel = name;
    // Strips one slash only, so "//x" becomes "/x" and is refused below as absolute.
    if (!rel.empty() && rel.front() == '/') rel.remove_prefix(1);
    if (rel.empty()) return refuse("is empty");
    if (rel.front() == '/' || rel.front() == '\\') return refuse("is an absolute path");
    std::string why;
    if (!NameStaysInside(rel, &why)) return refuse(why);
    std::string full = path_;
    // A data folder of "/" keeps its slash in Open, so adding another here would double it.
    if (full.back() != '/') full += '/';
    full += rel;
    return full;
}

DataFolder& DataFolder::Game() {
    static DataFolder folder;
    return folder;
}

}  // namespace gb

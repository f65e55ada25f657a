/*
 * Resolves the save name to a path, reads the bytes and replaces them atomically. The flag
 * `unreadable_` links the two: a failed read or the caller's MarkUnreadable sets it, and the next
 * Replace first renames the old file. Failures are printed to stderr and come back as a status.
 */
#include "state/SaveFile.h"

#include <cstdio>
#include <filesystem>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace gb {

std::string SaveFile::Path() const {
    std::string error;
    std::string path = DataFolder::Game().PathOf(name_, &error);
    if (path.empty()) std::fprintf(stderr, "gyrebound: %s\n", error.c_str());
    return path;
}

SaveFile::Read SaveFile::Load(std::vector<uint8_t>* bytes, size_t maxBytes) {
    std::string path = Path(), error;
    if (path.empty()) return Read::Failed;
    switch (ReadFile(path, bytes, maxBytes, &error)) {
        case ReadStatus::Ok:
            return Read::Ok;
        case ReadStatus::Missing:
            return Read::Missing;
        case ReadStatus::Failed:
            break;
    }
    std::fprintf(stderr, "gyrebound: %s\n", error.c_str());
    // A missing file does not get here, as there would be nothing to keep. A file that reads well
    // but does not decode is marked by the caller.
    unreadable_ = true;
    return Read::Failed;
}

bool SaveFile::Replace(const std::vector<uint8_t>& bytes) {
    std::string path = Path(), error;
    if (path.empty()) return false;
    if (unreadable_) {
        // "PlayerInfo13.dat" -> "PlayerInfo13.unreadable.dat", then ".unreadable-2.dat", ...
        namespace fs = std::filesystem;
        fs::path p(path);
        std::error_code ec;
        for (int n = 1; n < 1000 && keptCopy_.empty() && fs::exists(p, ec); ++n) {
            fs::path kept =
                p.parent_path() / (p.stem().string() + ".unreadable" +
                                   (n > 1 ? "-" + std::to_string(n) : "") + p.extension().string());
            // A name already taken belongs to an earlier kept copy, so the next number is tried.
            if (fs::exists(kept, ec)) continue;
            fs::rename(p, kept, ec);
            // If the file has vanished meanwhile, a failed rename loses nothing and the write may
            // go on.
            if (ec && fs::exists(p)) {
                std::fprintf(stderr, "gyrebound: cannot keep unreadable %s: %s\n", path.c_str(),
                             ec.message().c_str());
                return false;  // never overwrite what could not be set aside
            }
            keptCopy_ = kept.string();
        }
        unreadable_ = false;
    }
    if (!WriteAtomically(path, bytes, &error)) {
        std::fprintf(stderr, "gyrebound: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace gb

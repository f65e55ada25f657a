/*
 * Writes files so that a reader sees either the old content or the new, and reads files under a
 * size limit. A write goes to a temporary file in the target's folder, is flushed, and is then
 * renamed over the target. A crash in between can leave the temporary behind, and
 * RemoveLeftoverTemporaries recognises such files by the name pattern the writer uses. Both
 * ReadFile overloads share one template, which tells a missing file from a failed read.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "platform/storage/StorageSync.h"

namespace gb {

namespace {

// Takes the error number as an argument because a close or unlink made before the report may
// change errno. The constant false lets a caller report and return in one statement.
bool Fail(std::string* error, const std::string& what, const std::string& path, int err) {
    if (error) *error = what + " " + path + ": " + std::strerror(err);
    return false;
}

// Hidden, and unique per call (mkstemp fills in the six X and creates the file exclusively),
// so two writers of the same target never share a temporary file.
constexpr std::string_view kTempInfix = ".tmp-";
constexpr size_t kTempUnique = 6;

// For "save.json" this gives ".save.json.tmp-XXXXXX". IsTempNameFor builds on the same function,
// so writer and cleanup agree on the pattern.
std::string TempNameFor(std::string_view base) {
    return "." + std::string(base) + std::string(kTempInfix) + std::string(kTempUnique, 'X');
}

// True when `name` is a temporary name mkstemp makes from TempNameFor(base).
bool IsTempNameFor(std::string_view name, std::string_view base) {
    const std::string pattern = TempNameFor(base);
    if (name.size() != pattern.size()) return false;
    // All but the last six characters must match exactly; those six may be any letters or digits,
    // as mkstemp fills them in.
    const size_t fixed = pattern.size() - kTempUnique;
    if (name.substr(0, fixed) != std::string_view(pattern).substr(0, fixed)) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(fixed), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// "save.json" gives ".", "/save.json" gives "/" and "data/save.json" gives "data".
std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// write may take only part of the data, so the loop moves on by what was accepted. A signal before
// any byte was written is retried; after any other failure errno still holds the cause for the
// caller.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable. Some file systems refuse fsync on a folder; the new file
// is already in place by then, so that is not reported as a failed write.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Leaves `out` empty unless it returns Ok. Missing sets no error text, so a caller can treat an
// absent file as normal.
template <class Buffer>
ReadStatus ReadInto(const std::string& path, Buffer* out, size_t maxBytes, std::string* error) {
    out->clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        Fail(error, "cannot open", path, errno);
        return ReadStatus::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        Fail(error, "cannot inspect", path, err);
        return ReadStatus::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error) *error = path + " is not a regular file";
        return ReadStatus::Failed;
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        if (error)
            *error = path + " is " + std::to_string(st.st_size) + " bytes, over the limit of " +
                     std::to_string(maxBytes);
        return ReadStatus::Failed;
    }
    // One byte past the limit is room to notice a file that grew after fstat; the limit holds
    // for what is actually read.
    maxBytes = std::min(maxBytes, SIZE_MAX - 1);
    // Capping the limit just under SIZE_MAX keeps the + 1 from wrapping to 0. A 100-byte file gets
    // a 101-byte buffer, so the read that finds the end still has room and nothing has to grow.
    out->resize(std::min(static_cast<size_t>(st.st_size), maxBytes) + 1);
    size_t got = 0;
    for (;;) {
        // A full buffer means the file is longer than fstat said. With a limit of 10 the buffer
        // stops at 11 bytes, and an eleventh byte ends the loop and fails the check below.
        if (got == out->size()) {
            if (got > maxBytes) break;
            out->resize(std::min(maxBytes + 1, got * 2));
        }
        ssize_t n = ::read(fd, out->data() + got, out->size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            out->clear();
            Fail(error, "cannot read", path, err);
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    if (got > maxBytes) {
        ::close(fd);
        out->clear();
        if (error) *error = path + " grew over the limit of " + std::to_string(maxBytes) + " bytes";
        return ReadStatus::Failed;
    }
    ::close(fd);
    // Drops the spare room, leaving exactly the bytes read.
    out->resize(got);
    return ReadStatus::Ok;
}

}  // namespace

bool WriteAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
    if (path.empty() || path.back() == '/') {
        if (error) *error = "cannot write \"" + path + "\": not a file path";
        return false;
    }
    std::string folder = FolderOf(path);
    size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // The temporary sits beside the target because rename cannot move a file between file systems.
    std::string temp = (folder == "/" ? "" : folder) + "/" + TempNameFor(base);
    // mkstemp writes the final name back into `temp`, which the rename and unlink below rely on.
    // It creates the file for its owner alone, hence the wider mode set next.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return Fail(error, "cannot create a temporary file for", path, errno);
    ::fchmod(fd, 0644);

    int err = 0;
    const char* what = nullptr;
    // The data is flushed before the rename; otherwise a power cut could leave the target's name
    // on a file whose content never reached the disk.
    if (!WriteAll(fd, bytes.data(), bytes.size())) {
        err = errno, what = "cannot write";
    } else if (::fsync(fd) != 0) {
        err = errno, what = "cannot flush";
    }
    // The file is closed whatever happened before, but `what` keeps the first failure, since that
    // is the cause worth reporting.
    if (::close(fd) != 0 && !what) err = errno, what = "cannot close";
    if (!what && ::rename(temp.c_str(), path.c_str()) != 0) err = errno, what = "cannot replace";
    // Up to here the old target is untouched, so a failure only has to remove the temporary.
    if (what) {
        ::unlink(temp.c_str());
        return Fail(error, what, path, err);
    }
    SyncFolder(folder);
    PersistWrites();
    return true;
}

bool WriteAtomically(const std::string& path, std::string_view text, std::string* error) {
    return WriteAtomically(
        path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
        error);
}

// `names` are the targets' file names without folders. The temporary of a write still under way
// matches too, so this must not run alongside a writer in the same folder.
int RemoveLeftoverTemporaries(const std::string& folder, std::span<const std::string_view> names) {
    namespace fs = std::filesystem;
    int removed = 0;
    std::error_code ec;
    // A folder that is missing or cannot be listed ends the loop through `ec` without throwing,
    // and the count so far is returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool ours = std::any_of(names.begin(), names.end(), [&](std::string_view base) {
            return IsTempNameFor(name, base);
        });
        std::error_code fileEc;
        // symlink_status looks at the entry itself, so a link or folder with a matching name
        // stays. A file that cannot be removed is not counted.
        if (ours && it->symlink_status(fileEc).type() == fs::file_type::regular &&
            fs::remove(it->path(), fileEc))
            ++removed;
    }
    return removed;
}

ReadStatus ReadFile(const std::string& path, std::vector<uint8_t>* bytes, size_t maxBytes,
                    std::string* error) {
    return ReadInto(path, bytes, maxBytes, error);
}

ReadStatus ReadFile(const std::string& path, std::string* text, size_t maxBytes,
                    std::string* error) {
    return ReadInto(path, text, maxBytes, error);
}

}  // namespace gb

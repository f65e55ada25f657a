#pragma once
// Whole-file reads and crash-safe whole-file replacement. A save is written to a temporary
// file beside the target and renamed over it, so a crash or a full disk never leaves half a
// file: readers see either the old contents or the new.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

/// Replaces the file at `path` with `bytes`: writes a uniquely named temporary file in the same
/// folder, flushes it to the disk, renames it over the target and flushes the folder. On any
/// failure returns false with *error set (if given); the old file is untouched and the
/// temporary file removed.
bool WriteAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string* error);
bool WriteAtomically(const std::string& path, std::string_view text, std::string* error);

/// Removes the temporary files that WriteAtomically left in `folder` for the files called
/// `names` (plain file names) when the process died mid-write. Nothing else is touched, and a
/// missing folder is no fault. Returns how many files were removed.
int RemoveLeftoverTemporaries(const std::string& folder, std::span<const std::string_view> names);

enum class ReadStatus {
    Ok,       ///< the whole file was read
    Missing,  ///< no file at that path (a first run, not a fault)
    Failed,   ///< unreadable, not a regular file, or larger than the limit; *error says which
};

/// Reads the whole regular file at `path`, refusing files of more than `maxBytes`.
ReadStatus ReadFile(const std::string& path, std::vector<uint8_t>* bytes, size_t maxBytes,
                    std::string* error);
ReadStatus ReadFile(const std::string& path, std::string* text, size_t maxBytes,
                    std::string* error);

}  // namespace gb

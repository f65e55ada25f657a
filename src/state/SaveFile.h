#pragma once
// Reading and replacing one save file in the data folder. A file that cannot be read is set
// aside under a name that says so before it is first replaced, so nothing is lost silently.

#include <cstdint>
#include <string>
#include <vector>

namespace gb {

class SaveFile {
public:
    /// `name` as the game writes it ("/PlayerInfo13.dat"), inside the data folder.
    explicit SaveFile(std::string name) : name_(std::move(name)) {}

    enum class Read { Missing, Ok, Failed };
    /// Reads the whole file (at most `maxBytes`).
    Read Load(std::vector<uint8_t>* bytes, size_t maxBytes);
    /// Marks the file on disk as unreadable: the next Replace keeps it beside the new one.
    void MarkUnreadable() { unreadable_ = true; }
    /// Replaces the file atomically; on failure the old file stays and false is returned.
    bool Replace(const std::vector<uint8_t>& bytes);
    /// Path of the kept unreadable copy, once one has been made.
    const std::string& keptCopy() const { return keptCopy_; }
    std::string Path() const;

private:
    std::string name_;
    bool unreadable_ = false;
    std::string keptCopy_;
};

}  // namespace gb

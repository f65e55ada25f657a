#pragma once
// A font file's bytes, held for as long as the faces opened on them. Mapped read-only where the
// platform maps files, so only the pages the font engine reads (the tables and the glyphs drawn)
// take memory, and they are the page cache's to drop; read whole elsewhere (the browser build).

#include <cstddef>
#include <memory>
#include <string>

namespace gb {

class FontFile {
public:
    FontFile() = default;
    ~FontFile();
    FontFile(FontFile&& other) noexcept;
    FontFile& operator=(FontFile&& other) noexcept;
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    /// Opens the plain file at `path`; false if it is missing, not a plain file, unreadable or
    /// empty.
    bool Open(const std::string& path);

    const unsigned char* Bytes() const { return bytes_; }
    std::size_t Size() const { return size_; }

private:
    void Release();

    const unsigned char* bytes_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
    std::unique_ptr<unsigned char[]> owned_;  // when read whole
};

}  // namespace gb

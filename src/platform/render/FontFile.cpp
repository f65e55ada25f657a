#include "platform/render/FontFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#if !defined(__EMSCRIPTEN__) && __has_include(<sys/mman.h>)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define GB_MAP_FILES 1
#else
#define GB_MAP_FILES 0
#endif

namespace gb {

FontFile::~FontFile() {
    Release();
}

FontFile::FontFile(FontFile&& other) noexcept {
    *this = std::move(other);
}

FontFile& FontFile::operator=(FontFile&& other) noexcept {
    if (this != &other) {
        Release();
        bytes_ = std::exchange(other.bytes_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, false);
        owned_ = std::move(other.owned_);
    }
    return *this;
}

void FontFile::Release() {
#if GB_MAP_FILES
    if (mapped_) munmap(const_cast<unsigned char*>(bytes_), size_);
#endif
    owned_.reset();
    bytes_ = nullptr;
    size_ = 0;
    mapped_ = false;
}

bool FontFile::Open(const std::string& path) {
    Release();
    // A directory opens and seeks like a file of some huge size: only a plain file is a font.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
#if GB_MAP_FILES
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    void* map = MAP_FAILED;
    if (fstat(fd, &st) == 0 && st.st_size > 0)
        map = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (map != MAP_FAILED) {
        bytes_ = static_cast<const unsigned char*>(map);
        size_ = static_cast<std::size_t>(st.st_size);
        mapped_ = true;
        return true;
    }
    // A file that cannot be mapped (on an odd file system) is read whole instead.
#endif
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    // In one read into a buffer left uncleared: a font is most of a megabyte, and read in
    // pieces or cleared first it costs the first frame.
    long size = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
    bool ok = size > 0 && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        owned_.reset(new unsigned char[static_cast<std::size_t>(size)]);
        ok = std::fread(owned_.get(), 1, static_cast<std::size_t>(size), f) ==
             static_cast<std::size_t>(size);
    }
    std::fclose(f);
    if (!ok) {
        owned_.reset();
        return false;
    }
    bytes_ = owned_.get();
    size_ = static_cast<std::size_t>(size);
    return true;
}

}  // namespace gb

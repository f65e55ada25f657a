// UTF-8 decoding, strict enough that a malformed byte never swallows the characters after it.

#include "platform/core/Utf8.h"

namespace gb {

char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int len = (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || pos + len > text.size()) {
        ++pos;
        return kReplacementChar;
    }
    char32_t cp = b0 & (0x7F >> len);
    for (int i = 1; i < len; ++i) {
        unsigned char bi = byte(pos + i);
        if ((bi & 0xC0) != 0x80) {
            ++pos;
            return kReplacementChar;
        }
        cp = (cp << 6) | (bi & 0x3F);
    }
    static constexpr char32_t kMinForLength[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinForLength[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacementChar;
    }
    pos += len;
    return cp;
}

int CountCodePoints(std::string_view text) {
    int n = 0;
    for (std::size_t pos = 0; pos < text.size(); ++n) NextCodePoint(text, pos);
    return n;
}

std::size_t FindMalformedUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t at = pos;
        // A real U+FFFD takes three bytes; a malformed byte yields it for one.
        if (NextCodePoint(text, pos) == kReplacementChar && pos == at + 1) return at;
    }
    return std::string_view::npos;
}

}  // namespace gb

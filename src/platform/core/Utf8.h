#pragma once
// UTF-8 decoding for text drawing and measuring, and checking text read from files.

#include <cstddef>
#include <string_view>

namespace gb {

/// Replacement for bytes that are not well-formed UTF-8.
constexpr char32_t kReplacementChar = 0xFFFD;

/// Decodes the code point starting at `pos` and advances `pos` past it; malformed, overlong
/// or truncated sequences and surrogates yield U+FFFD and consume one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

/// Number of code points in `text`, counting each malformed byte as one.
int CountCodePoints(std::string_view text);

/// Offset of the first byte of `text` that starts no well-formed sequence, or npos if none.
std::size_t FindMalformedUtf8(std::string_view text);

}  // namespace gb

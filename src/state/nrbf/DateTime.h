#pragma once
// A .NET DateTime exactly as BinaryFormatter stores it: one 64-bit value with the ticks (100 ns
// since 0001-01-01) in bits 0-61 and the kind in bits 62-63. Local times keep their local
// wall-clock ticks. All 64 bits are kept, so a value read from a save is written back unchanged
// (kind bits 3 mark a local time in the repeated hour of a daylight-saving change).

#include <cstdint>

namespace gb {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    static constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
    /// The last tick of 9999-12-31, the latest time .NET can hold; more fits in the bits only.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    uint64_t raw = 0;

    /// A value of `ticks` (taken modulo 2^62) and `kind`.
    static constexpr DateTime FromTicks(int64_t ticks, DateTimeKind kind) {
        return {(static_cast<uint64_t>(ticks) & kTicksMask) | (static_cast<uint64_t>(kind) << 62)};
    }

    constexpr int64_t ticks() const { return static_cast<int64_t>(raw & kTicksMask); }
    /// Unspecified, Utc or Local; both local encodings (2 and 3) read as Local.
    constexpr DateTimeKind kind() const {
        const uint64_t bits = raw >> 62;
        return bits == 0   ? DateTimeKind::Unspecified
               : bits == 1 ? DateTimeKind::Utc
                           : DateTimeKind::Local;
    }
    /// The same kind bits with the ticks moved by `delta`.
    constexpr DateTime AddTicks(int64_t delta) const {
        return {(raw & ~kTicksMask) | (static_cast<uint64_t>(ticks() + delta) & kTicksMask)};
    }

    constexpr bool operator==(const DateTime&) const = default;
};

/// "Unspecified", "Utc" or "Local".
constexpr const char* KindName(DateTimeKind kind) {
    return kind == DateTimeKind::Utc     ? "Utc"
           : kind == DateTimeKind::Local ? "Local"
                                         : "Unspecified";
}

}  // namespace gb

#pragma once
// .NET-style time spans in 100 ns ticks, with the component rules the countdown texts use.

#include <cstdint>
#include <string>

namespace gb {

struct TimeSpan {
    int64_t ticks = 0;

    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    /// Seconds rounded to whole milliseconds, as .NET's TimeSpan.FromSeconds and
    /// DateTime.AddSeconds do.
    static TimeSpan FromSeconds(double seconds) {
        double ms = seconds * 1000.0;
        return {static_cast<int64_t>(ms + (ms >= 0 ? 0.5 : -0.5)) * kTicksPerMillisecond};
    }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    // Components truncate toward zero, so a negative span has negative parts.
    int Hours() const { return static_cast<int>((ticks / kTicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((ticks / kTicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }
    TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
};

/// "{0:D2}": at least two digits after the sign.
inline std::string PadTwo(int v) {
    std::string digits = std::to_string(v < 0 ? -static_cast<int64_t>(v) : v);
    if (digits.size() < 2) digits.insert(0, "0");
    return v < 0 ? "-" + digits : digits;
}

}  // namespace gb

#pragma once
// The local wall clock, read through one interface so the simulator can set and advance it.

#include <cmath>
#include <cstdint>

namespace gb {

/// Wall-clock time as .NET-style ticks (100 ns since 0001-01-01) of local time and of UTC.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t NowLocalTicks() const = 0;
    virtual int64_t NowUtcTicks() const = 0;
};

/// The machine's clock.
class SystemClock final : public WallClock {
public:
    int64_t NowLocalTicks() const override;
    int64_t NowUtcTicks() const override;
};

constexpr int64_t kTicksPerSecond = 10'000'000;

/// `seconds` (finite, |seconds| < 9e11) as ticks, exact for whole seconds.
inline int64_t SecondsToTicks(double seconds) {
    const auto whole = static_cast<int64_t>(seconds);
    return whole * kTicksPerSecond +
           static_cast<int64_t>(std::llround((seconds - static_cast<double>(whole)) * 1e7));
}

/// A clock that stands still until set or advanced (the simulator's clock). Local time is UTC
/// plus a fixed offset.
class ManualClock final : public WallClock {
public:
    explicit ManualClock(int64_t utcTicks, int64_t localOffsetTicks = 0)
        : utc_(utcTicks), offset_(localOffsetTicks) {}
    int64_t NowLocalTicks() const override { return utc_ + offset_; }
    int64_t NowUtcTicks() const override { return utc_; }
    void Advance(double seconds) { utc_ += SecondsToTicks(seconds); }
    void SetUtc(int64_t utcTicks) { utc_ = utcTicks; }

private:
    int64_t utc_, offset_;
};

/// Ticks of 1970-01-01T00:00:00.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

/// Parses "YYYY-MM-DDTHH:MM:SS[Z|±HH:MM]" into UTC ticks and the local offset in ticks (no
/// suffix: offset 0). Returns false for anything else.
bool ParseIsoTime(const char* text, int64_t* utcTicks, int64_t* offsetTicks);

/// The current clock used by the game (never null once the app has started).
WallClock& Clock();
void SetClock(WallClock* clock);

}  // namespace gb

/*
 * Supplies the time as 100 ns ticks and parses ISO timestamps into the same unit. Callers go
 * through Clock(), which returns the clock last given to SetClock, or the system clock after a
 * null. The pointer is borrowed, so an installed clock must outlive its use.
 */
#include "platform/core/WallClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace gb {

namespace {

SystemClock gSystemClock;
WallClock* gClock = &gSystemClock;

int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Howard Hinnant's days-from-civil, days since 1970-01-01.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Years start in March here, so the leap day falls last. For 1970-01-01, y becomes 1969, era
    // 4, yoe 369, doy 306 and doe 135080, which gives 0 days.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

}  // namespace

int64_t SystemClock::NowUtcTicks() const {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks +
           std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 10;
}

int64_t SystemClock::NowLocalTicks() const {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is seconds east of UTC with daylight saving included, so it is added.
    return NowUtcTicks() + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

bool ParseIsoTime(const char* text, int64_t* utcTicks, int64_t* offsetTicks) {
    int y, mo, d, h, mi, s, n = 0;
    if (std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &n) != 6)
        return false;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 ||
        mi < 0 || s < 0)
        return false;
    const char* rest = text + n;
    int64_t offset = 0;
    if (*rest == 'Z') {
        ++rest;
    } else if (*rest == '+' || *rest == '-') {
        int oh, om, m = 0;
        if (std::sscanf(rest + 1, "%2d:%2d%n", &oh, &om, &m) != 2 || oh > 14 || om > 59)
            return false;
        // "+02:00" gives 72,000,000,000 ticks, later subtracted from local time to get UTC.
        offset = (oh * 3600LL + om * 60LL) * kTicksPerSecond * (*rest == '-' ? -1 : 1);
        rest += 1 + m;
    }
    if (*rest != '\0') return false;
    int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    int64_t localTicks =
        kUnixEpochTicks + ((days * 86400LL) + h * 3600LL + mi * 60LL + s) * kTicksPerSecond;
    *utcTicks = localTicks - offset;
    *offsetTicks = offset;
    return true;
}

WallClock& Clock() {
    return *gClock;
}
void SetClock(WallClock* clock) {
    gClock = clock ? clock : &gSystemClock;
}

}  // namespace gb

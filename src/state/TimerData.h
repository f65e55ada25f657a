#pragma once
// The timer save record: lives and the reward timers, member for member as the timer file
// "/TimerInfo3.dat" holds it (an MS-NRBF stream of one "TimerData").

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "state/nrbf/DateTime.h"

namespace gb {

struct TimerData {
    // Fields in file order; a default record is all zeros and false.
    int32_t lives = 0;
    DateTime lastLifeReward;
    int32_t adsWatched = 0;
    DateTime adTimerStartTime;
    bool areaUnlockable = false;
    DateTime areaUnlockTime;  ///< 0 ticks until first set
    bool dailyRewardAvail = false;
    DateTime dailyRewardTime;
    bool roundEnded = false;

    /// A first start at local time `now`: 3 lives, the life, advert and daily timers starting
    /// at `now`, the daily reward available, no videos counted.
    static TimerData FirstRun(DateTime now);

    bool operator==(const TimerData&) const = default;
};

/// {"ticks": N, "kind": "Local" | "Utc" | "Unspecified"}.
void to_json(nlohmann::json& j, const DateTime& time);
/// Every field by name.
void to_json(nlohmann::json& j, const TimerData& data);

}  // namespace gb

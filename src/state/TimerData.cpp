/*
 * Supplies the timer values of a first start and the JSON form of the timer record.
 */
#include "state/TimerData.h"

#include <nlohmann/json.hpp>

namespace gb {

TimerData TimerData::FirstRun(DateTime now) {
    TimerData data;
    data.lives = 3;
    // areaUnlockTime and adsWatched keep their zero defaults.
    data.lastLifeReward = now;
    data.adTimerStartTime = now;
    data.dailyRewardAvail = true;
    data.dailyRewardTime = now;
    return data;
}

// The kind goes along because ticks alone do not tell local time from UTC. The record's four
// DateTime fields are converted through this overload.
void to_json(nlohmann::json& j, const DateTime& time) {
    j = nlohmann::json{{"ticks", time.ticks()}, {"kind", KindName(time.kind())}};
}

void to_json(nlohmann::json& j, const TimerData& d) {
    j = nlohmann::json{{"lives", d.lives},
                       {"lastLifeReward", d.lastLifeReward},
                       {"adsWatched", d.adsWatched},
                       {"adTimerStartTime", d.adTimerStartTime},
                       {"areaUnlockable", d.areaUnlockable},
                       {"areaUnlockTime", d.areaUnlockTime},
                       {"dailyRewardAvail", d.dailyRewardAvail},
                       {"dailyRewardTime", d.dailyRewardTime},
                       {"roundEnded", d.roundEnded}};
}

}  // namespace gb

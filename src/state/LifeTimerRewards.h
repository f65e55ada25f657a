#pragma once
// Runs the three countdowns once per frame — lives, the advert cooldown and the daily reward —
// and publishes the texts the menus show ("Full" or the time left).

#include <string>

#include "platform/core/Core.h"
#include "state/TimeSpan.h"

namespace gb {

class LifeTimerRewards : public Single<LifeTimerRewards> {
public:
    TimeSpan timer, timer2, timer4;
    std::string timerString, adTimerString, dailyTimerString;

    GB_INSPECT(LifeTimerRewards, timerString, adTimerString, dailyTimerString)

    /// The registered instance; else one found among the live objects; else a new hidden one.
    static LifeTimerRewards& Get();

    void Awake() override;
    void Update() override;
    /// Starts the advert window if exactly one video has been counted.
    void StartAdTimer();

    /// "{0:D2}h:{1:D2}m" with hours and minutes once an hour or more is left, else FormatShort.
    static std::string FormatLong(TimeSpan t);
    /// "{0:D2}:{1:D2}" with the minutes and seconds parts.
    static std::string FormatShort(TimeSpan t);
};

}  // namespace gb

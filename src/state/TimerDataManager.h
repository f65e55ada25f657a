#pragma once
// Lives (hearts) and the reward timers, saved to "/TimerInfo3.dat". One long-lived holder,
// reached through `instance`.

#include "platform/core/Core.h"
#include "state/SaveFile.h"
#include "state/TimerData.h"

namespace gb {

class TimerDataManager : public Single<TimerDataManager> {
public:
    static constexpr const char* kFileName = "/TimerInfo3.dat";

    bool isStarted = false;
    int lives = 3;
    DateTime lastLifeReward;
    int adsWatched = 0;
    DateTime adTimerStartTime;
    bool areaUnlockable = false;
    DateTime areaUnlockTime;
    bool dailyRewardAvail = true;
    DateTime dailyRewardTime;
    float lifeTimerMax = 0.1f;
    float adTimerMax = 7200;
    float dailyTimerMax = 79200;
    bool roundEnded = false;

    GB_INSPECT(TimerDataManager, isStarted, lives, lastLifeReward, adsWatched, adTimerStartTime,
               areaUnlockable, areaUnlockTime, dailyRewardAvail, dailyRewardTime, lifeTimerMax,
               adTimerMax, dailyTimerMax, roundEnded)

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override { SaveTimers(); }
    void OnApplicationFocus(bool focused) override {
        if (!focused) SaveTimers();
    }

    /// Writes the nine saved fields to the timer file, replacing it atomically.
    void SaveTimers();
    /// Reads the timer file if it exists, then always saves.
    void LoadTimers();
    void ResetLifeTimer() { lastLifeReward = Now(); }
    void ResetAdTimer() { adTimerStartTime = Now(); }
    void ResetDailyTimer();
    /// Counts a watched rewarded video.
    void CountAd();

    /// The local wall-clock time, as the records keep it.
    static DateTime Now();

    TimerData ToRecord() const;
    void CopyFrom(const TimerData& record);

private:
    SaveFile file_{kFileName};
};

}  // namespace gb

/*
 * Each frame, Update reads the timers held by TimerDataManager, works out the time left on each
 * from the wall clock and turns it into a text. When one runs out it grants the reward or clears
 * the count in the manager and saves at once, so this class keeps only display state of its own.
 * Until a TimerDataManager is registered, Update does nothing and the texts stay as they are.
 */
#include "state/LifeTimerRewards.h"

#include "platform/l10n/Localization.h"
#include "state/DataManager.h"
#include "state/TimerDataManager.h"

namespace gb {

LifeTimerRewards& LifeTimerRewards::Get() {
    if (instance) return *instance;
    if (auto* found = Engine::Current().FindBehaviour<LifeTimerRewards>()) return *found;
    Object* o = Engine::Current().Create("LifeTimerRewards");
    o->SetActive(false);
    auto* created = o->Add<LifeTimerRewards>();
    created->ClaimInstance();
    created->object()->keepAcrossScenes = true;
    return *created;
}

void LifeTimerRewards::Awake() {
    // A further copy stops here, before it marks its object as kept or clears any text.
    if (!ClaimInstance()) return;
    object()->keepAcrossScenes = true;
    timerString.clear();
    adTimerString.clear();
    dailyTimerString.clear();
}

// The hours are dropped, not folded into the minutes: 3,700 s is 1 h 1 min 40 s and reads "01:40".
// FormatLong therefore comes here only when Hours() is below 1.
std::string LifeTimerRewards::FormatShort(TimeSpan t) {
    return PadTwo(t.Minutes()) + ":" + PadTwo(t.Seconds());
}

std::string LifeTimerRewards::FormatLong(TimeSpan t) {
    if (t.Hours() >= 1) return PadTwo(t.Hours()) + "h:" + PadTwo(t.Minutes()) + "m";
    return FormatShort(t);
}

void LifeTimerRewards::Update() {
    auto& holder = TimerDataManager::instance;
    if (!holder) return;
    TimerDataManager& td = *holder;
    const DateTime now = TimerDataManager::Now();
    // Time left is reference + maximum - now, so it falls to zero or below once the period has
    // passed. With a 7200 s maximum and a reference 30 minutes old, 5400 s remain and FormatLong
    // gives "01h:30m".
    auto left = [&](const DateTime& reference, float maxSeconds) {
        return TimeSpan{reference.ticks() - now.ticks()} + TimeSpan::FromSeconds(maxSeconds);
    };

    if (td.lives < 3) {
        timer = left(td.lastLifeReward, td.lifeTimerMax);
        if (timer.ticks > 0) {
            timerString = FormatShort(timer);
        } else {
            td.lives += 1;
            // The reference moves on by one period instead of jumping to now, so time spent away
            // still counts. Each frame grants at most one life: with 0 lives, a 0.1 s period and a
            // reference 1 s old, three frames bring the count to 3.
            td.lastLifeReward =
                td.lastLifeReward.AddTicks(TimeSpan::FromSeconds(td.lifeTimerMax).ticks);
            td.SaveTimers();
            timerString = td.lives > 2 ? Localize("Full") : FormatShort(timer);
            td.SaveTimers();
        }
    } else {
        timerString = Localize("Full");
    }

    int adLimit = DataManager::data ? DataManager::data->normalAdLimit : 3;
    if (td.adsWatched < adLimit) {
        adTimerString = "Full";
    } else {
        timer2 = left(td.adTimerStartTime, td.adTimerMax);
        if (timer2.ticks > 0) {
            adTimerString = FormatLong(timer2);
        } else {
            // The text is left alone in this frame; the next one finds a count of 0 below a
            // positive limit and shows "Full".
            td.adsWatched = 0;
            td.adTimerStartTime = now;
            td.SaveTimers();
        }
    }

    if (td.dailyRewardAvail) {
        dailyTimerString = "Full";
    } else {
        timer4 = left(td.dailyRewardTime, td.dailyTimerMax);
        if (timer4.ticks > 0) {
            dailyTimerString = FormatLong(timer4);
        } else {
            td.dailyRewardAvail = true;
            td.dailyRewardTime = now;
            td.SaveTimers();
        }
    }
}

void LifeTimerRewards::StartAdTimer() {
    auto& td = TimerDataManager::instance;
    if (td && td->adsWatched == 1) {
        td->adTimerStartTime = TimerDataManager::Now();
        td->SaveTimers();
    }
}

}  // namespace gb

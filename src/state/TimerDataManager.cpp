/*
 * Holds the live lives and timer fields and moves them between memory and the timer file. Awake
 * sets first-start values and loads the file over them; later changes are made in the fields and
 * written out whole by SaveTimers. ToRecord and CopyFrom are the bridge to TimerData, so a new
 * saved field has to be added to both.
 */
#include "state/TimerDataManager.h"

#include <cstdio>

#include "state/SaveCodec.h"

namespace gb {

namespace {
constexpr size_t kMaxTimerBytes = 1 << 16;
}

DateTime TimerDataManager::Now() {
    return DateTime::FromTicks(Clock().NowLocalTicks(), DateTimeKind::Local);
}

void TimerDataManager::Awake() {
    if (!ClaimInstance()) return;
    object()->keepAcrossScenes = true;
    isStarted = false;
    // In any scene but number 1 the fields keep their initial values and the file is not read.
    if (engine().activeScene() != 1) return;
    // These must be set before LoadTimers, which leaves the fields untouched when the file is
    // missing or damaged.
    lives = 3;
    lastLifeReward = Now();
    adsWatched = 0;
    adTimerStartTime = Now();
    areaUnlockable = false;
    dailyRewardAvail = true;
    dailyRewardTime = Now();
    roundEnded = false;
    LoadTimers();
    if (roundEnded) {
        // An interrupted round costs no life.
        roundEnded = false;
        SaveTimers();
    }
}

void TimerDataManager::Start() {
    adTimerMax = 7200;
    dailyTimerMax = 79200;
    lifeTimerMax = 0.1f;
}

void TimerDataManager::LoadTimers() {
    std::vector<uint8_t> bytes;
    bool taken = false;
    if (file_.Load(&bytes, kMaxTimerBytes) == SaveFile::Read::Ok) {
        auto decoded = DecodeTimerData(bytes);
        if (decoded.ok()) {
            CopyFrom(decoded.value());
            taken = true;
        } else {
            std::fprintf(stderr,
                         "gyrebound: %s is not a readable timer file (%s); starting afresh\n",
                         kFileName, decoded.error().Describe().c_str());
            file_.MarkUnreadable();
        }
    }
    // The record is saved in every case; a file that holds these very bytes already is left
    // alone, so a start writes (and, in the browser, copies to storage) nothing it read.
    std::vector<uint8_t> record = EncodeTimerData(ToRecord());
    // The encoded record is compared with the bytes just read, so a file that decodes to the same
    // values but was laid out differently is still rewritten.
    if (taken && record == bytes) return;
    file_.Replace(record);
}

void TimerDataManager::SaveTimers() {
    file_.Replace(EncodeTimerData(ToRecord()));
}

void TimerDataManager::ResetDailyTimer() {
    // The daily countdown runs only while this flag is false, so the flag and the start time
    // change together. With 79200 s the reward is back after 22 hours.
    dailyRewardAvail = false;
    dailyRewardTime = Now();
    SaveTimers();
}

void TimerDataManager::CountAd() {
    adsWatched += 1;
    // The window runs from the first video, not the last. With a limit of 3 and 7200 s, videos at
    // 10:00, 10:20 and 10:40 leave 1 h 20 min to wait.
    if (adsWatched == 1) ResetAdTimer();
    SaveTimers();
}

TimerData TimerDataManager::ToRecord() const {
    TimerData d;
    d.lives = lives;
    d.lastLifeReward = lastLifeReward;
    d.adsWatched = adsWatched;
    d.adTimerStartTime = adTimerStartTime;
    d.areaUnlockable = areaUnlockable;
    d.areaUnlockTime = areaUnlockTime;
    d.dailyRewardAvail = dailyRewardAvail;
    d.dailyRewardTime = dailyRewardTime;
    d.roundEnded = roundEnded;
    return d;
}

void TimerDataManager::CopyFrom(const TimerData& d) {
    lives = d.lives;
    lastLifeReward = d.lastLifeReward;
    adsWatched = d.adsWatched;
    adTimerStartTime = d.adTimerStartTime;
    areaUnlockable = d.areaUnlockable;
    areaUnlockTime = d.areaUnlockTime;
    dailyRewardAvail = d.dailyRewardAvail;
    dailyRewardTime = d.dailyRewardTime;
    roundEnded = d.roundEnded;
}

}  // namespace gb

// The boot scene (0) and the set-up scene (1): the long-lived holders are created here.

#include "ads/VideoAdManager.h"
#include "arcade/LevelData.h"
#include "audio/GameSounds.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "boot/InitialStart.h"
#include "boot/LoadPreloaderAsync.h"
#include "scenes/Scenes.h"
#include "state/DataManager.h"
#include "state/LifeTimerRewards.h"
#include "state/TimerDataManager.h"

namespace gb {

namespace {

// One object carries both the AudioSource and the SoundManager. Each clip is looked up in the
// shared bank by a string equal to its field's name, so a new sound needs a field, a bank entry
// and a line here.
void AddSoundManager(Engine& e) {
    const SoundBank& bank = GameSounds();
    Object* o = e.Create("SoundManager");
    o->Add<AudioSource>();
    auto* s = o->Add<SoundManager>();
    s->noBreakHitClip = bank.Find("noBreakHitClip");
    s->breakHitClip = bank.Find("breakHitClip");
    s->shootClip = bank.Find("shootClip");
    s->buttonClip = bank.Find("buttonClip");
    s->clearedClip = bank.Find("clearedClip");
    s->gameWinClip = bank.Find("gameWinClip");
    s->gameLoseClip = bank.Find("gameLoseClip");
    s->pointUpClip = bank.Find("pointUpClip");
    s->powerUpClip = bank.Find("powerUpClip");
    s->powerDownClip = bank.Find("powerDownClip");
    s->deadBallClip = bank.Find("deadBallClip");
}

// The source has its clip and its drivesMusic mark before MusicManager is added beside it, so the
// manager never sits next to a half-configured source.
void AddMusicManager(Engine& e) {
    Object* o = e.Create("MusicManager");
    auto* source = o->Add<AudioSource>();
    source->clip = GameSounds().Find(SoundBank::kMusicName);
    source->drivesMusic = true;
    o->Add<MusicManager>();
}

}  // namespace

void BuildBootScene(Engine& e) {
    e.Create("DataManager")->Add<DataManager>();
    e.Create("Preloader")->Add<LoadPreloaderAsync>();
}

// InitialStart is created last, when the timers, the sound, the music, the video ads and the level
// data already have their objects. Keep new holders above it.
void BuildSetupScene(Engine& e) {
    e.Create("TimerDataManager")->Add<TimerDataManager>();
    e.Create("LifeTimerRewards")->Add<LifeTimerRewards>();
    AddSoundManager(e);
    AddMusicManager(e);
    e.Create("VideoAdManager")->Add<VideoAdManager>()->testMode = GB_AD_TEST_MODE;
    e.Create("LevelData")->Add<LevelData>();
    e.Create("InitialStart")->Add<InitialStart>();
}

}  // namespace gb

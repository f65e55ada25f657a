/*
 * Connects the volume sliders with the player record and the live audio managers. Start copies the
 * stored steps to the sliders and labels; from then on a handler passes each new step to its
 * manager, label and record. The manager and the record are checked separately, so either may be
 * absent.
 */
#include "audio/SoundMusicMenu.h"

#include <string>

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/DataManager.h"

namespace gb {

void SoundMusicMenu::Start() {
    // With no player record the fields keep the values they already have, and those are shown.
    if (DataManager::data) {
        userSetVolumeMusic = DataManager::data->musicSetting;
        userSetVolumeSound = DataManager::data->soundSetting;
    }
    // Showing the stored step is not a change by the player: nothing to store again.
    if (musicSlider) musicSlider->SetValueWithoutNotify(userSetVolumeMusic);
    if (soundSlider) soundSlider->SetValueWithoutNotify(userSetVolumeSound);
    LabelStep(musicLabelText.get(), userSetVolumeMusic);
    LabelStep(soundLabelText.get(), userSetVolumeSound);
}

void SoundMusicMenu::UserMusicVolumeSet(float vol) {
    userSetVolumeMusic = vol;
    if (MusicManager::instance) MusicManager::instance->userVolume = vol;
    LabelStep(musicLabelText.get(), vol);
    if (DataManager::data) {
        DataManager::data->musicSetting = vol;
        DataManager::data->Save();
    }
}

void SoundMusicMenu::UserSoundVolumeSet(float vol) {
    userSetVolumeSound = vol;
    if (SoundManager::instance) SoundManager::instance->soundSetting = vol;
    LabelStep(soundLabelText.get(), vol);
    if (DataManager::data) {
        DataManager::data->soundSetting = vol;
        DataManager::data->Save();
    }
}

// The range test is written negated so that NaN fails it too and never reaches the int cast. For
// example, 0.6 shows as mute and 3.9 as "3".
void SoundMusicMenu::LabelStep(Label* label, float step) {
    // Truncation towards zero, so anything in (-1, 8) has a whole part of 0..7.
    if (!label || !(step > -1 && step < 8)) return;
    int whole = static_cast<int>(step);
    if (whole == 0)
        label->SetKey("Mute");
    else
        label->SetText(std::to_string(whole));
}

}  // namespace gb

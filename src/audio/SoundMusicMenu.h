#pragma once
// The two volume sliders, music and sound, in seven steps plus mute: each change takes effect
// at once and is saved in the player record.

#include "platform/core/Core.h"

namespace gb {

class Label;
class Slider;

class SoundMusicMenu : public Behaviour {
public:
    float userSetVolumeMusic = 0;
    Ref<Slider> musicSlider;  ///< expects values 0..7
    Ref<Label> musicLabelText;
    float userSetVolumeSound = 0;
    Ref<Slider> soundSlider;  ///< expects values 0..7
    Ref<Label> soundLabelText;

    GB_INSPECT(SoundMusicMenu, userSetVolumeMusic, musicSlider, musicLabelText, userSetVolumeSound,
               soundSlider, soundLabelText)

    /// Shows the stored steps on the sliders (without running their handlers) and labels them.
    void Start() override;
    /// The music slider's change handler: sets the music step now and saves it.
    void UserMusicVolumeSet(float vol);
    /// The sound slider's change handler: sets the effects step now and saves it.
    void UserSoundVolumeSet(float vol);

    /// Labels a step by its whole part: 0 the lookup of "Mute", 1..7 the digit; any other value
    /// leaves the label as it is.
    static void LabelStep(Label* label, float step);
};

}  // namespace gb

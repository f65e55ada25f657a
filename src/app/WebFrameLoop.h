#pragma once
// The web build's frame loop: the browser's animation frames drive the window's frames; a
// hidden tab counts as focus loss and stops the loop until it shows again. The audio device
// and the sound pieces wait until the first scene shows.

#include <memory>

#include "app/WindowFrame.h"

namespace gb {

class SdlMixerAudio;

/// Hands the window to the browser's animation frames, and opens `audio` (the game's device,
/// left closed) once the first scene shows. Returns at once; the frames go on after main.
void RunInBrowser(std::unique_ptr<WindowFrame> frame, SdlMixerAudio* audio);

}  // namespace gb

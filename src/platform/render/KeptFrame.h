#pragma once
// The frames of a window, drawn through a FrameRecorder. A frame where only part of the screen
// changed (a turning emblem, a window opening) is redrawn just there, into a screen-sized
// texture that keeps the frame shown, which is then copied to the screen whole (a browser's
// canvas keeps nothing from one frame to the next). A frame that changed over most of the
// screen is drawn straight to the screen, as is everything when target textures are missing.

#include <functional>
#include <vector>

#include "platform/render/FrameRecorder.h"
#include "platform/render/SdlPainter.h"

struct SDL_Texture;

namespace gb {

class KeptFrame {
public:
    /// What a frame cost.
    enum class Drawn { Nothing, Whole, Damage };
    /// Above this share of the screen a frame is drawn whole.
    static constexpr float kMostOfTheScreen = 0.35f;
    /// Frames of small change in a row, after one drawn whole, before the texture is filled.
    static constexpr int kSmallBeforeKept = 2;

    /// Draws through `painter`, which must outlive this.
    explicit KeptFrame(SdlPainter& painter);
    ~KeptFrame();
    KeptFrame(const KeptFrame&) = delete;
    KeptFrame& operator=(const KeptFrame&) = delete;

    /// Draws a frame through `draw` onto the painter's window target, unpresented; Nothing when
    /// it would show what is shown.
    Drawn Draw(const std::function<void(Painter&)>& draw);
    /// The next frame is drawn whole (after the window was uncovered or resized, or the
    /// renderer lost its textures' contents).
    void Invalidate(bool texturesLost = false);
    /// The rectangles the last Damage frame was redrawn in.
    const std::vector<Rect>& Damaged() const { return damage_; }

private:
    // Makes the textures for a screen of this size, unless they are there; false if it cannot.
    bool Keep(int width, int height);
    void Drop();
    // Redraws the damage through the scratch texture, each rectangle then copied to the kept.
    void RedrawThroughScratch();

    SdlPainter& painter_;
    FrameRecorder recorder_;
    std::vector<Rect> damage_;
    SDL_Texture* kept_ = nullptr;
    // The software renderer's stretched copies sample differently when cut by a clip, so there
    // what touches a rectangle is drawn whole here and only the rectangle copied to kept_.
    SDL_Texture* scratch_ = nullptr;
    int keptW_ = 0, keptH_ = 0;
    bool current_ = false;  // the texture holds the frame shown
    int small_ = 0;         // frames of small change since the last drawn whole
    bool software_ = false;  // SDL's software renderer
    bool failed_ = false;    // no target texture could be made: drawn whole from then on
};

}  // namespace gb

#pragma once
// Plays named animation states on the interface element of its object: SlideIn/SlideOut (from
// and to `slideOffset` away from the element's resting position), ScaleIn/ScaleOut, FadeIn/
// FadeOut and a looping Pulse. One state plays at a time; starting one returns the other
// channels to rest at once, and a state that interrupts its own channel starts from where that
// channel is. Runs on unscaled time by default, so menus animate while the game is paused.
// Hiding the object stops the animation and returns the element to rest.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Inspect.h"
#include "platform/core/Math.h"

namespace gb {

class UIElement;

enum class Ease { Linear, InCubic, OutCubic, InOutCubic, OutBack };

class UIAnimator : public Behaviour {
public:
    struct State {
        enum class Kind { Slide, Scale, Fade, Pulse };
        std::string name;
        Kind kind = Kind::Fade;
        float duration = 0.3f;  ///< seconds; a pulse's period
        /// Channel values: Slide, the share of slideOffset (0 at rest); Scale, a multiple of
        /// the resting scale; Fade, a multiple of the resting alpha. Pulse ignores them.
        float from = 0, to = 1;
        Ease ease = Ease::OutCubic;
        bool out = false;  ///< an exit: with hideAfterOut the object is hidden at its end
    };

    bool useUnscaledTime = true;
    bool hideAfterOut = false;
    Vec2 slideOffset{0, -1920};  ///< canvas units from rest to the slid-out position
    float pulseAmount = 0.08f;   ///< a pulse grows the scale by this share at its peak

    UIAnimator();
    const char* TypeName() const override { return "UIAnimator"; }
    void Inspect(nlohmann::json& out) const override;

    /// Adds a state, or replaces the one of the same name.
    void SetState(State s);
    State* FindState(const std::string& name);
    /// Starts a state; an unknown name is reported and changes nothing.
    bool Play(const std::string& name);
    /// Stops and returns the element to rest.
    void Stop();
    bool IsPlaying() const { return playing_; }
    /// The state playing, else the last one played ("" before any).
    const std::string& CurrentState() const { return current_.name; }

    void Update() override;
    void OnDisable() override;

private:
    float& Channel(State::Kind k);
    void Apply();
    void ToRest();

    std::vector<State> states_;
    State current_;
    float start_ = 0;  // the channel's value when the state began
    float time_ = 0;
    bool playing_ = false;
    bool atOut_ = false;  // resting at the end pose of an out state
    bool haveRest_ = false;
    Vec2 restPosition_, restScale_{1, 1};
    float restAlpha_ = 1;
    float slide_ = 0, scale_ = 1, fade_ = 1;
};

}  // namespace gb

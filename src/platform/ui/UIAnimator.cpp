/*
 * Animates an element by keeping its resting pose apart from three channels, slide, scale and
 * fade, which Apply combines with that pose. Play captures the pose when nothing is animating and
 * picks the starting value, Update moves the current channel along its easing curve, and Stop,
 * OnDisable or a hiding exit put the channels back through ToRest.
 */
#include "platform/ui/UIAnimator.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/UIElement.h"

namespace gb {

namespace {

// Maps progress 0..1 to a share that starts at 0 and ends at 1. OutBack passes its goal on the
// way, peaking at about 1.1 near t = 0.58.
float Eased(Ease e, float t) {
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

}  // namespace

UIAnimator::UIAnimator() {
    using K = State::Kind;
    // The numbers in a row are duration, from and to. SlideIn runs 1 to 0 because slide measures
    // distance from rest.
    states_ = {
        {"SlideIn", K::Slide, 0.35f, 1, 0, Ease::OutCubic, false},
        {"SlideOut", K::Slide, 0.3f, 0, 1, Ease::InCubic, true},
        {"ScaleIn", K::Scale, 0.3f, 0, 1, Ease::OutBack, false},
        {"ScaleOut", K::Scale, 0.25f, 1, 0, Ease::InCubic, true},
        {"FadeIn", K::Fade, 0.25f, 0, 1, Ease::Linear, false},
        {"FadeOut", K::Fade, 0.25f, 1, 0, Ease::Linear, true},
        {"Pulse", K::Pulse, 1.0f, 0, 0, Ease::Linear, false},
    };
}

void UIAnimator::Inspect(nlohmann::json& out) const {
    out["state"] = current_.name;
    out["playing"] = playing_;
}

void UIAnimator::SetState(State s) {
    // A state already playing is unaffected, since Play works on a copy in current_.
    if (State* old = FindState(s.name)) {
        *old = std::move(s);
        return;
    }
    states_.push_back(std::move(s));
}

// The pointer goes into the vector, so adding a state through SetState can invalidate it.
UIAnimator::State* UIAnimator::FindState(const std::string& name) {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

float& UIAnimator::Channel(State::Kind k) {
    switch (k) {
        case State::Kind::Slide:
            return slide_;
        case State::Kind::Fade:
            return fade_;
        default:
            return scale_;
    }
}

void UIAnimator::Apply() {
    // Before the first Play no resting pose is known, and applying the defaults would move the
    // element.
    if (!haveRest_) return;
    if (auto* e = object()->Get<UIElement>()) {
        e->anchoredPosition = restPosition_ + slideOffset * slide_;
        e->alpha = restAlpha_ * fade_;
    }
    object()->localScale = restScale_ * scale_;
}

void UIAnimator::ToRest() {
    slide_ = 0;
    scale_ = fade_ = 1;
    Apply();
    atOut_ = false;
}

bool UIAnimator::Play(const std::string& name) {
    State* s = FindState(name);
    if (!s) {
        std::fprintf(stderr, "gyrebound: %s has no animation state \"%s\"\n",
                     object()->name.c_str(), name.c_str());
        return false;
    }
    // The pose is read only at rest: in mid-animation the fields hold animated values, and taking
    // those as the new rest would make the element drift.
    if (!playing_ && !atOut_) {
        // At rest: take the pose the scene left the element in as its resting pose.
        auto* e = object()->Get<UIElement>();
        restPosition_ = e ? e->anchoredPosition : Vec2{};
        restAlpha_ = e ? e->alpha : 1;
        restScale_ = object()->localScale;
        haveRest_ = true;
        slide_ = 0;
        scale_ = fade_ = 1;
    }
    bool sameChannel =
        (playing_ || atOut_) && current_.kind == s->kind && s->kind != State::Kind::Pulse;
    // Read before the channels are reset below. A SlideOut broken off at 0.4 by SlideIn thus
    // continues from 0.4 instead of jumping to 1.
    float from = sameChannel ? Channel(s->kind) : s->from;
    // Other channels go back to rest; this one starts where it is or at the state's start.
    slide_ = 0;
    scale_ = fade_ = 1;
    current_ = *s;
    if (current_.kind != State::Kind::Pulse) Channel(current_.kind) = from;
    start_ = from;
    time_ = 0;
    playing_ = true;
    atOut_ = false;
    // Applied at once, so the starting pose shows without waiting for the next Update.
    Apply();
    return true;
}

void UIAnimator::Stop() {
    playing_ = false;
    ToRest();
}

void UIAnimator::Update() {
    if (!playing_) return;
    time_ += useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    // Keeps a pulse without a positive duration from dividing by zero; it runs at one second.
    float period = current_.duration > 0 ? current_.duration : 1;
    if (current_.kind == State::Kind::Pulse) {
        float phase = std::fmod(time_, period) / period;
        // The cosine makes the scale leave and return to 1 smoothly: with pulseAmount 0.08 it
        // peaks at 1.08 half way through. A pulse has no end of its own.
        scale_ = 1 + pulseAmount * (0.5f - 0.5f * std::cos(2 * kPi * phase));
        Apply();
        return;
    }
    float t = current_.duration > 0 ? std::min(1.0f, time_ / current_.duration) : 1;
    Channel(current_.kind) = Lerp(start_, current_.to, Eased(current_.ease, t));
    Apply();
    if (t < 1) return;
    playing_ = false;
    atOut_ = current_.out;
    if (current_.out && hideAfterOut) {
        // Back to rest before hiding, so the element has its normal pose when shown again. This
        // also clears atOut_, leaving OnDisable nothing to undo.
        ToRest();
        object()->SetActive(false);
    }
}

void UIAnimator::OnDisable() {
    // When idle, the element is left alone, as its pose may have been changed since the last
    // capture.
    if (playing_ || atOut_) {
        playing_ = false;
        ToRest();
    }
}

}  // namespace gb

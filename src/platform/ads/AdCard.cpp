/*
 * Simulates and draws a timed advert card. Advance is the one place where time passes: it moves
 * the countdown, the paddles and the ball, while drawing and hit tests only read that state. The
 * artwork is drawn in reference units through a fitted transform, but the control slot is computed
 * in window pixels, so Draw switches between the two spaces. Drawing and tapping share ControlRect
 * and ActiveControl, which keeps what is shown and what can be tapped in step.
 */
#include "platform/ads/AdCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/l10n/Localization.h"
#include "platform/render/Painter.h"
#include "platform/ui/Theme.h"

namespace gb {

namespace {

constexpr float kRefWidth = 1080, kRefHeight = 1920;
constexpr Rect kPanelRect{60, 120, 960, 1680};
constexpr Rect kControlRect{320, 1560, 440, 150};
constexpr Vec2 kRingCentre{540, 800};
constexpr float kRingRadius = 330;
constexpr float kBallRadius = 30;
// Adding kBallRadius, the ball's edge reaches 280, just inside the paddles' arc at radius 290.
constexpr float kBallRoom = 250;    // how far the ball's centre may stray from the ring's
constexpr float kPaddleSpeed = 75;  // degrees per second
constexpr Vec2 kCountdownCentre{900, 230};

struct Fit {
    float scale = 1;
    Vec2 offset;
};

// Scales evenly by the tighter side and centres the rest: 1080 x 2400 gives scale 1 and offset (0,
// 240), 1920 x 1080 gives 0.5625 and (656.25, 0). A zero, negative or NaN size yields scale 1
// without offset, which avoids a useless transform.
Fit FitFor(Vec2 screen) {
    Fit f;
    if (!(screen.x > 0) || !(screen.y > 0)) return f;
    f.scale = std::min(screen.x / kRefWidth, screen.y / kRefHeight);
    f.offset = {(screen.x - kRefWidth * f.scale) / 2, (screen.y - kRefHeight * f.scale) / 2};
    return f;
}

// The control slot in window pixels. On a landscape window the fitted card leaves room at its
// right; the control stands there at the size the interface has on that screen (its width in
// units is the screen's height, as the canvas lays it out), so it stays a finger wide.
Rect ControlPixels(Vec2 screen) {
    Fit f = FitFor(screen);
    Rect fitted{f.offset.x + kControlRect.x * f.scale, f.offset.y + kControlRect.y * f.scale,
                kControlRect.w * f.scale, kControlRect.h * f.scale};
    if (!(screen.x > screen.y)) return fitted;
    float s = std::min(screen.x / (kRefWidth * 4 / 3), screen.y / kRefWidth);
    float room = f.offset.x;
    // When the strip beside the card is the limit, 20 * s stays free on either side. On 1920 x
    // 1080, s is 1 and room 656.25, so the control keeps its full 440 x 150.
    float w = std::min(kControlRect.w * s, room - 40 * s), h = kControlRect.h * s;
    if (w < h) return fitted;
    // Centred in the right-hand strip, with its bottom edge level with the slot's bottom on the
    // card: 210 units * 0.5625 = 118.125 pixels above the window's edge on 1920 x 1080.
    return {screen.x - room / 2 - w / 2, screen.y - (kRefHeight - kControlRect.y -
                                                      kControlRect.h) * f.scale - h, w, h};
}

}  // namespace

AdCard::AdCard(std::string placementId, bool testMode)
    : placementId_(std::move(placementId)), testMode_(testMode) {}

void AdCard::Advance(float seconds) {
    if (!(seconds > 0)) return;
    elapsed_ += seconds;
    // Wrapping at 360 keeps the angle small however long the card runs.
    paddleAngle_ = std::fmod(paddleAngle_ + kPaddleSpeed * seconds, 360.0f);
    // Small sub-steps keep the bounce off the ring's wall crisp at any frame rate.
    int steps = std::max(1, static_cast<int>(std::ceil(seconds / 0.005f)));
    // A 0.016 s frame becomes 4 steps of 0.004 s; no step exceeds about 5 ms, in which the ball
    // covers roughly 3 units.
    float dt = seconds / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        ball_ += velocity_ * dt;
        float d = ball_.Length();
        if (d > kBallRoom) {
            Vec2 n = ball_ / d;
            float out = Vec2::Dot(velocity_, n);
            // Taking away twice the outward part mirrors the velocity and keeps its speed: with n
            // = (1, 0), (380, 520) becomes (-380, 520). A ball already heading inwards is left
            // alone, as mirroring would send it out again.
            if (out > 0) velocity_ -= n * (2 * out);
            ball_ = n * kBallRoom;
        }
    }
}

int AdCard::SecondsLeft() const {
    // The small tolerance absorbs rounding in the summed time: at 1.99999 s this gives 3, where a
    // plain ceil would give 4.
    return std::max(0, static_cast<int>(std::ceil(kDuration - elapsed_ - 1e-4f)));
}

AdCard::Control AdCard::ActiveControl() const {
    // Close has to be tested first, since a time past kDuration is also past kSkipAfter.
    if (CountdownEnded()) return Control::Close;
    if (elapsed_ >= kSkipAfter) return Control::Skip;
    return Control::None;
}

Rect AdCard::ControlRect(Vec2 screen) {
    return ControlPixels(screen);
}

AdCard::Control AdCard::ControlAt(Vec2 pixel, Vec2 screen) const {
    return ControlRect(screen).Contains(pixel) ? ActiveControl() : Control::None;
}

void AdCard::Draw(Painter& p) const {
    Transform2D saved = p.GetTransform();
    p.SetTransform(Transform2D::Identity());
    p.SetClip(Rect{});
    p.SetBlend(BlendMode::Alpha);
    // Covers the whole window, also the spare room beside the fitted reference area.
    p.RoundedRect(Rect{0, 0, static_cast<float>(p.Width()), static_cast<float>(p.Height())}, 0,
                  Theme::kBackground.WithAlpha(0.97f));

    Fit f = FitFor({static_cast<float>(p.Width()), static_cast<float>(p.Height())});
    p.SetTransform(Transform2D{f.scale, 0, 0, f.scale, f.offset.x, f.offset.y});
    p.RoundedRect(kPanelRect, Theme::kRadiusPanel, Theme::kPanel);
    Theme::StrokeRoundedRect(p, kPanelRect, Theme::kRadiusPanel, Theme::kBorderWidth,
                             Theme::kPanelBorder);

    TextStyle caption{Theme::kFontSmall, TextAlign::Left, false};
    p.Text(Localize("Sponsored video"), {130, 190}, caption, Theme::kTextDim);
    if (testMode_)
        p.Text(Localize("Test advert"), {130, 250}, TextStyle{Theme::kFontCaption}, Theme::kWarn);

    DrawCountdown(p);
    DrawHouseAd(p);
    // ControlRect works in window pixels, so the card's transform must be off before the control
    // is drawn.
    p.SetTransform(Transform2D::Identity());
    DrawControl(p);
    p.SetTransform(saved);
}

void AdCard::DrawHouseAd(Painter& p) const {
    p.SetBlend(BlendMode::Additive);
    p.Annulus(kRingCentre, kRingRadius - 26, kRingRadius + 26, Theme::kAccent.WithAlpha(0.12f));
    p.SetBlend(BlendMode::Alpha);
    p.Annulus(kRingCentre, kRingRadius - 9, kRingRadius + 9, Theme::kAccent);
    for (float side : {0.0f, 180.0f}) {
        float a = paddleAngle_ + side;
        p.Arc(kRingCentre, 290, 22, a - 22, a + 22, Theme::kAccentAlt);
    }
    // A short fading trail behind the ball shows its motion in a still screenshot too.
    Vec2 dir = velocity_.Normalized();
    // Drawn from the farthest dot to the nearest so that nearer ones lie on top: i = 3 is 78 units
    // back with radius 13.8, i = 1 is 26 back with radius 24.6.
    for (int i = 3; i >= 1; --i) {
        float t = static_cast<float>(i);
        p.FillCircle(kRingCentre + ball_ - dir * (t * 26), kBallRadius * (1 - 0.18f * t),
                     Theme::kAccent.WithAlpha(0.5f - 0.12f * t));
    }
    p.FillCircle(kRingCentre + ball_, kBallRadius, Theme::kText);

    p.Text("Gyrebound", {540, 1220}, TextStyle{Theme::kFontTitle, TextAlign::Center, true},
           Theme::kText);
    p.Text(Localize("Bounce. Break. Repeat."), {540, 1370},
           TextStyle{Theme::kFontBody, TextAlign::Center}, Theme::kTextDim);
}

void AdCard::DrawCountdown(Painter& p) const {
    float left = std::clamp(1 - elapsed_ / kDuration, 0.0f, 1.0f);
    p.Annulus(kCountdownCentre, 54, 66, Theme::kTrack);
    // The arc's end stays at 270 degrees while its start moves towards it: after 2.5 s it spans 90
    // to 270.
    if (left > 0) p.Arc(kCountdownCentre, 60, 12, 270 - 360 * left, 270, Theme::kAccent);
    if (CountdownEnded()) return;
    TextStyle digits{Theme::kFontBody, TextAlign::Center, true};
    p.Text(std::to_string(SecondsLeft()), {kCountdownCentre.x, kCountdownCentre.y - 32}, digits,
           Theme::kText);
}

void AdCard::DrawControl(Painter& p) const {
    Control c = ActiveControl();
    Color fill = c == Control::Close  ? Theme::kGood.WithAlpha(0.85f)
                 : c == Control::Skip ? Theme::kButton
                                      : Theme::kButtonDisabled;
    const Rect r = ControlRect({static_cast<float>(p.Width()), static_cast<float>(p.Height())});
    // With no transform active, the corner radius, font size and text offset must be scaled by
    // hand to match the box.
    const float k = r.h / kControlRect.h;  // pixels per card unit of the control
    p.RoundedRect(r, Theme::kRadiusButton * k, fill);
    std::string label;
    if (c == Control::Close) {
        label = Localize("Close");
    } else if (c == Control::Skip) {
        label = Localize("Skip");
    } else {
        int wait = static_cast<int>(std::ceil(kSkipAfter - elapsed_ - 1e-4f));
        // At least 1 is shown while the control is still disabled, because the tolerance above can
        // bring wait down to 0 just before kSkipAfter.
        label = Localize("Skip in") + " " + std::to_string(std::max(1, wait));
    }
    TextStyle style{Theme::kFontBody * k, TextAlign::Center, true};
    Color ink = c == Control::None    ? Theme::kTextDim
                : c == Control::Close ? Theme::kBackground
                                      : Theme::kText;
    p.Text(label, {r.x + r.w / 2, r.y + 44 * k}, style, ink);
}

}  // namespace gb

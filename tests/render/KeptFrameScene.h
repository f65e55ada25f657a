#pragma once
// A title-like screen drawn frame by frame, for the checks that frames redrawn only where they
// changed look as frames drawn whole.

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/Painter.h"

namespace gb {
namespace kept_frame_scene {

constexpr int kW = 360, kH = 640;

// What a title-like screen shows at frame `n`: a backdrop, halos all over it, a turning emblem
// (a kept picture and shapes under a turning transform), a text that moves for a while, and
// from frame 12 to 26 a window that grows open over it all, with a clipped list inside.
inline void Scene(Painter& p, int n) {
    p.SetTransform(Transform2D::Identity());
    p.SetClip({});
    p.SetBlend(BlendMode::Alpha);
    p.Clear(Color(0.04f, 0.05f, 0.12f));
    p.BackdropPicture(1, {0, 0, kW, 200}, Color(1, 1, 1), [](Painter& q, Color tint) {
        q.RoundedRect({0, 0, kW, 200}, 0, Color(0.1f * tint.r, 0.1f, 0.3f, 1));
        q.FillCircle({kW / 2.0f, 100}, 90, Color(0.2f, 0.1f * tint.g, 0.4f, 0.5f));
    });
    auto halo = [](Painter& q, Color tint) {
        q.FillCircle({0, 0}, 22, Color(0.3f * tint.r, 0.2f * tint.g, 0.6f * tint.b, tint.a));
        q.Annulus({0, 0}, 14, 18, Color(0.2f * tint.r, 0.5f * tint.g, 0.3f * tint.b, tint.a));
    };
    for (int i = 0; i < 24; ++i) {
        p.SetTransform(Transform2D::Translate(20.0f + (i % 6) * 64.0f, 40.0f + (i / 6) * 150.0f));
        p.AdditivePicture(100, {-24, -24, 48, 48}, Color(1, 1, 1, 0.7f), halo, true);
        p.Arc({0, 0}, 30, 5, 10.0f * i, 10.0f * i + 200, Color(1, 0.6f, 0.2f, 0.8f));
    }
    // The emblem: the same shapes each frame, under a transform that turns.
    p.SetTransform(Transform2D::Rotate(7.5f * n).Then(Transform2D::Translate(kW / 2.0f, 300)));
    p.Picture(200, {-60, -60, 120, 120}, Color(1, 1, 1), [](Painter& q, Color tint) {
        Vec2 star[10];
        for (int k = 0; k < 10; ++k) {
            float r = k % 2 ? 22.0f : 55.0f, a = k * 0.6283185f;
            star[k] = {r * std::cos(a), r * std::sin(a)};
        }
        q.SetBlend(BlendMode::Additive);
        q.FillCircle({0, 0}, 58, Color(0.3f * tint.r, 0.1f, 0.2f, 0.5f));
        q.SetBlend(BlendMode::Alpha);
        q.ConvexPolygon(star, 10, Color(tint.r, 0.8f * tint.g, 0.2f, 0.9f));
    });
    p.SetBlend(BlendMode::Additive);
    p.Arc({0, 0}, 70, 8, 0, 120, Color(0.3f, 0.9f, 0.5f, 0.7f));
    p.SetBlend(BlendMode::Alpha);
    p.Line({-80, 0}, {80, 0}, 3, Color(1, 1, 1, 0.8f));
    p.SetTransform(Transform2D::Identity());
    p.Text("GYREBOUND", {kW / 2.0f, 420}, {40, TextAlign::Center, true}, Color(1, 1, 1));
    const float x = n < 10 ? 30.0f + 9.3f * n : 123;
    p.Text("Tap to play", {x, 480}, {26, TextAlign::Left}, Color(0.9f, 0.8f, 0.3f));
    // A spark that hops further than its size each frame: its old place must be redrawn too.
    p.FillCircle({20.0f + 47.0f * (n % 7), 560}, 6, Color(1, 0.9f, 0.5f));
    if (n < 12 || n >= 27) return;
    const float open = std::min(1.0f, (n - 11) / 5.0f);
    p.SetTransform(Transform2D::ScaleBy(open, open).Then(Transform2D::Translate(kW / 2.0f, 330)));
    p.RoundedRect({-150, -200, 300, 400}, 24, Color(0.1f, 0.12f, 0.2f, 0.92f));
    p.Text("Settings", {0, -180}, {30, TextAlign::Center}, Color(1, 1, 1));
    Vec2 corner = p.GetTransform().Apply({-130, -120}), far = p.GetTransform().Apply({130, 150});
    p.SetClip({corner.x, corner.y, far.x - corner.x, far.y - corner.y});
    for (int row = 0; row < 8; ++row) {
        float y = -130 + row * 44.0f - (n > 18 ? 3.0f * (n - 18) : 0);
        p.RoundedRect({-130, y, 260, 38}, 10, Color(0.3f, 0.35f, 0.6f, 0.8f));
        p.Text("Row " + std::to_string(row), {-120, y + 6}, {22}, Color(1, 1, 1));
    }
    p.SetClip({});
    p.Picture(300, {100, -200, 50, 50}, Color(1, 1, 1), [](Painter& q, Color tint) {
        q.FillCircle({125, -175}, 20, Color(0.8f * tint.r, 0.2f, 0.2f, 1));
        q.Line({115, -185}, {135, -165}, 4, Color(1, 1, 1, 1));
    });
}

}  // namespace kept_frame_scene
}  // namespace gb

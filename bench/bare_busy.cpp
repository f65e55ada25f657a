/*
 * Builds a whole frame as coloured triangles on the CPU and hands them to SDL in two batches. The
 * text is rendered once into textures when the object is made. Draw then refills both batches from
 * the time alone: glowing shapes go into the additive one, ball bodies and HUD shapes into the
 * alpha one. The additive batch is submitted first, then the alpha one, then the text, so each
 * layer covers the one before. The helpers only append, and index from the batch's current size,
 * so many shapes share one submission.
 */
#include "bare_busy.h"

#include <SDL_ttf.h>

#include <cmath>
#include <string>

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kCx = 540, kCy = 960;

// Each cast keeps the low eight bits, so 0x4050ff gives 0x40, 0x50 and 0xff. An `a` of 0.5 becomes
// alpha 127.
SDL_Color Rgb(unsigned rgb, float a = 1) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
            static_cast<Uint8>(a * 255)};
}

// The step is the angle whose chord strays half a pixel from the arc. A full turn at radius 100
// has a step of about 0.2 and gets 32 segments; a bumper's 0.18 at radius 364 gets 2, the minimum.
// Tiny radii take a quarter turn instead, because below 0.25 the argument of acos would leave its
// range.
int Segments(float radius, float sweep) {
    // Half a pixel from the true curve, at least 8 per turn.
    float step = radius > 0.5f ? 2 * std::acos(1 - 0.5f / radius) : kPi / 2;
    int n = static_cast<int>(std::ceil(sweep / step));
    return std::max(n, std::max(2, static_cast<int>(8 * sweep / (2 * kPi))));
}

// A band between two radii over an angle, colour `in` at the inner edge and `out` at the outer:
// a filled ring, an arc stroke or a soft halo (a colour fading to nothing).
void Band(std::vector<SDL_Vertex>& v, std::vector<int>& idx, float cx, float cy, float r0,
          float r1, float a0, float sweep, SDL_Color in, SDL_Color out) {
    // The outer edge needs the finer division, and both edges share it so that their vertices pair
    // up.
    int n = Segments(r1, sweep);
    int first = static_cast<int>(v.size());
    // One pair more than there are segments: on a full turn the last pair lies on the first, so
    // the indices need no wrap.
    for (int k = 0; k <= n; ++k) {
        float a = a0 + sweep * static_cast<float>(k) / static_cast<float>(n);
        float c = std::cos(a), s = std::sin(a);
        v.push_back({{cx + c * r0, cy + s * r0}, in, {0, 0}});
        v.push_back({{cx + c * r1, cy + s * r1}, out, {0, 0}});
    }
    for (int k = 0; k < n; ++k) {
        int i = first + 2 * k;
        // Even offsets are inner vertices and odd ones outer. With `first` 10 and k = 1, i is 12
        // and the quad is 12, 13, 15 and 12, 15, 14.
        idx.insert(idx.end(), {i, i + 1, i + 3, i, i + 3, i + 2});
    }
}

void Disc(std::vector<SDL_Vertex>& v, std::vector<int>& idx, float cx, float cy, float r,
          SDL_Color c) {
    int n = Segments(r, 2 * kPi);
    int hub = static_cast<int>(v.size());
    v.push_back({{cx, cy}, c, {0, 0}});
    for (int k = 0; k < n; ++k) {
        float a = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
        v.push_back({{cx + std::cos(a) * r, cy + std::sin(a) * r}, c, {0, 0}});
        // The modulo closes the fan: with 8 segments the last triangle joins rim vertex 8 back to
        // rim vertex 1.
        idx.insert(idx.end(), {hub, hub + 1 + k, hub + 1 + (k + 1) % n});
    }
}

// Keeps the colour and drops only the alpha, so a gradient towards it fades without shifting to
// another hue.
SDL_Color Faded(SDL_Color c) {
    return {c.r, c.g, c.b, 0};
}

}  // namespace

BareBusy::BareBusy(SDL_Renderer* renderer) : renderer_(renderer) {
    TTF_Font* font = TTF_OpenFont(GB_FONT_PATH, 56);
    // Without the font labels_ stays empty, and Draw still draws all the shapes.
    if (!font) return;
    const char* texts[] = {"Score: 113750", "High Score: 0", "Full", "50", "8000", "1000"};
    const SDL_Point at[] = {{40, 120}, {700, 130}, {430, 20}, {880, 20}, {500, 780}, {400, 590}};
    for (int i = 0; i < 6; ++i) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, texts[i], SDL_Color{240, 240, 250, 255});
        labels_.push_back({SDL_CreateTextureFromSurface(renderer, s), {at[i].x, at[i].y, s->w, s->h}});
        SDL_FreeSurface(s);
    }
    TTF_CloseFont(font);
}

// The textures belong to the renderer, so this object must be destroyed before it.
BareBusy::~BareBusy() {
    for (Label& l : labels_) SDL_DestroyTexture(l.texture);
}

void BareBusy::Draw(float t) {
    additive_.clear(), alpha_.clear(), additiveIdx_.clear(), alphaIdx_.clear();
    auto& av = additive_;
    auto& ai = additiveIdx_;
    SDL_SetRenderDrawColor(renderer_, 7, 10, 20, 255);
    SDL_RenderClear(renderer_);
    // The arena: a line with a halo on both sides.
    SDL_Color blue = Rgb(0x4050ff);
    Band(av, ai, kCx, kCy, 372, 380, 0, 2 * kPi, Faded(blue), Rgb(0x4050ff, 0.5f));
    Band(av, ai, kCx, kCy, 380, 384, 0, 2 * kPi, blue, blue);
    Band(av, ai, kCx, kCy, 384, 400, 0, 2 * kPi, Rgb(0x4050ff, 0.5f), Faded(blue));
    // Bumpers: 24 arc strokes with halos just inside the arena.
    SDL_Color green = Rgb(0x40e080);
    for (int b = 0; b < 24; ++b) {
        // Bumpers start 0.262 radians apart and are 0.18 long, which leaves a gap of about 0.08.
        float a = 2 * kPi * static_cast<float>(b) / 24;
        Band(av, ai, kCx, kCy, 350, 356, a, 0.18f, Faded(green), Rgb(0x40e080, 0.45f));
        Band(av, ai, kCx, kCy, 356, 364, a, 0.18f, green, green);
        Band(av, ai, kCx, kCy, 364, 370, a, 0.18f, Rgb(0x40e080, 0.45f), Faded(green));
    }
    // 52 rings in four bands turning at their own speeds: a body of two layers and a halo.
    const int perBand[] = {7, 12, 15, 18};
    const float bandRadius[] = {100, 170, 240, 305}, bandSpin[] = {0.5f, -0.35f, 0.25f, -0.2f};
    SDL_Color cyan = Rgb(0x30d0ff);
    for (int band = 0; band < 4; ++band)
        for (int r = 0; r < perBand[band]; ++r) {
            // The rings of a band are spread evenly over the turn; the sign of the spin makes
            // neighbouring bands turn opposite ways.
            float a = bandSpin[band] * t + 2 * kPi * static_cast<float>(r) / perBand[band];
            float x = kCx + std::cos(a) * bandRadius[band], y = kCy + std::sin(a) * bandRadius[band];
            Band(av, ai, x, y, 8, 15, 0, 2 * kPi, Faded(cyan), Rgb(0x30d0ff, 0.4f));
            Band(av, ai, x, y, 15, 24, 0, 2 * kPi, cyan, cyan);
            Band(av, ai, x, y, 24, 36, 0, 2 * kPi, Rgb(0x30d0ff, 0.4f), Faded(cyan));
        }
    // Two paddles with halos.
    SDL_Color pink = Rgb(0xff40c0);
    for (int side = 0; side < 2; ++side) {
        // The paddles sit half a turn apart. Taking off 0.3, half the sweep, centres each on its
        // angle.
        float a = 0.6f * t + kPi * static_cast<float>(side) - 0.3f;
        Band(av, ai, kCx, kCy, 318, 324, a, 0.6f, Faded(pink), Rgb(0xff40c0, 0.5f));
        Band(av, ai, kCx, kCy, 324, 334, a, 0.6f, pink, pink);
        Band(av, ai, kCx, kCy, 334, 342, a, 0.6f, Rgb(0xff40c0, 0.5f), Faded(pink));
    }
    // 16 balls with a halo and a fading trail.
    for (int b = 0; b < 16; ++b) {
        float a = 0.39f * static_cast<float>(b) + t;
        float x = kCx + std::cos(a) * 260, y = kCy + std::sin(a * 1.3f) * 260;
        float dx = -std::sin(a), dy = std::cos(a);
        // Trail discs shrink and dim with distance: k = 1 is 6 pixels back with radius 8.4 and
        // alpha 0.37, k = 12 is 72 back with radius 2.25 and alpha 0.03.
        for (int k = 12; k >= 1; --k)
            Disc(av, ai, x - dx * 6.0f * k, y - dy * 6.0f * k, 9.0f * (1 - k / 16.0f),
                 Rgb(0xffd060, 0.4f * (1 - k / 13.0f)));
        SDL_Color white = Rgb(0xffffff);
        Band(av, ai, x, y, 10, 20, 0, 2 * kPi, Rgb(0xffffff, 0.5f), Faded(white));
        // The body goes into the alpha batch, so it covers the glow instead of adding to it.
        Disc(alpha_, alphaIdx_, x, y, 10, white);
    }
    // The HUD: two bars, three hearts, the pause button.
    auto bar = [&](float x, float y, float w, float h, SDL_Color c) {
        int i = static_cast<int>(alpha_.size());
        alpha_.push_back({{x, y}, c, {0, 0}});
        alpha_.push_back({{x + w, y}, c, {0, 0}});
        alpha_.push_back({{x + w, y + h}, c, {0, 0}});
        alpha_.push_back({{x, y + h}, c, {0, 0}});
        alphaIdx_.insert(alphaIdx_.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    };
    bar(0, 0, 1080, 90, Rgb(0x141a2c));
    bar(0, 95, 1080, 115, Rgb(0x141a2c));
    bar(920, 230, 140, 135, Rgb(0x1a3050));
    for (int h = 0; h < 3; ++h) Disc(alpha_, alphaIdx_, 70.0f + 85 * h, 45, 30, Rgb(0xff5070));
    // Geometry without a texture takes the renderer's draw blend mode, so the mode has to be set
    // before each submission.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
    SDL_RenderGeometry(renderer_, nullptr, av.data(), static_cast<int>(av.size()), ai.data(),
                       static_cast<int>(ai.size()));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, alpha_.data(), static_cast<int>(alpha_.size()),
                       alphaIdx_.data(), static_cast<int>(alphaIdx_.size()));
    for (const Label& l : labels_) SDL_RenderCopy(renderer_, l.texture, nullptr, &l.at);
    calls = 2 + static_cast<int>(labels_.size());
    triangles = static_cast<int>(ai.size() + alphaIdx_.size()) / 3;
}

// Pictures laid over the scene, in the OpenGL renderer: they need a display (ctest runs this
// under Xvfb) and skip without one; the software renderer draws them directly.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "GlWindow.h"
#include "platform/render/SdlPainter.h"

namespace gb {
namespace {

constexpr int kW = 200, kH = 100;

// Over a background with a stripe across it, a kept blended picture with an additive halo and
// overlapping translucent shapes looks as the same painted directly, and is painted once. The
// shapes have straight edges: kept pictures are painted with finer curves than direct shapes.
TEST(PictureGlTest, BlendedPicturesLookAsDrawn) {
    GlWindow gl(kW, kH);
    if (const char* missing = gl.Missing()) GTEST_SKIP() << missing;
    SDL_Renderer* renderer = gl.renderer;
    {
        SdlPainter painter(renderer);
        int painted = 0;
        auto paint = [&](Painter& p, Color tint) {
            ++painted;
            p.SetBlend(BlendMode::Additive);
            p.RoundedRect({-30, -30, 60, 60}, 0,
                          Color{0.2f * tint.r, 0.4f * tint.g, tint.b, 0.5f * tint.a});
            p.SetBlend(BlendMode::Alpha);
            const Vec2 diamond[] = {{-24, 0}, {-6, -18}, {12, 0}, {-6, 18}};
            p.ConvexPolygon(diamond, 4, Color{tint.r, 0.2f * tint.g, 0.1f * tint.b, 0.6f * tint.a});
            p.RoundedRect({-4, -12, 24, 24}, 0,
                          Color{0.1f * tint.r, tint.g, 0.3f * tint.b, tint.a});
        };
        const Color tint{1, 0.8f, 0.6f, 1};
        for (int frame = 0; frame < 2; ++frame) {
            painter.Clear(Color(0.1f, 0.1f, 0.25f));
            painter.SetTransform(Transform2D::Identity());
            painter.RoundedRect({0, 40, kW, 20}, 0, Color(0.9f, 0.9f, 0.2f, 0.7f));
            painter.SetTransform(Transform2D::Translate(50, 50));
            painter.Picture(9, {-32, -32, 64, 64}, tint, paint, false);
            painter.SetTransform(Transform2D::Translate(150, 50));
            paint(painter, tint);
            painter.SetBlend(BlendMode::Alpha);
            painter.Flush();
        }
        EXPECT_EQ(painted, 3) << "painted into the atlas once, then directly each frame";
        std::vector<std::uint32_t> px(kW * kH);
        ASSERT_EQ(
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4),
            0);
        int differ = 0, lit = 0;
        for (int y = 10; y < 90; ++y)
            for (int x = 10; x < 90; ++x) {
                std::uint32_t kept = px[y * kW + x], direct = px[y * kW + x + 100];
                lit += direct != px[y * kW + 5];
                differ += ChannelsApart(kept, direct, 3);
            }
        EXPECT_GT(lit, 2000);
        EXPECT_EQ(differ, 0);
    }
}

// One frame of a kept backdrop with additive pictures over it: standing ones (the third gone
// from frame 12 on), a moving one, an added shape, then a blended one that ends the layer.
// Without `kept`, the backdrop is drawn directly, so nothing can be kept with it.
void LayeredFrame(SdlPainter& painter, int frame, bool kept) {
    auto backdrop = [](Painter& p, Color) {
        p.RoundedRect({10, 10, 180, 80}, 0, Color(0.15f, 0.1f, 0.3f));
        p.RoundedRect({60, 20, 80, 60}, 0, Color(0.3f, 0.25f, 0.1f, 0.8f));
    };
    auto ring = [](Painter& p, Color tint) {
        p.RoundedRect({-10, -10, 20, 20}, 0, Color{0.3f * tint.r, 0.6f * tint.g, tint.b, tint.a});
        p.RoundedRect({-5, -5, 10, 10}, 0, Color{tint.r, tint.g, tint.b, 0.5f * tint.a});
    };
    painter.Clear(Color(0.05f, 0.05f, 0.1f));
    painter.SetTransform(Transform2D::Identity());
    if (kept) {
        painter.BackdropPicture(1, {10, 10, 180, 80}, Color{1, 1, 1, 1}, backdrop);
    } else {
        backdrop(painter, Color{1, 1, 1, 1});
    }
    for (int i = 0; i < 6; ++i) {
        if (i == 2 && frame >= 12) continue;
        painter.SetTransform(Transform2D::Translate(25.0f + 30.0f * i, 40));
        painter.AdditivePicture(100 + i, {-11, -11, 22, 22}, Color{1, 0.9f, 0.7f, 1}, ring, true);
    }
    painter.SetTransform(Transform2D::Translate(20.0f + 9.5f * frame, 70));
    painter.AdditivePicture(100, {-11, -11, 22, 22}, Color{0.5f, 1, 0.5f, 1}, ring, true);
    painter.SetTransform(Transform2D::Identity());
    painter.SetBlend(BlendMode::Additive);
    painter.RoundedRect({90, 30, 30, 50}, 0, Color(0.2f, 0.1f, 0.1f, 1));
    painter.SetBlend(BlendMode::Alpha);
    painter.RoundedRect({100, 35, 20, 30}, 0, Color(0.1f, 0.8f, 0.4f, 0.6f));
    painter.Flush();
}

// Additive pictures that stand still over a kept backdrop are kept with it and copied with it;
// frame by frame, as a standing one goes and others move, it looks as drawn directly.
TEST(PictureGlTest, StandingPicturesKeptWithTheBackdropLookAsDrawn) {
    GlWindow gl(kW, kH);
    if (const char* missing = gl.Missing()) GTEST_SKIP() << missing;
    SDL_Renderer* renderer = gl.renderer;
    {
        SdlPainter layered(renderer), direct(renderer);
        auto read = [&] {
            std::vector<std::uint32_t> px(kW * kH);
            EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(),
                                           kW * 4),
                      0);
            return px;
        };
        std::vector<int> triangles;
        for (int frame = 0; frame < 16; ++frame) {
            layered.ResetStats();
            direct.ResetStats();
            LayeredFrame(layered, frame, true);
            std::vector<std::uint32_t> a = read();
            LayeredFrame(direct, frame, false);
            std::vector<std::uint32_t> b = read();
            int differ = 0;
            for (std::size_t i = 0; i < a.size(); ++i) differ += ChannelsApart(a[i], b[i], 2);
            EXPECT_EQ(differ, 0) << "frame " << frame;
            triangles.push_back(layered.GetStats().triangles);
        }
        // Standing for SdlPainter::kLayerFrames frames, the six are copied with the backdrop
        // instead of drawn (two triangles each); once one goes, the other five are kept anew.
        EXPECT_EQ(triangles[6] - triangles[9], 12);
        EXPECT_EQ(triangles[13], triangles[9]);
    }
}

}  // namespace
}  // namespace gb

// Frames redrawn only where they changed, in the OpenGL renderer (under Xvfb; skipped without a
// display): clipped to the damage and copied from the kept texture, they look, pixel for pixel,
// as frames drawn whole straight to the window, through a resize as well.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../render/KeptFrameScene.h"
#include "platform/render/KeptFrame.h"

namespace gb {
namespace {

using kept_frame_scene::kH;
using kept_frame_scene::kW;
using kept_frame_scene::Scene;

struct GlWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    GlWindow() {
        window = SDL_CreateWindow("test", 0, 0, kW, kH, SDL_WINDOW_RESIZABLE);
        for (int i = 0, n = window ? SDL_GetNumRenderDrivers() : 0; i < n && !renderer; ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "opengl")
                renderer = SDL_CreateRenderer(window, i, SDL_RENDERER_ACCELERATED);
        }
    }
    ~GlWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
    std::vector<std::uint32_t> Pixels(int* w, int* h) const {
        SDL_GetRendererOutputSize(renderer, w, h);
        std::vector<std::uint32_t> px(static_cast<std::size_t>(*w) * *h);
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), *w * 4))
            px.clear();
        return px;
    }
};

TEST(KeptFrameGlTest, DamagedFramesLookAsWholeFrames) {
    GlWindow whole, kept;
    if (!whole.window || !kept.window) GTEST_SKIP() << "no display";
    if (!whole.renderer || !kept.renderer) GTEST_SKIP() << "no OpenGL renderer";
    {
        SdlPainter wholePainter(whole.renderer), keptPainter(kept.renderer);
        KeptFrame frames(keptPainter);
        int damaged = 0;
        for (int n = 0; n < 30; ++n) {
            if (n == 25) {
                // A resize: the next frame is drawn whole at the new size, and later ones kept.
                for (SDL_Window* w : {whole.window, kept.window}) SDL_SetWindowSize(w, kW + 40, kH);
                SDL_PumpEvents();
                frames.Invalidate();
            }
            Scene(wholePainter, n);
            wholePainter.Flush();
            damaged += frames.Draw([n](Painter& p) { Scene(p, n); }) == KeptFrame::Drawn::Damage;
            keptPainter.Flush();
            int ww = 0, wh = 0, kw = 0, kh = 0;
            auto want = whole.Pixels(&ww, &wh), got = kept.Pixels(&kw, &kh);
            ASSERT_EQ(ww, kw);
            if (n >= 25) {
                ASSERT_EQ(kw, kW + 40) << "resized";
            }
            ASSERT_EQ(wh, kh);
            ASSERT_EQ(want.size(), got.size());
            ASSERT_FALSE(want.empty()) << SDL_GetError();
            int differ = 0, first = -1;
            for (std::size_t i = 0; i < want.size(); ++i)
                if ((want[i] & 0xffffff) != (got[i] & 0xffffff)) {
                    if (first < 0) first = static_cast<int>(i);
                    ++differ;
                }
            ASSERT_EQ(differ, 0) << "frame " << n << ": first at " << first % ww << ","
                                 << first / ww;
            SDL_RenderPresent(whole.renderer);
            SDL_RenderPresent(kept.renderer);
        }
        EXPECT_GE(damaged, 18);
    }
}

}  // namespace
}  // namespace gb

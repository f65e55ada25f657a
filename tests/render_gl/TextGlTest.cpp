// Glyph pages in the OpenGL renderer, where a page's texture lives in the driver: text looks the
// same before and after its page grows. Needs a display (ctest runs this under Xvfb).

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/SdlPainter.h"

namespace gb {
namespace {

constexpr int kW = 240, kH = 60;

TEST(TextGlTest, TextLooksTheSameAfterItsPageGrows) {
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, kW, kH, 0);
    if (!window) GTEST_SKIP() << "no display";
    SDL_Renderer* renderer = nullptr;
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n && !renderer; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "opengl")
            renderer = SDL_CreateRenderer(window, i, SDL_RENDERER_ACCELERATED);
    }
    if (!renderer) {
        SDL_DestroyWindow(window);
        GTEST_SKIP() << "no OpenGL renderer";
    }
    {
        SdlPainter painter(renderer);
        std::string error;
        ASSERT_TRUE(painter.LoadFonts(&error)) << error;
        auto frame = [&](bool fill) {
            painter.Clear(Color(0, 0, 0));
            painter.Text("Gyrebound \xce\xa9\xc3\xa9 42", {4, 16}, TextStyle{24}, Color(1, 1, 1));
            // Big glyphs below the window fill the first page past its first height twice.
            for (float size = 90; fill && size <= 130; size += 20)
                painter.Text("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {0, 400},
                             TextStyle{size, TextAlign::Left, true}, Color(1, 1, 1));
            painter.Flush();
            std::vector<std::uint32_t> px(kW * kH);
            EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           px.data(), kW * 4),
                      0);
            return px;
        };
        const auto before = frame(false);
        EXPECT_EQ(frame(true), before) << "drawn in the frame the page grew";
        EXPECT_EQ(frame(false), before) << "drawn after the page grew";
        int lit = 0;
        for (std::uint32_t p : before) lit += (p & 0xFFFFFF) != 0;
        EXPECT_GT(lit, 300);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

}  // namespace
}  // namespace gb

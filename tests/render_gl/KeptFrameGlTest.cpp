// Frames redrawn only where they changed, in the OpenGL renderer (under Xvfb; skipped without a
// display): clipped to the damage and copied from the kept texture, they look, pixel for pixel,
// as frames drawn whole straight to the window, through a resize as well.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../render/KeptFrameScene.h"
#include "GlWindow.h"
#include "platform/render/KeptFrame.h"

namespace gb {
namespace {

using kept_frame_scene::kH;
using kept_frame_scene::kW;
using kept_frame_scene::Scene;

TEST(KeptFrameGlTest, DamagedFramesLookAsWholeFrames) {
    GlWindow whole(kW, kH, SDL_WINDOW_RESIZABLE), kept(kW, kH, SDL_WINDOW_RESIZABLE);
    for (const GlWindow* w : {&whole, &kept})
        if (const char* missing = w->Missing()) GTEST_SKIP() << missing;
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

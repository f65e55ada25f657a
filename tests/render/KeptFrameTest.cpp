// Frames redrawn only where they changed look, pixel for pixel, as frames drawn whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KeptFrameScene.h"
#include "platform/render/KeptFrame.h"
#include "platform/render/OffscreenTarget.h"

namespace gb {
namespace {

using kept_frame_scene::kH;
using kept_frame_scene::kW;
using kept_frame_scene::Scene;

// Draws 30 frames both ways, comparing every pixel after each: whole each time on one target,
// through KeptFrame on another. The frames cover a turning emblem alone, a moving text and a
// hopping spark, a window growing open over it, a list scrolling inside a clip, a frame drawn
// whole after the textures were lost, and the window closing.
TEST(KeptFrameTest, DamagedFramesLookAsWholeFrames) {
    std::string error;
    auto whole = OffscreenTarget::Create(kW, kH, &error);
    auto kept = OffscreenTarget::Create(kW, kH, &error);
    ASSERT_TRUE(whole && kept) << error;
    KeptFrame frames(kept->Painter());
    int damaged = 0;
    float largest = 0;
    for (int n = 0; n < 30; ++n) {
        if (n == 22) frames.Invalidate(/*texturesLost=*/true);
        Scene(whole->Painter(), n);
        KeptFrame::Drawn drawn = frames.Draw([n](Painter& p) { Scene(p, n); });
        if (drawn == KeptFrame::Drawn::Damage) {
            ++damaged;
            float area = 0;
            for (const Rect& r : frames.Damaged()) area += r.w * r.h;
            largest = std::max(largest, area);
        }
        auto want = whole->ReadPixels(), got = kept->ReadPixels();
        int differ = 0, first = -1;
        for (std::size_t i = 0; i < want.size(); ++i) {
            const Rgba8 &a = want[i], &b = got[i];
            if (a.r != b.r || a.g != b.g || a.b != b.b) {
                if (first < 0) first = static_cast<int>(i);
                ++differ;
            }
        }
        ASSERT_EQ(differ, 0) << "frame " << n << ": first at " << first % kW << "," << first / kW;
    }
    // Frames 0 and 22 are drawn whole; 1 fills the texture once; the first steps of the
    // window's opening change most of the screen.
    EXPECT_GE(damaged, 20);
    EXPECT_LT(largest, KeptFrame::kMostOfTheScreen * kW * kH);
}

// The frame left as it was: nothing is drawn; a change off the screen draws nothing either.
TEST(KeptFrameTest, UnchangedFramesDrawNothing) {
    std::string error;
    auto kept = OffscreenTarget::Create(kW, kH, &error);
    ASSERT_TRUE(kept) << error;
    KeptFrame frames(kept->Painter());
    float off = 0;
    auto scene = [&](Painter& p) {
        Scene(p, 3);
        p.FillCircle({-500 - off, 100}, 20, Color(1, 0, 0));
    };
    EXPECT_EQ(frames.Draw(scene), KeptFrame::Drawn::Whole);
    EXPECT_EQ(frames.Draw(scene), KeptFrame::Drawn::Nothing);
    off = 40;
    EXPECT_EQ(frames.Draw(scene), KeptFrame::Drawn::Nothing);
    frames.Invalidate();
    EXPECT_EQ(frames.Draw(scene), KeptFrame::Drawn::Whole);
}

}  // namespace
}  // namespace gb

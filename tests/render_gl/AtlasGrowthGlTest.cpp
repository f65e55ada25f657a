// The glyph pages and the picture atlas in the OpenGL renderer, where their textures live in the
// driver: what they hold looks the same before and after they grow, in the frame that made
// them grow and after, and glyphs drawn over their ink look as over their whole line box.
// Needs a display (ctest runs this under Xvfb).

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GlWindow.h"
#include "platform/render/SdlPainter.h"

namespace gb {
namespace {

constexpr int kW = 240, kH = 100;

class AtlasGrowthGlTest : public ::testing::Test {
protected:
    void SetUp() override {
        gl_ = std::make_unique<GlWindow>(kW, kH);
        if (const char* missing = gl_->Missing()) GTEST_SKIP() << missing;
        renderer_ = gl_->renderer;
        painter_ = std::make_unique<SdlPainter>(renderer_);
    }
    void TearDown() override {
        painter_.reset();
        gl_.reset();
    }
    /// The window's pixels after `draw` over a black frame.
    std::vector<std::uint32_t> Frame(const std::function<void(SdlPainter&)>& draw) {
        painter_->SetTransform(Transform2D::Identity());
        painter_->Clear(Color(0, 0, 0));
        draw(*painter_);
        painter_->Flush();
        std::vector<std::uint32_t> px(kW * kH);
        EXPECT_EQ(
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4),
            0);
        return px;
    }
    static int Lit(const std::vector<std::uint32_t>& px) {
        int lit = 0;
        for (std::uint32_t p : px) lit += (p & 0xFFFFFF) != 0;
        return lit;
    }

    std::unique_ptr<GlWindow> gl_;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
};

TEST_F(AtlasGrowthGlTest, TextLooksTheSameAfterItsPageGrows) {
    std::string error;
    ASSERT_TRUE(painter_->LoadFonts(&error)) << error;
    auto draw = [](bool fill) {
        return [fill](SdlPainter& p) {
            p.Text("Gyrebound \xce\xa9\xc3\xa9 42", {4, 16}, TextStyle{24}, Color(1, 1, 1));
            // Big glyphs below the window fill the first page past its first height twice.
            for (float size = 90; fill && size <= 130; size += 20)
                p.Text("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {0, 400},
                       TextStyle{size, TextAlign::Left, true}, Color(1, 1, 1));
        };
    };
    const auto before = Frame(draw(false));
    EXPECT_EQ(Frame(draw(true)), before) << "drawn in the frame the page grew";
    EXPECT_EQ(Frame(draw(false)), before) << "drawn after the page grew";
    EXPECT_GT(Lit(before), 300);
}

// Over a striped background: small and large text, scaled between size buckets, turned, and
// translucent, each drawn with quads over the glyphs' ink and over their whole line box.
TEST_F(AtlasGrowthGlTest, GlyphsOverTheirInkLookAsOverTheirLineBox) {
    std::string error;
    ASSERT_TRUE(painter_->LoadFonts(&error)) << error;
    bool text = true;
    auto draw = [&text](SdlPainter& p) {
        p.RoundedRect({0, 30, kW, 14}, 0, Color(0.9f, 0.5f, 0.2f, 0.8f));
        if (!text) return;
        p.Text("Gyrebound \xce\xa9\xc3\xa9 gjpqy", {4, 4}, TextStyle{17}, Color(1, 1, 1));
        p.Text("5500", {4, 24}, TextStyle{61.3f, TextAlign::Left, true},
               Color(1, 0.85f, 0.3f, 0.9f));
        p.SetTransform(Transform2D::Translate(170, 60).Then(Transform2D::Rotate(20)));
        p.Text("+250", {0, 0}, TextStyle{29.5f, TextAlign::Center, true},
               Color(0.4f, 1, 0.8f, 0.6f));
    };
    painter_->TrimGlyphs(false);
    const auto whole = Frame(draw);
    painter_->TrimGlyphs(true);
    const auto ink = Frame(draw);
    text = false;
    const auto bare = Frame(draw);
    int differ = 0, lit = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        lit += whole[i] != bare[i];
        differ += ChannelsApart(whole[i], ink[i], 3);
    }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(lit, 1500);
}

TEST_F(AtlasGrowthGlTest, PicturesLookTheSameAfterTheAtlasGrows) {
    int painted = 0;
    auto paint = [&](Painter& p, Color tint) {
        ++painted;
        p.FillCircle({0, 0}, 30, Color{tint.r, tint.g, tint.b, 0.6f});
        p.Annulus({6, 4}, 10, 16, Color{tint.b, tint.g, tint.r, 0.5f});
    };
    auto draw = [&](int others) {
        return [&, others](SdlPainter& p) {
            p.SetTransform(Transform2D::Translate(60.3f, 50.6f));
            p.AdditivePicture(1, {-32, -32, 64, 64}, Color(1, 0.6f, 0.3f), paint);
            p.SetTransform(Transform2D::Translate(160, 50).Then(Transform2D::Rotate(30)));
            p.Picture(2, {-32, -32, 64, 64}, Color(0.3f, 0.6f, 1), paint);
            // Big pictures beyond the window's edge take the atlas to its full height.
            p.SetTransform(Transform2D::Translate(600, 600));
            for (int i = 0; i < others; ++i)
                p.AdditivePicture(100 + i, {-100, -100, 200, 200}, Color(1, 1, 1), paint);
        };
    };
    const auto before = Frame(draw(0));
    EXPECT_EQ(Frame(draw(24)), before) << "drawn in the frame the atlas grew";
    EXPECT_EQ(Frame(draw(0)), before) << "drawn after the atlas grew";
    EXPECT_EQ(painted, 26) << "each painted once, none painted again after the atlas grew";
    EXPECT_GT(Lit(before), 3000);
}

}  // namespace
}  // namespace gb

// Glyph text on the software target, and the fallback measure without fonts.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "RenderTestSupport.h"
#include "platform/render/FontFile.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/NullPainter.h"

namespace gb {
namespace {

const Color kWhite(1, 1, 1);

class TextTest : public TargetTest {
protected:
    void SetUp() override {
        TargetTest::SetUp();
        std::string error;
        ASSERT_TRUE(painter().LoadFonts(&error)) << error;
    }
};

TEST_F(TextTest, DrawsWithinItsMeasuredBoxForEachAlignment) {
    const TextStyle styles[] = {{24, TextAlign::Left},
                                {24, TextAlign::Center},
                                {31, TextAlign::Right, true},
                                {13.7f, TextAlign::Left}};
    for (const TextStyle& style : styles) {
        painter().Clear(Color(0, 0, 0));
        const char* text = "Wij Ωé gy";
        Vec2 size = painter().MeasureText(text, style);
        Vec2 anchor{style.align == TextAlign::Left    ? 5.0f
                    : style.align == TextAlign::Right ? 195.0f
                                                      : 100.0f,
                    60};
        painter().Text(text, anchor, style, kWhite);
        float left = anchor.x - (style.align == TextAlign::Center  ? size.x / 2
                                 : style.align == TextAlign::Right ? size.x
                                                                   : 0);
        Box lit = LitBounds();
        ASSERT_FALSE(lit.Empty()) << style.size;
        // Glyph ink may overhang the advance box by a pixel or so (the W's slant).
        EXPECT_GE(lit.x0, std::floor(left) - 2) << style.size;
        EXPECT_LE(lit.x1, std::ceil(left + size.x) + 2) << style.size;
        EXPECT_GE(lit.y0, anchor.y - 1) << style.size;
        EXPECT_LE(lit.y1, anchor.y + size.y + 1) << style.size;
        // ...and fills most of it: the box is not wildly generous either.
        EXPECT_GT(lit.x1 - lit.x0, size.x * 0.85f) << style.size;
        EXPECT_GT(lit.y1 - lit.y0, size.y * 0.6f) << style.size;
    }
}

TEST_F(TextTest, MeasureFollowsLengthSizeAndTheTransform) {
    TextStyle s{20};
    Vec2 one = painter().MeasureText("Score", s);
    Vec2 two = painter().MeasureText("ScoreScore", s);
    EXPECT_NEAR(two.x, 2 * one.x, 2);
    EXPECT_NEAR(one.y, 1.16f * 20, 1.5f);
    s.size = 40;
    EXPECT_NEAR(painter().MeasureText("Score", s).x, 2 * one.x, 3);
    // In caller units: half the size drawn at twice the scale measures half as wide.
    painter().SetTransform(Transform2D::ScaleBy(2, 2));
    Vec2 scaled = painter().MeasureText("Score", TextStyle{20});
    EXPECT_NEAR(scaled.x, one.x, 1.5f);
    EXPECT_EQ(painter().MeasureText("", s).x, 0);
}

TEST_F(TextTest, MalformedUtf8AndControlCharactersAreHarmless) {
    const std::string bad = std::string("ok\xff\xc3") + "\t\n" + "\xe2\x82";
    Vec2 size = painter().MeasureText(bad, TextStyle{20});
    EXPECT_GT(size.x, painter().MeasureText("ok", TextStyle{20}).x);  // replacement glyphs
    painter().Text(bad, {10, 10}, TextStyle{20}, kWhite);
    EXPECT_FALSE(LitBounds().Empty());
}

TEST_F(TextTest, GlyphsAreRasterisedOncePerSizeBucket) {
    GlyphAtlas atlas(target_->Renderer(), nullptr);
    ASSERT_TRUE(atlas.Load(nullptr));
    for (int i = 0; i < 3; ++i)
        for (char32_t cp : std::u32string_view(U"abcab"))
            ASSERT_NE(atlas.Find(cp, 20, false), nullptr);
    EXPECT_EQ(atlas.Rasterised(), 3);
    atlas.Find('a', 20, true);
    atlas.Find('a', 21, false);
    EXPECT_EQ(atlas.Rasterised(), 5);
    ASSERT_NE(atlas.Find(0x10FFFD, 20, false), nullptr);  // not in the font: a fallback glyph
}

TEST_F(TextTest, AtlasStartsOverWhenEveryPageIsFull) {
    int flushes = 0;
    GlyphAtlas atlas(target_->Renderer(), [&] { ++flushes; });
    ASSERT_TRUE(atlas.Load(nullptr));
    for (int bucket = 150; bucket <= 256 && atlas.Reuses() == 0; bucket += 2)
        for (char32_t cp = 'A'; cp <= 'Z'; ++cp) ASSERT_NE(atlas.Find(cp, bucket, true), nullptr);
    EXPECT_EQ(atlas.Reuses(), 1);
    EXPECT_EQ(atlas.PageCount(), GlyphAtlas::kMaxPages);
    // Queued quads are drawn before each page grew (twice, to its full height) and before reuse.
    EXPECT_EQ(flushes, 2 * GlyphAtlas::kMaxPages + 1);
    for (int page = 0; page < atlas.PageCount(); ++page)
        EXPECT_EQ(atlas.PageHeight(page), GlyphAtlas::kPageSize);
}

// A page grows by drawing its glyphs again into a taller texture: text drawn before and after
// looks the same, including text queued in the frame that made the page grow.
TEST_F(TextTest, TextLooksTheSameAfterItsPageGrows) {
    const char* text = "Gyrebound \xce\xa9\xc3\xa9 42";
    auto draw = [&] {
        painter().Clear(Color(0, 0, 0));
        painter().SetTransform(Transform2D::Identity());
        painter().Text(text, {4, 20}, TextStyle{22}, kWhite);
    };
    draw();
    painter().Flush();
    const auto before = target_->ReadPixels();
    draw();
    // Big glyphs below the target fill the first page past its first height, twice over.
    for (float size = 90; size <= 130; size += 20)
        painter().Text("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {0, 400},
                       TextStyle{size, TextAlign::Left, true}, kWhite);
    painter().Flush();
    EXPECT_EQ(target_->ReadPixels(), before) << "drawn in the frame the page grew";
    draw();
    painter().Flush();
    const auto after = target_->ReadPixels();
    EXPECT_EQ(after, before) << "drawn after the page grew";
    EXPECT_FALSE(LitBounds().Empty());
}

TEST(FontFileTest, HoldsTheFilesBytesAndRefusesMissingOrEmptyFiles) {
    const auto dir = std::filesystem::temp_directory_path() / "gb-fontfile-test";
    std::filesystem::create_directories(dir);
    const std::string bytes = std::string("\0\1\0\0font", 8) + std::string(5000, 'x');
    std::ofstream(dir / "some.ttf", std::ios::binary) << bytes;
    std::ofstream(dir / "empty.ttf", std::ios::binary).flush();
    std::filesystem::create_directories(dir / "folder.ttf");
    FontFile f;
    ASSERT_TRUE(f.Open((dir / "some.ttf").string()));
    ASSERT_EQ(f.Size(), bytes.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.Bytes()), f.Size()), bytes);
    FontFile moved = std::move(f);
    EXPECT_EQ(f.Size(), 0u);
    EXPECT_EQ(moved.Size(), bytes.size());
    for (const char* bad : {"empty.ttf", "missing.ttf", "folder.ttf"}) {
        FontFile g;
        EXPECT_FALSE(g.Open((dir / bad).string())) << bad;
        EXPECT_EQ(g.Size(), 0u) << bad;
    }
    std::filesystem::remove_all(dir);
}

TEST(GlyphBucketTest, BucketsAreCloseToTheRequestedSize) {
    for (float px = 1; px < 400; px *= 1.07f) {
        int b = GlyphAtlas::BucketFor(px);
        float want = std::clamp(px, 6.0f, 256.0f);
        EXPECT_NEAR(b / want, 1, want <= 32 ? 0.5f / want + 1e-3f : 0.035f) << px;
    }
    EXPECT_EQ(GlyphAtlas::BucketFor(0), 0);
    EXPECT_EQ(GlyphAtlas::BucketFor(std::nanf("")), 0);
}

TEST(NullPainterTest, CountsCallsAndApproximatesTextPerCodePoint) {
    NullPainter p(320, 480);
    EXPECT_EQ(p.Width(), 320);
    p.FillCircle({}, 1, {});
    p.Annulus({}, 1, 2, {});
    p.Text("x", {}, {}, {});
    p.Present();
    EXPECT_EQ(p.GetCounts().Shapes(), 3);
    EXPECT_EQ(p.GetCounts().presents, 1);
    // "héllo" is five characters in six bytes.
    Vec2 size = p.MeasureText("h\xc3\xa9llo", TextStyle{20});
    EXPECT_FLOAT_EQ(size.x, 5 * 0.55f * 20);
    EXPECT_FLOAT_EQ(size.y, 1.16f * 20);
    EXPECT_EQ(p.MeasureText("abc", TextStyle{-1}).x, 0);
}

}  // namespace
}  // namespace gb

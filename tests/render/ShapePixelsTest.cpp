// What each primitive covers on the software target, and what it leaves alone.

#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestSupport.h"

namespace gb {
namespace {

// Draws shapes on a software target and reads pixels back to pin down what is covered and what
// stays black. Probes for solid or empty areas keep clear of the edges, where feathering gives
// values in between; one test samples that band on purpose. Clip, blend mode and transform stay in
// force for later draws, and pixels stay lit until a clear, so the order of calls within a test
// matters.
const Color kWhite(1, 1, 1);

using ShapePixelsTest = TargetTest;

TEST_F(ShapePixelsTest, FilledCircleCoversItsCentreAndNotTwoPixelsOutside) {
    painter().FillCircle({100, 100}, 30, kWhite);
    EXPECT_EQ(Red(100, 100), 255);
    EXPECT_EQ(Red(100, 72), 255);  // just inside the top edge
    for (int deg = 0; deg < 360; deg += 15) {
        // Each point is truncated to the pixel that holds it, whose centre is at most about 0.71
        // nearer. That leaves at least 31.8 from the middle, beyond the radius of 30 and its
        // feathered edge.
        Vec2 out = Vec2{100, 100} + Vec2{32.5f, 0}.Rotated(static_cast<float>(deg));
        EXPECT_EQ(Red(static_cast<int>(out.x), static_cast<int>(out.y)), 0) << deg;
    }
}

TEST_F(ShapePixelsTest, AnnulusHoleIsEmpty) {
    painter().Annulus({100, 100}, 40, 20, kWhite);  // radii in either order
    EXPECT_EQ(Red(100, 100), 0);
    EXPECT_EQ(Red(117, 100), 0);
    EXPECT_EQ(Red(130, 100), 255);
    EXPECT_EQ(Red(100, 70), 255);
    EXPECT_EQ(Red(143, 100), 0);
}

TEST_F(ShapePixelsTest, ArcCoversBothCapsAndNotTheOppositeSide) {
    // Counter-clockwise from 0 to 90 degrees in pixel coordinates (y down): from +x towards +y.
    painter().Arc({100, 100}, 50, 10, 0, 90, kWhite);
    EXPECT_EQ(Red(150, 100), 255);  // start
    EXPECT_EQ(Red(100, 150), 255);  // end
    EXPECT_EQ(Red(135, 135), 255);  // middle of the sweep
    // This pixel's centre is 2.5 right of and 1.5 above the start tip at (150, 100), about 2.9
    // away and within the cap's radius of 5.
    EXPECT_EQ(Red(152, 98), 255);   // the start cap's round beyond the start angle
    EXPECT_EQ(Red(65, 65), 0);      // opposite side
    // About 54 out, so within the stroke's 45 to 55, but some 21 degrees before the start and
    // clear of the cap.
    EXPECT_EQ(Red(150, 80), 0);
    EXPECT_EQ(Red(100, 100), 0);
}

// Wherever a stroke ends, its inside is solid: no pin holes where the caps meet the stroke.
TEST_F(ShapePixelsTest, ArcIsSolidUpToItsCaps) {
    // The off-grid centre and the 37 degree steps vary where the caps fall between pixels; the
    // last start, 333, also sweeps past 360.
    const Vec2 c{100.3f, 99.6f};
    const float radius = 50, half = 6, sweep = 50;
    for (float start = 0; start < 360; start += 37) {
        painter().Clear(Color(0, 0, 0));
        painter().Arc(c, radius, 2 * half, start, start + sweep, kWhite);
        const float a0 = start * kDegToRad, a1 = (start + sweep) * kDegToRad;
        const Vec2 tips[] = {c + Vec2{std::cos(a0), std::sin(a0)} * radius,
                             c + Vec2{std::cos(a1), std::sin(a1)} * radius};
        int holes = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                Vec2 p{x + 0.5f, y + 0.5f};
                float at = std::atan2(p.y - c.y, p.x - c.x) - a0;
                // Wraps the angle past the start into one positive turn. With start 333 and a
                // pixel at 10 degrees, -323 becomes 37, which is inside the sweep of 50.
                at -= 2 * kPi * std::floor(at / (2 * kPi));
                float d = at <= a1 - a0 ? std::fabs((p - c).Length() - radius)
                                        : std::min((p - tips[0]).Length(), (p - tips[1]).Length());
                // Only pixels more than 1.5 inside the outline count, here d below 4.5, so
                // feathered edge pixels are not taken for holes.
                holes += d < half - 1.5f && Red(x, y) < 255;
            }
        EXPECT_EQ(holes, 0) << start;
    }
}

TEST_F(ShapePixelsTest, ArcSweepsWrapAndFullTurnsMakeRings) {
    painter().Arc({100, 100}, 50, 10, 350, 10, kWhite);  // 20 degrees round +x
    EXPECT_EQ(Red(150, 100), 255);
    EXPECT_EQ(Red(50, 100), 0);
    // Start and end point the same way, yet the sweep must stay a full turn. Its band of 27 to 33
    // is clear of the first arc's 45 to 55.
    painter().Arc({100, 100}, 30, 6, 0, 360, kWhite);
    for (int deg = 0; deg < 360; deg += 30) {
        Vec2 on = Vec2{100, 100} + Vec2{30, 0}.Rotated(static_cast<float>(deg));
        EXPECT_EQ(Red(static_cast<int>(on.x), static_cast<int>(on.y)), 255) << deg;
    }
}

TEST_F(ShapePixelsTest, RoundedRectCornersAreCut) {
    painter().RoundedRect({50, 60, 100, 80}, 20, kWhite);
    EXPECT_EQ(Red(100, 100), 255);
    EXPECT_EQ(Red(51, 100), 255);  // straight edges reach the rectangle
    EXPECT_EQ(Red(100, 61), 255);
    // Each probe's centre is 1.5 in from two sides, so 18.5 from the corner circle's centre on
    // both axes. That is about 26.2 away, outside the radius of 20.
    for (auto [x, y] : {std::pair{51, 61}, {148, 61}, {51, 138}, {148, 138}}) {
        EXPECT_EQ(Red(x, y), 0) << x << "," << y;
    }
}

TEST(RoundedRectFillTest, HasNoSeamRowFarDownATallTarget) {
    // Far from the origin, float rounding once made two fill bands an exact rectangle that the
    // software renderer filled one row short.
    auto target = OffscreenTarget::Create(240, 1400, nullptr);
    ASSERT_NE(target, nullptr);
    target->Painter().Clear(Color(0, 0, 0));
    for (float y : {30.0f, 650.0f, 1250.0f}) {
        target->Painter().RoundedRect({60, y, 176, 130}, 18, kWhite);
        // Column 120 lies between the rounded corners, which take up x below 78 and above 218, so
        // each row tested must be solid. The first and last rows are left out.
        for (int row = static_cast<int>(y) + 1; row < static_cast<int>(y) + 129; ++row)
            ASSERT_EQ(target->Pixel(120, row).r, 255) << "row " << row;
    }
}

TEST_F(ShapePixelsTest, LineAndPolygonFillWhatTheyEnclose) {
    painter().Line({20, 20}, {180, 20}, 6, kWhite);
    EXPECT_EQ(Red(100, 20), 255);
    EXPECT_EQ(Red(100, 26), 0);
    const Vec2 triangle[] = {{40, 180}, {100, 60}, {160, 180}};
    painter().ConvexPolygon(triangle, 3, kWhite);
    EXPECT_EQ(Red(100, 150), 255);
    EXPECT_EQ(Red(50, 70), 0);
}

// Each shape, drawn alone, lights nothing beyond its bounding box grown by 2 pixels.
struct BoundsCase {
    const char* name;
    std::function<void(Painter&)> draw;
    int x0, y0, x1, y1;
};

TEST_F(ShapePixelsTest, EveryShapeStaysWithinItsBounds) {
    const BoundsCase cases[] = {
        {"circle",
         [](Painter& p) {
             p.FillCircle({100, 100}, 37.3f, kWhite);
         },
         63, 63, 137, 137},
        {"tiny circle",
         [](Painter& p) {
             p.FillCircle({50.5f, 50.5f}, 0.6f, kWhite);
         },
         50, 50, 51, 51},
        {"annulus",
         [](Painter& p) {
             p.Annulus({90, 110}, 10, 45, kWhite);
         },
         45, 65, 135, 155},
        {"arc",
         [](Painter& p) {
             // The tips lie about 52 either side of x = 100 at y = 130. Caps of radius 6 take the
             // box to 42 and 158 across and up to 124, while the stroke's outer edge reaches 166.
             p.Arc({100, 100}, 60, 12, 30, 150, kWhite);
         },
         42, 124, 158, 166},
        {"rounded rect",
         [](Painter& p) {
             p.RoundedRect({30.5f, 40, 120, 60}, 12, kWhite);
         },
         30, 40, 151, 100},
        {"hairline",
         [](Painter& p) {
             p.Line({20, 30}, {180, 30}, 0.3f, kWhite);
         },
         20, 29, 180, 31},
        {"polygon",
         [](Painter& p) {
             const Vec2 pts[] = {{40, 40}, {160, 60}, {120, 170}, {50, 120}};
             p.ConvexPolygon(pts, 4, kWhite);
         },
         40, 40, 160, 170},
    };
    for (const BoundsCase& c : cases) {
        painter().Clear(Color(0, 0, 0));
        c.draw(painter());
        EXPECT_EQ(LitOutside(c.x0 - 2, c.y0 - 2, c.x1 + 2, c.y1 + 2), "") << c.name;
        // A shape that drew nothing would pass the bounds check, so something must be lit.
        EXPECT_FALSE(LitBounds().Empty()) << c.name;
    }
}

TEST_F(ShapePixelsTest, ClipRectIsHonouredAndRemovable) {
    painter().SetClip({60, 60, 40, 40});
    painter().FillCircle({100, 100}, 80, kWhite);
    painter().Text("clipped", {0, 0}, {60}, kWhite);
    EXPECT_EQ(Red(80, 80), 255);
    EXPECT_EQ(LitOutside(60, 60, 99, 99), "");
    // An empty rectangle lifts the clip. The next circle lies wholly outside the old one, so it
    // shows only if the clip is gone.
    painter().SetClip({});
    painter().FillCircle({20, 20}, 5, kWhite);
    EXPECT_EQ(Red(20, 20), 255);
}

TEST_F(ShapePixelsTest, EdgesAreFeatheredWithIntermediateAlpha) {
    painter().FillCircle({100, 100}, 60.3f, Color(1, 0, 0));
    int partial = 0;
    for (int deg = 0; deg < 360; deg += 5) {
        Vec2 dir = Vec2{1, 0}.Rotated(static_cast<float>(deg));
        for (float r = 58; r <= 62; r += 0.5f) {
            Vec2 p = Vec2{100, 100} + dir * r;
            int red = Red(static_cast<int>(p.x), static_cast<int>(p.y));
            // A value clear of both black and full red means partial coverage. The break counts a
            // direction once however many samples qualify, so the total can reach 72 and must pass
            // half.
            if (red > 10 && red < 245) {
                ++partial;
                break;
            }
        }
    }
    EXPECT_GT(partial, 36) << "most directions should cross a partly covered pixel";
}

TEST_F(ShapePixelsTest, AdditiveBlendingAddsAndAlphaBlendingMixes) {
    painter().Clear(Color(0.2f, 0, 0));
    painter().SetBlend(BlendMode::Additive);
    painter().FillCircle({50, 50}, 20, Color(0.4f, 0, 0));
    painter().SetBlend(BlendMode::Alpha);
    painter().FillCircle({150, 150}, 20, Color(1, 0, 0, 0.5f));
    EXPECT_NEAR(Red(50, 50), 153, 2);    // 0.2 + 0.4
    EXPECT_NEAR(Red(150, 150), 153, 2);  // halfway from 0.2 to 1
}

TEST_F(ShapePixelsTest, ThousandsOfShapesAreAHandfulOfSubmissions) {
    painter().Flush();
    painter().ResetStats();
    for (int i = 0; i < 3000; ++i)
        painter().FillCircle({static_cast<float>(i % 200), static_cast<float>(i / 15)}, 3, kWhite);
    painter().SetBlend(BlendMode::Additive);
    for (int i = 0; i < 200; ++i) painter().Annulus({100, 100}, 10, 12 + i * 0.2f, kWhite);
    painter().Flush();
    // 3200 shapes in two blend modes must share a few submissions; the triangle count guards
    // against meeting the limit by dropping shapes.
    EXPECT_LE(painter().GetStats().geometryCalls, 6);
    EXPECT_GT(painter().GetStats().triangles, 3000);
}

TEST_F(ShapePixelsTest, BadInputDrawsNothing) {
    const float nan = std::nanf("");
    painter().FillCircle({100, 100}, -5, kWhite);
    painter().FillCircle({nan, 100}, 5, kWhite);
    painter().Annulus({100, 100}, 0, -3, kWhite);
    painter().Arc({100, 100}, 30, 0, 0, 90, kWhite);
    painter().Arc({100, 100}, 30, 5, nan, 90, kWhite);
    painter().RoundedRect({10, 10, -20, 30}, 5, kWhite);
    painter().Line({50, 50}, {50, 50}, 4, kWhite);
    painter().ConvexPolygon(nullptr, 3, kWhite);
    const Vec2 flat[] = {{10, 10}, {20, 20}, {30, 30}};
    painter().ConvexPolygon(flat, 3, kWhite);
    painter().Text("x", {nan, 0}, {20}, kWhite);
    painter().Text("x", {10, 10}, {-20}, kWhite);
    // The box starts past the last pixel, so the whole target counts as outside and any lit pixel
    // fails.
    EXPECT_EQ(LitOutside(kSize, kSize, kSize, kSize), "");
}

TEST_F(ShapePixelsTest, WorldCameraTransformDrawsUprightAndInPlace) {
    // y up: a circle above the camera's position lands above the target's centre.
    Transform2D world{2, 0, 0, -2, 100, 100};
    painter().SetTransform(world);
    painter().FillCircle({0, 30}, 5, kWhite);
    painter().Arc({0, 0}, 20, 4, 80, 100, kWhite);  // around +y: the top of the screen
    EXPECT_EQ(Red(100, 40), 255);
    EXPECT_EQ(Red(100, 60), 255);
    EXPECT_EQ(Red(100, 140), 0);
}

}  // namespace
}  // namespace gb

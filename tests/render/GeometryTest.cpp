// Transforms, the camera, UTF-8 decoding and segment counts: the arithmetic under the pixels.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Utf8.h"
#include "platform/render/Camera.h"
#include "platform/render/Tessellator.h"

namespace gb {
namespace {

// Compares each axis on its own; eps is an absolute distance, so large coordinates need a wider
// one.
void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

TEST(TransformTest, ThenAppliesInnerFirstAndInverseUndoes) {
    Transform2D inner = Transform2D::Rotate(90);
    // Moves first and then doubles, so the offset is doubled too. With p = (3, -1), inner gives
    // (1, 3), the move (11, 8) and the scale (22, 16).
    Transform2D outer = Transform2D::Translate(10, 5).Then(Transform2D::ScaleBy(2, 2));
    Transform2D both = inner.Then(outer);
    Vec2 p{3, -1};
    ExpectNear(both.Apply(p), outer.Apply(inner.Apply(p)));
    ExpectNear(Transform2D::Rotate(90).Apply({1, 0}), {0, 1});
    ExpectNear(Transform2D::Rotate(30).Apply(p), p.Rotated(30));
    ExpectNear(both.Inverse().Apply(both.Apply(p)), p);
    // Turning and moving leave the scale alone, so only the factor of 2 remains.
    EXPECT_NEAR(both.Scale(), 2, 1e-5f);
    // Scaling x by 0 loses x for good and cannot be undone; the inverse then leaves points where
    // they are.
    Transform2D singular = Transform2D::ScaleBy(0, 1).Inverse();
    ExpectNear(singular.Apply(p), p);
}

TEST(CameraTest, MapsTheArenaCentreToTheViewportCentreWithYUp) {
    Camera cam;
    cam.viewport = {0, 0, 1080, 1920};
    // Half the height seen, in world units: 1920 / (2 * 480) gives 2 pixels per unit. The position
    // is left at its default, which the next checks expect to be (484.5, 267.5).
    cam.orthographicSize = 480;
    EXPECT_FLOAT_EQ(cam.PixelsPerUnit(), 2);
    ExpectNear(cam.WorldToScreen({484.5f, 267.5f}), {540, 960});
    // A paddle 211 units above the centre is 422 pixels above it on screen.
    ExpectNear(cam.WorldToScreen({484.5f, 267.5f + 211}), {540, 960 - 422});
    ExpectNear(cam.WorldToPixels().Apply({500, 300}), cam.WorldToScreen({500, 300}));
    // The viewport divided by 2 pixels per unit: 1920 becomes 960 and 1080 becomes 540.
    Rect seen = cam.VisibleWorld();
    EXPECT_FLOAT_EQ(seen.h, 960);
    EXPECT_FLOAT_EQ(seen.w, 540);
    ExpectNear(cam.WorldToScreen({seen.x, seen.y}), {0, 1920});  // lower-left is bottom-left
}

TEST(CameraTest, RoundTripsWorldAndScreenForOffsetViewports) {
    Camera cam;
    cam.position = {10, -40};
    cam.orthographicSize = 7.5f;
    cam.viewport = {100, 50, 640, 480};
    for (Vec2 w : {Vec2{10, -40}, Vec2{0, 0}, Vec2{-3.25f, 12}, Vec2{1e3f, -1e3f}}) {
        // At 32 pixels per unit the furthest point lands some 32,000 pixels out, where floats are
        // coarser, hence the wider tolerance.
        ExpectNear(cam.ScreenToWorld(cam.WorldToScreen(w)), w, 1e-2f);
    }
    // The viewport's offset counts: 100 + 640 / 2 = 420 and 50 + 480 / 2 = 290.
    ExpectNear(cam.WorldToScreen(cam.position), {420, 290});
    cam.orthographicSize = 0;  // falls back to one pixel per unit
    EXPECT_FLOAT_EQ(cam.PixelsPerUnit(), 1);
}

TEST(Utf8Test, DecodesWellFormedAndReplacesMalformedBytes) {
    struct Case {
        const char* bytes;
        std::u32string want;
    };
    // "\xff" and "a" are separate literals because a hex escape takes in every hex digit that
    // follows it. In the malformed cases each bad byte gives one U+FFFD, and a valid character
    // after it, such as the "(", is kept.
    const Case cases[] = {
        {"A\xc3\xa9", U"A\u00e9"},
        {"\xe2\x82\xac\xf0\x9f\x99\x82", U"\u20ac\U0001F642"},
        {"\xff"
         "a",
         U"\uFFFDa"},
        {"\xc0\xaf", U"\uFFFD\uFFFD"},            // overlong
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
        {"\xe2\x82", U"\uFFFD\uFFFD"},            // truncated
        {"\xc3(", U"\uFFFD("},
    };
    for (const Case& c : cases) {
        std::string_view text(c.bytes);
        std::u32string got;
        // NextCodePoint moves pos on itself; it must do so for malformed bytes as well, or this
        // loop would not end.
        for (std::size_t pos = 0; pos < text.size();) got += NextCodePoint(text, pos);
        EXPECT_EQ(got, c.want) << c.bytes;
        EXPECT_EQ(CountCodePoints(text), static_cast<int>(c.want.size()));
    }
}

TEST(TessellatorTest, SegmentsGrowWithOnScreenRadiusWithinLimits) {
    // Takes a radius in pixels and a sweep in radians.
    int tiny = Tessellator::Segments(1, 2 * kPi), small = Tessellator::Segments(10, 2 * kPi);
    int big = Tessellator::Segments(500, 2 * kPi), huge = Tessellator::Segments(1e6f, 2 * kPi);
    EXPECT_EQ(tiny, 8);
    EXPECT_LT(small, big);
    EXPECT_LE(huge, 512);
    // A quarter of the sweep needs about a quarter of the segments; the extra one allows for
    // rounding up.
    EXPECT_LE(Tessellator::Segments(500, kPi / 2), big / 4 + 1);
    // The polygon stays within the tolerance of the true circle.
    float step = 2 * kPi / static_cast<float>(big);
    // The widest gap between a chord and its arc is r * (1 - cos(step / 2)). At radius 500, 64
    // segments would leave about 0.6 pixels.
    EXPECT_LE(500 * (1 - std::cos(step / 2)), Tessellator::kTolerancePx + 1e-3f);
}

TEST(TessellatorTest, ScalingTheTransformKeepsTheFeatherOnePixelWide) {
    for (float scale : {0.25f, 1.0f, 8.0f}) {
        Mesh mesh;
        Tessellator t(&mesh);
        t.SetTransform(Transform2D::ScaleBy(scale, scale));
        // Dividing by the scale keeps the circle at 40 pixels on screen: radius 160 at scale 0.25,
        // 5 at scale 8.
        t.Circle({0, 0}, 40 / scale, Color(1, 1, 1));
        float inner = 1e9f, outer = 0;
        for (const MeshVertex& v : mesh.vertices) {
            float r = std::hypot(v.x, v.y);
            // Opaque vertices mark the inner edge of the feather and fully clear ones its outer
            // edge. An opaque vertex at the centre would pull inner down to 0 and fail the check.
            if (v.color.a == 255) inner = std::min(inner, r);
            if (v.color.a == 0) outer = std::max(outer, r);
        }
        EXPECT_NEAR(outer - inner, Tessellator::kFeatherPx, 0.1f) << scale;
    }
}

}  // namespace
}  // namespace gb

// Pictures kept in the atlas, the recorded frame that is drawn only when it changes, and a
// non-convex polygon filled as one shape.

#include <cmath>

#include "RenderTestSupport.h"
#include "platform/render/FrameRecorder.h"
#include "platform/render/ShapeSprite.h"

namespace gb {
namespace {

class PictureTest : public TargetTest {};

// A kept picture adds up exactly as drawing it directly does, under a tint, turned or not,
// and is painted once however often it is drawn.
TEST_F(PictureTest, KeptPicturesLookAsDrawnAndArePaintedOnce) {
    int painted = 0;
    auto paint = [&](Painter& p, Color tint) {
        ++painted;
        p.FillCircle({0, 0}, 12, Color{tint.r, tint.g, tint.b, 0.5f * tint.a});
        p.FillCircle({4, 0}, 6, Color{tint.r, tint.g, tint.b, 0.5f * tint.a});
    };
    const Color tint{1, 0.5f, 0.25f, 0.8f};
    const Vec2 at[] = {{50, 50}, {150, 50}, {50, 150}};
    for (int i = 0; i < 3; ++i) {
        painter().SetTransform(Transform2D::Rotate(i == 2 ? 90.0f : 0.0f)
                                   .Then(Transform2D::Translate(at[i].x, at[i].y)));
        painter().AdditivePicture(42, {-14, -14, 28, 28}, tint, paint);
    }
    painter().SetTransform(Transform2D::Translate(150, 150));
    painter().SetBlend(BlendMode::Additive);
    paint(painter(), tint);
    EXPECT_EQ(painted, 2) << "painted into the atlas once, then directly once";
    for (Vec2 offset : {Vec2{0, 0}, Vec2{4, 0}, Vec2{-8, 0}}) {
        Rgba8 direct = target_->Pixel(150 + int(offset.x), 150 + int(offset.y));
        for (int i = 0; i < 2; ++i) {
            Rgba8 kept = target_->Pixel(int(at[i].x + offset.x), int(at[i].y + offset.y));
            EXPECT_NEAR(kept.r, direct.r, 2) << i;
            EXPECT_NEAR(kept.g, direct.g, 2) << i;
            EXPECT_NEAR(kept.b, direct.b, 2) << i;
        }
        // Turned a quarter (counter-clockwise in y-down pixels): its +x points down the screen.
        Rgba8 turned = target_->Pixel(50 - int(offset.y), 150 + int(offset.x));
        EXPECT_NEAR(turned.r, direct.r, 3);
    }
}

TEST_F(PictureTest, RecordedFramesAreDrawnOnlyWhenTheyChange) {
    FrameRecorder recorder(painter());
    float x = 60;
    auto frame = [&] {
        recorder.Begin();
        recorder.Clear(Color(0, 0, 0));
        recorder.FillCircle({x, 100}, 20, Color(1, 0, 0));
        recorder.Text("Score: 10", {10, 10}, {20}, Color(1, 1, 1));
    };
    frame();
    EXPECT_TRUE(recorder.Changed()) << "nothing has been shown yet";
    recorder.Replay();
    EXPECT_GT(Red(60, 100), 200);
    frame();
    EXPECT_FALSE(recorder.Changed());
    recorder.Invalidate();
    EXPECT_TRUE(recorder.Changed());
    recorder.Replay();
    x = 140;
    frame();
    EXPECT_TRUE(recorder.Changed());
    recorder.Replay();
    EXPECT_GT(Red(140, 100), 200);
    EXPECT_EQ(Red(60, 100), 0);
    EXPECT_EQ(recorder.MeasureText("Score: 10", {20}).x, painter().MeasureText("Score: 10", {20}).x);
}

// A star as one outline: no darker line runs between its core and its points.
TEST_F(PictureTest, StarIsFilledWithoutSeams) {
    Vec2 star[10];
    for (int i = 0; i < 10; ++i)
        star[i] = Vec2{100, 100} + Vec2{0, i % 2 ? 32.0f : 80.0f}.Rotated(36.0f * i);
    painter().ConvexPolygon(star, 10, Color(1, 0, 0));
    // Every pixel well inside the core pentagon and along the joins is fully lit.
    for (int i = 1; i < 10; i += 2) {
        Vec2 inner = star[i], outer = star[(i + 1) % 10];
        for (float t = 0.1f; t < 0.9f; t += 0.05f) {
            Vec2 p = Vec2{100, 100} + (inner - Vec2{100, 100}) * 0.8f;
            Vec2 q = p + (outer - p) * t * 0.5f;
            EXPECT_EQ(Red(int(std::lround(q.x)), int(std::lround(q.y))), 255);
        }
        Vec2 join = (star[i] + star[(i + 2) % 10]) * 0.5f;  // on a core edge, inside the star
        Vec2 toward = (join - Vec2{100, 100}) * 0.9f + Vec2{100, 100};
        EXPECT_EQ(Red(int(std::lround(toward.x)), int(std::lround(toward.y))), 255) << i;
    }
    EXPECT_EQ(Red(100, 100), 255);
}

}  // namespace
}  // namespace gb

// Pictures kept in the atlas or as the backdrop, the recorded frame that is drawn only when it
// changes, and a non-convex polygon filled as one shape.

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

// The atlas grows by copying its pictures into a taller texture: a picture drawn before and
// after looks the same, including one queued in the frame that made the atlas grow.
TEST_F(PictureTest, PicturesLookTheSameAfterTheAtlasGrows) {
    int painted = 0;
    auto paint = [&](Painter& p, Color tint) {
        ++painted;
        p.FillCircle({0, 0}, 30, Color{tint.r, tint.g, tint.b, 0.6f});
        p.Annulus({6, 4}, 10, 16, Color{tint.b, tint.g, tint.r, 0.5f});
    };
    auto frame = [&](int others) {
        painter().Clear(Color(0, 0, 0));
        painter().SetTransform(Transform2D::Translate(60.3f, 70.6f));
        painter().AdditivePicture(1, {-32, -32, 64, 64}, Color(1, 0.6f, 0.3f), paint);
        // Big pictures beyond the target's edge take the atlas to its full height.
        for (int i = 0; i < others; ++i) {
            painter().SetTransform(Transform2D::Translate(600, 600));
            painter().AdditivePicture(100 + i, {-100, -100, 200, 200}, Color(1, 1, 1), paint);
        }
        painter().Flush();
        return target_->ReadPixels();
    };
    const auto before = frame(0);
    EXPECT_EQ(frame(24), before) << "drawn in the frame the atlas grew";
    EXPECT_EQ(frame(0), before) << "drawn after the atlas grew";
    EXPECT_EQ(painted, 25) << "each painted once, none painted again after the atlas grew";
    EXPECT_FALSE(LitBounds().Empty());
}

// Under a transform that mirrors (the world camera flips y), a picture that is not round is
// kept mirrored and copied as an upright rectangle: pixel for pixel what drawing it directly
// gives.
TEST_F(PictureTest, MirroredPicturesLookAsDrawn) {
    auto paint = [](Painter& p, Color tint) {
        for (int k = 3; k >= 1; --k)
            p.Arc({0, 0}, 30, 4 + 4.0f * k, 60, 120, Color{tint.r, tint.g, tint.b, 0.2f});
        p.Arc({0, 0}, 30, 4, 60, 120, Color{tint.r, tint.g, tint.b, 0.3f});
    };
    const Color tint{1, 0.5f, 0.25f, 1};
    for (Vec2 scale : {Vec2{1.2f, -1.2f}, Vec2{-1.2f, 1.2f}, Vec2{1.2f, 1.2f}}) {
        SCOPED_TRACE(testing::Message() << scale.x << "," << scale.y);
        painter().Clear(Color(0, 0, 0));
        painter().SetTransform(
            Transform2D::ScaleBy(scale.x, scale.y).Then(Transform2D::Translate(50, 100)));
        painter().AdditivePicture(7, {-40, -40, 80, 80}, tint, paint);
        painter().SetTransform(
            Transform2D::ScaleBy(scale.x, scale.y).Then(Transform2D::Translate(150, 100)));
        painter().SetBlend(BlendMode::Additive);
        paint(painter(), tint);
        painter().SetBlend(BlendMode::Alpha);
        int differ = 0, lit = 0;
        for (int y = 40; y < 160; ++y)
            for (int x = 0; x < 100; ++x) {
                Rgba8 kept = target_->Pixel(x, y), direct = target_->Pixel(x + 100, y);
                lit += direct.r > 0;
                differ += std::abs(kept.r - direct.r) > 2 || std::abs(kept.g - direct.g) > 2;
            }
        EXPECT_GT(lit, 500);
        EXPECT_EQ(differ, 0);
    }
}

// The first thing drawn on a cleared target is kept once it is asked for twice in a row, and
// looks as drawn directly; drawn over anything else, or moved, it is drawn directly.
TEST_F(PictureTest, BackdropIsKeptOnlyOnTheBareBackground) {
    int painted = 0;
    auto paint = [&](Painter& p, Color tint) {
        ++painted;
        p.FillCircle({0, 0}, 40, Color{tint.r, tint.g, tint.b, 0.75f});
        p.SetBlend(BlendMode::Additive);
        p.Annulus({0, 0}, 36, 40, Color{0, 0, tint.b, 0.5f});
    };
    const Color background(0.1f, 0.1f, 0.2f), tint(0.2f, 0.3f, 0.6f);
    auto frame = [&](Vec2 at, bool drawFirst) {
        painter().Clear(background);
        if (drawFirst) painter().FillCircle({10, 10}, 5, Color(1, 0, 0));
        painter().SetTransform(
            Transform2D::ScaleBy(1.5f, -1.5f).Then(Transform2D::Translate(at.x, at.y)));
        painter().BackdropPicture(3, {-40, -40, 80, 80}, tint, paint);
        painter().SetTransform(Transform2D::Identity());
        painter().FillCircle({at.x, at.y}, 4, Color(0, 1, 0));  // drawn after, on top
        return target_->ReadPixels();
    };
    const auto direct = frame({100, 100}, false);
    EXPECT_EQ(painted, 1);
    const auto kept = frame({100, 100}, false);
    EXPECT_EQ(painted, 2) << "painted into its texture on the second frame";
    frame({100, 100}, false);
    EXPECT_EQ(painted, 2) << "then only copied";
    int differ = 0;
    for (std::size_t i = 0; i < direct.size(); ++i)
        differ += std::abs(direct[i].r - kept[i].r) > 1 || std::abs(direct[i].b - kept[i].b) > 1;
    EXPECT_EQ(differ, 0);
    EXPECT_GT(target_->Pixel(100, 100).g, 200);
    frame({100, 100}, true);
    frame({100, 100}, true);
    EXPECT_EQ(painted, 4) << "not on the bare background: drawn directly";
    EXPECT_GT(target_->Pixel(10, 10).r, 200) << "what lies beneath stays";
    frame({101, 100}, false);
    frame({102, 100}, false);
    EXPECT_EQ(painted, 6) << "moving: drawn directly";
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
    EXPECT_EQ(recorder.MeasureText("Score: 10", {20}).x,
              painter().MeasureText("Score: 10", {20}).x);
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

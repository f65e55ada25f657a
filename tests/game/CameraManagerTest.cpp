// Framing by screen shape, and the circle edge builder.

#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/render/WorldRenderer.h"
#include "play/CameraManager.h"
#include "play/InsideCircleEdgeCollider.h"

namespace gb {
namespace {

TEST(CameraManager, HalfHeightFollowsTheScreenShape) {
    struct Case {
        int w, h;
        float orthoSize;
    } cases[] = {
        {1080, 1920, 16.0f / 9 * 331.25f},  // 9:16
        {1200, 1600, 600},                  // 3:4
        {1000, 1500, 1.5f * 365},           // exactly 1.5
        {1000, 1550, 1.55f * 331.25f},      // the tall multiplier starts at 1.55
        {1000, 1000, 450},
        {1920, 1080, 253.125f},  // 16:9 landscape: the arena's height fills 92 %
        {2048, 1536, 337.5f},    // 4:3 landscape
        {2560, 1080, 253.125f},  // 21:9 keeps 16:9's framing instead of cropping the arena
        {2400, 1080, 253.125f},
    };
    for (const Case& c : cases) {
        // A fresh engine for each shape, with the screen size set before the scene loads, because
        // the camera is framed during loading.
        Engine e;
        e.input().screenWidth = c.w;
        e.input().screenHeight = c.h;
        e.scenes().Register(7, "level",
                            [](Engine& en) { en.Create("CameraManager")->Add<CameraManager>(); });
        e.LoadSceneNow(7);
        ASSERT_TRUE(CameraManager::instance);
        EXPECT_NEAR(CameraManager::instance->OrthoSize, c.orthoSize, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(MainCamera().orthographicSize, c.orthoSize, 0.01f);
        EXPECT_EQ(MainCamera().position, (Vec2{484.5f, 267.5f}));
    }
}

TEST(CameraManager, TheWholeArenaFitsFrom4To3To21To9InBothOrientations) {
    // Calls the formula directly on a camera that belongs to no scene.
    CameraManager camera;
    const float rim = 232;  // the arena's outer edge, beyond both paddles
    for (float longOverShort : {4.0f / 3, 16.0f / 10, 16.0f / 9, 2.0f, 20.0f / 9, 21.0f / 9})
        for (float heightOverWidth : {longOverShort, 1 / longOverShort}) {
            // Half the width is half the height divided by height over width. Both must reach 232
            // x 1.08 = 250.56; 16:9 landscape has 253.125 by 450.
            float halfHeight = camera.OrthoSizeFor(heightOverWidth);
            EXPECT_GE(halfHeight, rim * 1.08f) << heightOverWidth;
            EXPECT_GE(halfHeight / heightOverWidth, rim * 1.08f) << heightOverWidth;
        }
}

TEST(InsideCircleEdgeCollider, BuildsAClosedClockwiseCircleFromTheTop) {
    auto p = InsideCircleEdgeCollider::CirclePoints(50, 32);
    // 32 segments need 33 points, because the last repeats the first to close the circle. Point 8
    // is a quarter turn on, at the far right.
    ASSERT_EQ(p.size(), 33u);
    EXPECT_NEAR(p[0].x, 0, 1e-5f);
    EXPECT_NEAR(p[0].y, 50, 1e-5f);
    EXPECT_GT(p[1].x, 0) << "clockwise from the top";
    EXPECT_NEAR(p[32].x, p[0].x, 1e-3f);
    EXPECT_NEAR(p[32].y, p[0].y, 1e-3f);
    EXPECT_NEAR(p[8].x, 50, 1e-4f);
}

TEST(InsideCircleEdgeCollider, RebuildsWhenItsSettingsChange) {
    Engine e;
    Object* o = e.Create("Bumper");
    auto* circle = o->Add<InsideCircleEdgeCollider>();
    // Set before Awaken, so the first build already uses it; the point count stays at its default
    // of 32 segments.
    circle->Radius = 40;
    e.Awaken();
    ASSERT_TRUE(circle->EdgeCollider);
    EXPECT_EQ(circle->EdgeCollider->PointCount(), 33);
    EXPECT_EQ(circle->CurrentRadius, 40);
    circle->Radius = 60;
    circle->NumPoints = 16;
    // New settings take effect in the next frame, not on assignment. 16 segments then give 17
    // points, and CurrentRadius follows the radius that was built.
    e.Frame(0.02f);
    EXPECT_EQ(circle->EdgeCollider->PointCount(), 17);
    EXPECT_EQ(circle->CurrentRadius, 60);
    EXPECT_NEAR(circle->EdgeCollider->points()[0].y, 60, 1e-5f);
}

}  // namespace
}  // namespace gb

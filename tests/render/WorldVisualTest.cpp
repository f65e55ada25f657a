// Shape sprites and text meshes drawn through the world camera on the software target.

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/render/LocalDrawScope.h"
#include "platform/render/ShapeSprite.h"
#include "platform/render/TextMesh.h"
#include "platform/render/WorldRenderer.h"

namespace gb {
namespace {

// Places objects in an engine, draws them through a world camera onto the software target and
// checks which pixels light up. The camera is set so that one world unit is one pixel with y up,
// which lets expected positions be worked out by hand: world (10, -20) is pixel (110, 120).
// Objects stay in the engine between draws, so loops that reuse it remove each object and flush
// the removals before the next case.
class WorldVisualTest : public TargetTest {
protected:
    void SetUp() override {
        TargetTest::SetUp();
        camera.position = {0, 0};  // world (0, 0) at pixel (100, 100), one pixel per unit, y up
        camera.orthographicSize = kSize / 2;
        camera.viewport = {0, 0, kSize, kSize};
    }
    Object* Placed(Vec2 at, float rotation = 0, float scale = 1) {
        Object* o = engine.Create("visual");
        o->localPosition = {at, 0};
        o->localRotation = rotation;
        o->localScale = {scale, scale};
        return o;
    }
    void Draw() {
        painter().Clear(Color(0, 0, 0));
        DrawWorld(engine, camera, painter());
    }
    /// Pixel box of a world rectangle, inclusive, with one pixel of feather either side.
    static Box PixelsOf(Rect world) {
        // The y flip makes the rectangle's upper edge, y + h, the smallest row. For {-10, 5, 20,
        // 10} the columns run from 89 to 111 and the rows from 84 to 96.
        return {static_cast<int>(std::floor(kSize / 2 + world.x)) - 1,
                static_cast<int>(std::floor(kSize / 2 - world.y - world.h)) - 1,
                static_cast<int>(std::ceil(kSize / 2 + world.x + world.w)) + 1,
                static_cast<int>(std::ceil(kSize / 2 - world.y)) + 1};
    }

    Engine engine;
    Camera camera;
};

TEST_F(WorldVisualTest, VisualsDrawWhereTheirObjectMapsItsPoints) {
    Object* parent = Placed({30, -10}, 40, 2);
    Object* child = engine.Create("child", parent);
    child->localPosition = {5, 7, 0};
    child->localRotation = -65;
    child->localScale = {0.5f, 1.5f};
    Transform2D m = LocalDrawScope::ToWorld(*child);
    // Three points that are not on one line fix an affine map completely, so agreement here means
    // the two transforms match everywhere, within rounding.
    for (Vec2 p : {Vec2{0, 0}, Vec2{3, -4}, Vec2{-10, 2}}) {
        Vec2 want = child->TransformPoint(p), got = m.Apply(p);
        EXPECT_NEAR(got.x, want.x, 1e-4f);
        EXPECT_NEAR(got.y, want.y, 1e-4f);
    }
}

TEST_F(WorldVisualTest, EveryShapeDrawsWithinItsBoundsTurnedAndScaled) {
    struct Case {
        const char* name;
        VectorShape shape;
    };
    const Color white(1, 1, 1);
    const Case cases[] = {
        {"circle", VectorShape::Circle(12, white, {4, 2})},
        {"annulus", VectorShape::Annulus(14, 18, white)},
        {"arc", VectorShape::Arc(20, 6, 200, 340, white)},
        {"rounded rect", VectorShape::RoundedRect({40, 14}, 5, white, {0, -6})},
        {"line", VectorShape::Line({-20, -10}, {25, 15}, 4, white)},
        {"hexagon", VectorShape::Polygon(6, 16, white, 15)},
    };
    for (const Case& c : cases) {
        for (float glow : {0.0f, 8.0f}) {
            SCOPED_TRACE(testing::Message() << c.name << " glow " << glow);
            Object* o = Placed({-12, 9}, 30, 1.5f);
            auto* sprite = o->Add<ShapeSprite>();
            sprite->Add(c.shape).glow = glow;
            Draw();
            Box lit = LitBounds();
            // The limit comes from the sprite's own bounds, so those have to allow for the glow as
            // well as the turn and the scale.
            Box allowed = PixelsOf(sprite->WorldBounds());
            ASSERT_FALSE(lit.Empty());
            EXPECT_GE(lit.x0, allowed.x0);
            EXPECT_GE(lit.y0, allowed.y0);
            EXPECT_LE(lit.x1, allowed.x1);
            EXPECT_LE(lit.y1, allowed.y1);
            // Without both calls this shape would still be drawn in the next case and widen its
            // lit box.
            o->Remove();
            engine.FlushRemovals();
        }
    }
}

TEST_F(WorldVisualTest, GlowFadesOutwardAndTheTintColoursEveryLayer) {
    auto* sprite = Placed({0, 0})->Add<ShapeSprite>();
    sprite->color = Color(1, 0, 0);  // a red ring from white shapes
    sprite->Add(VectorShape::Annulus(30, 36, Color(1, 1, 1))).glow = 12;
    sprite->Add(VectorShape::Annulus(8, 12, Color(1, 1, 1, 0.5f)));  // inside the glow
    Draw();
    Rgba8 ring = target_->Pixel(100 + 33, 100);
    EXPECT_EQ(ring.r, 255);
    EXPECT_EQ(ring.g, 0);
    // The ring ends at 36 and its glow reaches 12 further, to 48. These pixel centres are 2.5, 6.5
    // and 10.5 past the ring, so brightness must fall but stay above zero; the probe at 50 is
    // beyond the glow.
    int near = Red(100 + 38, 100), mid = Red(100 + 42, 100), far = Red(100 + 46, 100);
    EXPECT_GT(near, mid);
    EXPECT_GT(mid, far);
    EXPECT_GT(far, 0);
    EXPECT_EQ(Red(100 + 50, 100), 0);
    EXPECT_NEAR(Red(100 + 10, 100), 128, 3);  // the half-transparent inner layer
    EXPECT_EQ(Red(100, 100), 0);
}

TEST_F(WorldVisualTest, TextMeshDrawsCentredOnItsObjectAndTurnsWithIt) {
    std::string error;
    ASSERT_TRUE(painter().LoadFonts(&error)) << error;
    struct Case {
        float rotation;
        bool tall;
    };
    // The row of letters is wider than it is tall, so a quarter turn must swap which side of the
    // lit box is longer. The centre stays at pixel (110, 120) in both cases.
    for (Case c : {Case{0, false}, Case{90, true}}) {
        SCOPED_TRACE(c.rotation);
        Object* o = Placed({10, -20}, c.rotation);
        auto* text = o->Add<TextMesh>();
        text->text = "HHHHH";
        text->size = 20;
        text->color = Color(1, 0.5f, 0);
        Draw();
        Box lit = LitBounds();
        ASSERT_FALSE(lit.Empty());
        EXPECT_NEAR((lit.x0 + lit.x1) / 2.0f, 110, 3);
        EXPECT_NEAR((lit.y0 + lit.y1) / 2.0f, 120, 3);
        EXPECT_EQ((lit.y1 - lit.y0) > (lit.x1 - lit.x0), c.tall);
        o->Remove();
        engine.FlushRemovals();
    }
}

TEST_F(WorldVisualTest, EmptyVisualsDrawNothing) {
    Placed({0, 0})->Add<ShapeSprite>();
    Placed({0, 0})->Add<TextMesh>();
    auto* bad = Placed({0, 0})->Add<ShapeSprite>();
    // A polygon with two sides and a negative radius, then a circle with a NaN radius, must be
    // skipped without lighting a pixel.
    bad->Add(VectorShape::Polygon(2, -5));
    bad->Add(VectorShape::Circle(std::nanf("")));
    Draw();
    EXPECT_TRUE(LitBounds().Empty());
}

}  // namespace
}  // namespace gb

// Anchors, pivots, offsets and the canvas's scale rule place elements where the layout says.

#include "UiTestSupport.h"
#include "platform/ui/Panel.h"

namespace gb::test {
namespace {

// Compares rectangles side by side within a hundredth of a unit, and serves tests that place
// elements by anchors, pivots, offsets and scale and then read the result. CanvasRect has its
// origin at the lower left with y up, while PixelRect is in window pixels with y down from the
// top. The fixture's 1080 x 1920 window gives scale 1, so other sizes are set with SetScreen
// before the rectangles are read.
void ExpectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.w, want.w, 0.01f);
    EXPECT_NEAR(got.h, want.h, 0.01f);
}

// One placement and the canvas rectangle it must give, as lower-left corner, width and height.
struct AnchorCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect canvasRect;
};

class AnchorTest : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, ResolvesAgainstTheReferenceCanvas) {
    const AnchorCase& c = GetParam();
    auto* e = Make<Panel>("e");
    e->anchorMin = c.anchorMin;
    e->anchorMax = c.anchorMax;
    e->pivot = c.pivot;
    e->anchoredPosition = c.position;
    e->sizeDelta = c.size;
    ExpectRect(e->CanvasRect(), c.canvasRect);
}

// Size is the anchor span plus sizeDelta, and the pivot lands on the anchor point plus the
// position. For the off-centre pivot the point is (540, 960 + 94) = (540, 1054), so the corner is
// 540 - 0.25 * 400 = 440 and 1054 - 0.75 * 200 = 904. For the bottom bar the width is 1080 - 100 =
// 980.
INSTANTIATE_TEST_SUITE_P(
    Layout, AnchorTest,
    ::testing::Values(
        AnchorCase{"centred",
                   {.5f, .5f},
                   {.5f, .5f},
                   {.5f, .5f},
                   {0, 0},
                   {100, 100},
                   {490, 910, 100, 100}},
        AnchorCase{
            "top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {20, 1790, 200, 100}},
        AnchorCase{"stretched with inset",
                   {0, 0},
                   {1, 1},
                   {.5f, .5f},
                   {0, 0},
                   {-40, -40},
                   {20, 20, 1040, 1880}},
        AnchorCase{
            "bottom bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 50}, {-100, 200}, {50, 50, 980, 200}},
        AnchorCase{"right edge, right pivot",
                   {1, .5f},
                   {1, .5f},
                   {1, .5f},
                   {-10, 0},
                   {300, 120},
                   {770, 900, 300, 120}},
        AnchorCase{"off-centre pivot",
                   {.5f, .5f},
                   {.5f, .5f},
                   {.25f, .75f},
                   {0, 94},
                   {400, 200},
                   {440, 904, 400, 200}}),
    [](const ::testing::TestParamInfo<AnchorCase>& param) {
        std::string s = param.param.what;
        // Test names may hold only letters, digits and underscores, so "top-left corner" becomes
        // "top_left_corner". The cast keeps isalnum defined for characters with negative values.
        for (char& ch : s)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

TEST_F(UiTest, ChildrenResolveInsideTheirParentsScaledRect) {
    auto* parent = Make<Panel>("parent");
    parent->sizeDelta = {200, 200};
    parent->object()->localScale = {2, 2};
    auto* child = Make<Panel>("child", parent->object());
    child->Place({1, 1}, {0, 0}, {50, 50}, {1, 1});
    // The parent covers 400 x 400 about the centre; the child's top-right corner is its own.
    ExpectRect(parent->CanvasRect(), {340, 760, 400, 400});
    // The child's 50 units double with the parent's scale to 100, and its top-right corner sits at
    // (740, 1160), which puts the lower left at (640, 1060).
    ExpectRect(child->CanvasRect(), {640, 1060, 100, 100});
}

TEST_F(UiTest, OffsetsPlaceTheLowerLeftAndUpperRightCorners) {
    auto* e = Make<Panel>("e");
    e->anchorMin = {0, 0};
    e->anchorMax = {1, 1};
    // An uneven pivot shows that offsets fix the corners whatever the pivot: the right edge is
    // 1080 - 30 = 1050 and the top 1920 - 40 = 1880, hence 1040 x 1860.
    e->pivot = {0.2f, 0.9f};
    e->SetOffsets({10, 20}, {-30, -40});
    ExpectRect(e->CanvasRect(), {10, 20, 1040, 1860});
}

TEST_F(UiTest, PixelRectIsYDownAtTheWindowsScale) {
    SetScreen(540, 960);
    auto* e = Make<Panel>("e");
    e->sizeDelta = {100, 100};
    e->anchoredPosition = {0, 200};
    // The scale is 0.5. The element's top edge is at canvas y 960 + 200 + 50 = 1210, so its pixel
    // y is (1920 - 1210) * 0.5 = 355.
    ExpectRect(e->PixelRect(), {245, 355, 50, 50});
}

struct ScaleCase {
    int w, h;
    Canvas::ScaleMode mode;
    float scale;
    Vec2 canvasSize;
};

class CanvasScaleTest : public UiTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, FitsTheWindow) {
    const ScaleCase& c = GetParam();
    SetScreen(c.w, c.h);
    canvas->scaleMode = c.mode;
    EXPECT_NEAR(canvas->Scale(), c.scale, 1e-4f);
    Rect r = canvas->CanvasRect();
    EXPECT_NEAR(r.w, c.canvasSize.x, 0.05f);
    EXPECT_NEAR(r.h, c.canvasSize.y, 0.05f);
}

// A portrait or square window takes the smaller of w / 1080 and h / 1920, so 1080 x 1080 gives
// 0.5625 and a canvas 1920 units wide. A landscape window takes h / 1080: 1536 / 1080 = 1.4222,
// and 2048 / 1.4222 = 1440 units across. An empty window must give scale 1 and an empty canvas
// instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasScaleTest,
    ::testing::Values(ScaleCase{1080, 1920, Canvas::ScaleMode::Expand, 1, {1080, 1920}},
                      ScaleCase{540, 960, Canvas::ScaleMode::Expand, 0.5f, {1080, 1920}},
                      ScaleCase{1080, 2340, Canvas::ScaleMode::Expand, 1, {1080, 2340}},
                      // Landscape keeps the portrait width as its height: no shrinking.
                      ScaleCase{1920, 1080, Canvas::ScaleMode::Expand, 1, {1920, 1080}},
                      ScaleCase{2560, 1080, Canvas::ScaleMode::Expand, 1, {2560, 1080}},
                      ScaleCase{2048, 1536, Canvas::ScaleMode::Expand, 1.4222f, {1440, 1080}},
                      ScaleCase{1080, 1080, Canvas::ScaleMode::Expand, 0.5625f, {1920, 1920}},
                      ScaleCase{1920, 1080, Canvas::ScaleMode::MatchWidthOrHeight, 1, {1920, 1080}},
                      ScaleCase{0, 0, Canvas::ScaleMode::Expand, 1, {0, 0}}));

TEST_F(UiTest, LandscapeWindowKeepsCornerAnchorsAndShrinksTallWindowsToFit) {
    SetScreen(1920, 1080);
    auto* topRight = Make<Panel>("topRight");
    topRight->Place({1, 1}, {0, 0}, {100, 100}, {1, 1});
    auto* window = Make<Panel>("window");
    window->sizeDelta = {1080, 1920};
    window->fitInside = true;
    auto* short_ = Make<Panel>("short");
    short_->sizeDelta = {800, 600};
    short_->fitInside = true;
    // At scale 1 the corner element's left edge is 1920 - 100 = 1820, and its pixel y is 0 because
    // pixels count down from the top.
    ExpectRect(topRight->PixelRect(), {1820, 0, 100, 100});
    // A window laid out for a portrait screen shrinks about its centre to the height less the
    // margins; one that fits keeps its size.
    float k = (1080 - 2 * window->fitMargin) / 1920;
    ExpectRect(window->PixelRect(), {(1920 - 1080 * k) / 2, window->fitMargin, 1080 * k, 1920 * k});
    ExpectRect(short_->PixelRect(), {560, 240, 800, 600});
}

TEST_F(UiTest, PixelAndCanvasPointsRoundTrip) {
    SetScreen(1920, 1080);
    // The y axis flips on the way: at scale 1 pixel y 456 becomes canvas y 1080 - 456 = 624 and
    // must come back unchanged.
    Vec2 p = canvas->CanvasToPixel(canvas->PixelToCanvas({123, 456}));
    EXPECT_NEAR(p.x, 123, 1e-3f);
    EXPECT_NEAR(p.y, 456, 1e-3f);
    EXPECT_NEAR(canvas->PixelToCanvas({0, 1080}).y, 0, 1e-3f);  // window bottom is canvas y 0
}

}  // namespace
}  // namespace gb::test

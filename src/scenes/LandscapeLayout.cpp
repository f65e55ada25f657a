#include "scenes/LandscapeLayout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "arcade/LevelFile.h"
#include "arcade/PickArea.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIElement.h"
#include "play/CameraManager.h"
#include "ui/LandscapeWindows.h"

namespace gb::landscape {

namespace {

Vec2 Screen(Engine& e) {
    return {static_cast<float>(e.input().screenWidth), static_cast<float>(e.input().screenHeight)};
}

// The canvas's width in its own units on this screen.
float CanvasWidth(Engine& e) {
    Canvas scale;
    Vec2 s = Screen(e);
    return s.x / scale.ScaleFor(s);
}

/// Re-anchors the element named `name` at `anchor` of its parent, its pivot at `pivot`.
UIElement* Place(Engine& e, const std::string& name, Vec2 anchor, Vec2 position,
                 Vec2 pivot = {0.5f, 0.5f}) {
    Object* o = e.FindEvenHidden(name);
    UIElement* u = o ? o->Get<UIElement>() : nullptr;
    if (!u) return nullptr;
    u->anchorMin = u->anchorMax = anchor;
    u->pivot = pivot;
    u->anchoredPosition = position;
    return u;
}

void Resize(UIElement* u, Vec2 size) {
    if (u) u->sizeDelta = size;
}

}  // namespace

bool IsLandscape(Engine& e) {
    return Canvas::Landscape(Screen(e));
}

float ColumnWidth(Engine& e) {
    if (!IsLandscape(e)) return 0;
    Vec2 s = Screen(e);
    CameraManager camera;
    float arenaPixels = 2 * LevelFile::kArenaRadius * (s.y / 2) / camera.OrthoSizeFor(s.y / s.x);
    Canvas scale;
    return std::max(0.0f, (s.x - arenaPixels) / 2 / scale.ScaleFor(s));
}

void ArrangePlayHud(Engine& e) {
    const float col = std::min(ColumnWidth(e), 560.0f);
    if (col <= 0) return;
    e.Create("LandscapeWindows")->Add<LandscapeWindows>();
    // Left column: three rows of hearts, life countdown and batteries.
    Resize(Place(e, "livesPanel", {0, 1}, {0, 0}, {0, 1}), {col, 290});
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        const Vec2 at{70.0f + 86 * i, -55};
        Place(e, "heartEmpty" + n, {0, 1}, at);
        Place(e, "heart" + n, {0, 1}, at);
    }
    Place(e, "LifeTimerText", {0, 1}, {150, -145});
    Place(e, "batteryIcon", {0, 1}, {70, -235});
    Place(e, "BatteriesText", {0, 1}, {220, -235});
    // Power-up indicators two by two under it.
    const char* indicators[] = {"PU2", "PU3", "PU4", "PU5"};
    for (int i = 0; i < 4; ++i)
        Place(e, indicators[i], {0, 1}, {90.0f + 170 * (i % 2), -360.0f - 100 * (i / 2)});
    Resize(Place(e, "UIScore", {0, 1}, {col / 2, -400}), {col - 20, 160});

    // Right column: the scores over the paddle icons, and the pause button under them.
    Resize(Place(e, "scorePanel", {1, 1}, {0, -94}, {1, 1}), {col, 300});
    Resize(Place(e, "scoreText", {0.5f, 1}, {0, -55}), {col - 30, 90});
    Resize(Place(e, "highScoreText", {0.5f, 1}, {0, -135}), {col - 30, 70});
    Resize(Place(e, "cmHighScore", {0.5f, 1}, {0, -200}), {col - 30, 60});
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        const Vec2 at{-70.0f + 70 * i, 40};
        Place(e, "UIPaddle" + n, {0.5f, 0}, at);
        Place(e, "paddleFlash" + n, {0.5f, 0}, at);
    }
    Place(e, "pauseButton", {1, 1}, {-90, -490});
}

void ArrangeTitle(Engine& e) {
    if (!IsLandscape(e)) return;
    e.Create("LandscapeWindows")->Add<LandscapeWindows>();
    const float width = CanvasWidth(e);
    // The right column's groups are 1060 wide; the left column takes what is left.
    const float left = std::max(400.0f, (width - 1060) / 2);
    Resize(Place(e, "titleText", {0, 1}, {left, -200}), {2 * left - 40, 200});
    Resize(Place(e, "taglineText", {0, 1}, {left, -320}), {2 * left - 40, 100});
    Place(e, "playButton", {0, 0.5f}, {left, 60});
    Place(e, "modesButton", {0, 0.5f}, {left, -130});
    Place(e, "chillScoreText", {0, 0.5f}, {left - 230, -250});
    Place(e, "challengeScoreText", {0, 0.5f}, {left + 230, -250});
    Place(e, "resourceRow", {1, 0.5f}, {-540, 200});
    for (const char* name : {"inventoryBorder", "inventoryCounts", "InventoryLockPanel"})
        Place(e, name, {1, 0.5f}, {-540, -20});
    Place(e, "bottomRow", {1, 0}, {-540, 150});
}

void ArrangeArcadeChoice(Engine& e) {
    if (!IsLandscape(e)) return;
    e.Create("LandscapeWindows")->Add<LandscapeWindows>();
    constexpr float kPitch = 490;  // an area button and the gap after it
    UIElement* grid = Place(e, "areaGrid", {0.5f, 0.5f}, {0, -60});
    if (!grid) return;
    const float k = std::min(1.0f, (CanvasWidth(e) - 40) / (5 * kPitch));
    grid->sizeDelta = {5 * kPitch, 520};
    grid->object()->localScale = {k, k};
    for (int a = 1; a <= PickArea::kAreas; ++a) {
        const std::string n = std::to_string(a);
        Place(e, "areaButton" + n, {0.5f, 0.5f},
              {kPitch * static_cast<float>((a - 1) % 5 - 2), (a <= 5 ? 130.0f : -130.0f)});
    }
}

}  // namespace gb::landscape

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
#include "ui/ScreenArrangement.h"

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
UIElement* Place(ScreenArrangement& a, const std::string& name, Vec2 anchor, Vec2 position,
                 Vec2 pivot = {0.5f, 0.5f}) {
    UIElement* u = a.Move(name);
    if (!u) return nullptr;
    u->anchorMin = u->anchorMax = anchor;
    u->pivot = pivot;
    u->anchoredPosition = position;
    return u;
}

void Resize(UIElement* u, Vec2 size) {
    if (u) u->sizeDelta = size;
}

// Made last in the scene, so that it arranges after everything else has woken.
void Follow(Engine& e, void (*pass)(ScreenArrangement&)) {
    e.Create("ScreenArrangement")->Add<ScreenArrangement>()->landscape = pass;
}

void PlayHudPass(ScreenArrangement& a) {
    Engine& e = a.engine();
    const float col = std::min(ColumnWidth(e), 560.0f);
    if (col <= 0) return;
    // Left column: three rows of hearts, life countdown and batteries.
    Resize(Place(a, "livesPanel", {0, 1}, {0, 0}, {0, 1}), {col, 290});
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        const Vec2 at{70.0f + 86 * i, -55};
        Place(a, "heartEmpty" + n, {0, 1}, at);
        Place(a, "heart" + n, {0, 1}, at);
    }
    Place(a, "LifeTimerText", {0, 1}, {150, -145});
    Place(a, "batteryIcon", {0, 1}, {70, -235});
    Place(a, "BatteriesText", {0, 1}, {220, -235});
    // Power-up indicators two by two under it.
    const char* indicators[] = {"PU2", "PU3", "PU4", "PU5"};
    for (int i = 0; i < 4; ++i)
        Place(a, indicators[i], {0, 1}, {90.0f + 170 * (i % 2), -360.0f - 100 * (i / 2)});
    Resize(Place(a, "UIScore", {0, 1}, {col / 2, -400}), {col - 20, 160});

    // Right column: the scores over the paddle icons, and the pause button under them.
    Resize(Place(a, "scorePanel", {1, 1}, {0, -94}, {1, 1}), {col, 300});
    Resize(Place(a, "scoreText", {0.5f, 1}, {0, -55}), {col - 30, 90});
    Resize(Place(a, "highScoreText", {0.5f, 1}, {0, -135}), {col - 30, 70});
    Resize(Place(a, "cmHighScore", {0.5f, 1}, {0, -200}), {col - 30, 60});
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        const Vec2 at{-70.0f + 70 * i, 40};
        Place(a, "UIPaddle" + n, {0.5f, 0}, at);
        Place(a, "paddleFlash" + n, {0.5f, 0}, at);
    }
    Place(a, "pauseButton", {1, 1}, {-90, -490});
}

void TitlePass(ScreenArrangement& a) {
    const float width = CanvasWidth(a.engine());
    // The right column's groups are 1060 wide; the left column takes what is left.
    const float left = std::max(400.0f, (width - 1060) / 2);
    Resize(Place(a, "titleText", {0, 1}, {left, -200}), {2 * left - 40, 200});
    Resize(Place(a, "taglineText", {0, 1}, {left, -320}), {2 * left - 40, 100});
    Place(a, "playButton", {0, 0.5f}, {left, 60});
    Place(a, "modesButton", {0, 0.5f}, {left, -130});
    Place(a, "chillScoreText", {0, 0.5f}, {left - 230, -250});
    Place(a, "challengeScoreText", {0, 0.5f}, {left + 230, -250});
    Place(a, "resourceRow", {1, 0.5f}, {-540, 200});
    for (const char* name : {"inventoryBorder", "inventoryCounts", "InventoryLockPanel"})
        Place(a, name, {1, 0.5f}, {-540, -20});
    Place(a, "bottomRow", {1, 0}, {-540, 150});
}

void ArcadeChoicePass(ScreenArrangement& a) {
    constexpr float kPitch = 490;  // an area button and the gap after it
    UIElement* grid = Place(a, "areaGrid", {0.5f, 0.5f}, {0, -60});
    if (!grid) return;
    const float k = std::min(1.0f, (CanvasWidth(a.engine()) - 40) / (5 * kPitch));
    grid->sizeDelta = {5 * kPitch, 520};
    grid->object()->localScale = {k, k};
    for (int n = 1; n <= PickArea::kAreas; ++n)
        Place(a, "areaButton" + std::to_string(n), {0.5f, 0.5f},
              {kPitch * static_cast<float>((n - 1) % 5 - 2), (n <= 5 ? 130.0f : -130.0f)});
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
    Follow(e, PlayHudPass);
}

void ArrangeTitle(Engine& e) {
    Follow(e, TitlePass);
}

void ArrangeArcadeChoice(Engine& e) {
    Follow(e, ArcadeChoicePass);
}

}  // namespace gb::landscape

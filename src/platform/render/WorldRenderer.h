#pragma once
// The main camera and drawing the world's visuals through it.

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"

namespace gb {

/// The camera that frames the world; also converts pointer pixels for the engine's touch areas.
class SceneCamera final : public Camera, public ScreenMapper {
public:
    Vec2 ScreenToWorld(Vec2 pixel) const override { return Camera::ScreenToWorld(pixel); }
    Vec2 WorldToScreen(Vec2 world) const override { return Camera::WorldToScreen(world); }
};

SceneCamera& MainCamera();

/// Draws every shown, enabled Visual: farthest first, then by sorting order, then creation.
void DrawWorld(const Engine& engine, const Camera& camera, Painter& painter);

}  // namespace gb

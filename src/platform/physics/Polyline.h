#pragma once
// Point-list clean-up before shapes reach Box2D, whose asserts abort on points too close
// together, on degenerate polygons and on non-finite numbers.

#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace gb {

/// Closer points than this (world units) are merged; Box2D needs more than 0.05.
constexpr float kMinPointSpacing = 0.1f;

/// Copies `in` without points closer than kMinPointSpacing to the previous kept one and, for
/// a loop, without trailing points that repeat the first. False (with a reason) when a point
/// is not finite or fewer than 3 (loop) or 2 (chain) points remain.
bool CleanPolyline(std::span<const Vec2> in, bool loop, std::vector<Vec2>* out, std::string* error);

/// Twice the signed area: positive for counter-clockwise points.
float SignedArea2(std::span<const Vec2> points);

/// Counter-clockwise convex hull of 3..8 points with a real area, or false with a reason.
bool ConvexHull(std::span<const Vec2> in, std::vector<Vec2>* out, std::string* error);

}  // namespace gb

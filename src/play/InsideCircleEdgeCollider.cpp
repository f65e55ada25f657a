/*
 * Computes points around a circle and hands them to an edge collider on the same object. Update
 * compares the radius and point count last built with the wanted ones and rebuilds on a
 * difference.
 */
#include "play/InsideCircleEdgeCollider.h"

#include <cmath>

#include "platform/physics/EdgeCollider.h"

namespace gb {

std::vector<Vec2> InsideCircleEdgeCollider::CirclePoints(float radius, int32_t numPoints) {
    if (numPoints < 3) numPoints = 3;  // fewer points make no closed circle
    std::vector<Vec2> points(static_cast<size_t>(numPoints) + 1);
    // A full turn in radians, split evenly. Four points at radius 1 give about (0, 1), (1, 0), (0,
    // -1), (-1, 0) and (0, 1) again.
    const float step = 6.2831855f / static_cast<float>(numPoints);
    for (int32_t i = 0; i <= numPoints; ++i) {
        const float angle = step * static_cast<float>(i);
        points[static_cast<size_t>(i)] = {std::sin(angle) * radius, std::cos(angle) * radius};
    }
    return points;
}

void InsideCircleEdgeCollider::Awake() {
    CreateCircle();
}

void InsideCircleEdgeCollider::CreateCircle() {
    gb::EdgeCollider* edge = EdgeCollider.get();
    if (!edge) edge = object()->Get<gb::EdgeCollider>();
    if (!edge) {
        edge = object()->Add<gb::EdgeCollider>();
        // Set on a newly added collider alone; one already present keeps its own loop and side
        // settings.
        edge->loop = true;
        edge->side = LoopSide::Both;
    }
    EdgeCollider = edge;
    edge->SetPoints(CirclePoints(Radius, NumPoints));
    CurrentRadius = Radius;
}

void InsideCircleEdgeCollider::Update() {
    gb::EdgeCollider* edge = EdgeCollider.get();
    if (!edge || Radius != CurrentRadius || NumPoints + 1 != edge->PointCount()) CreateCircle();
}

}  // namespace gb

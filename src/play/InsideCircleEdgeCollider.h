#pragma once
// Gives its object a circular physics edge: a closed polyline of NumPoints segments starting at
// the top and running clockwise, rebuilt when Radius or NumPoints change.

#include <cstdint>
#include <vector>

#include "platform/core/Core.h"

namespace gb {

class EdgeCollider;

class InsideCircleEdgeCollider : public Behaviour {
public:
    float Radius = 1;
    int32_t NumPoints = 32;
    Ref<gb::EdgeCollider> EdgeCollider;  // named as the component it refers to
    float CurrentRadius = 0;

    GB_INSPECT(InsideCircleEdgeCollider, Radius, NumPoints, CurrentRadius)

    void Awake() override;
    void Update() override;
    /// Builds the edge on the object's EdgeCollider (added if missing).
    void CreateCircle();

    /// NumPoints + 1 points of a circle of `radius`, the last repeating the first.
    static std::vector<Vec2> CirclePoints(float radius, int32_t numPoints);
};

}  // namespace gb

#pragma once
// Box2D backend internals: point, circle and ray queries over the world's enabled shapes.
// Positions and lengths in and out are in Box2D metres.

#include <box2d/box2d.h>

#include <vector>

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RecordTable.h"

namespace gb {

class WorldQueries {
public:
    WorldQueries(const b2World& world, const RecordTable& records)
        : world_(world), records_(records) {}

    std::vector<QueryHit> OverlapPoint(b2Vec2 point, bool includeSensors) const;
    std::vector<QueryHit> OverlapCircle(b2Vec2 center, float radius, bool includeSensors) const;
    /// The nearest hit of a segment of non-zero length; `hit->point` is in metres.
    bool RayCast(b2Vec2 from, b2Vec2 to, RayHit* hit) const;

private:
    bool Searchable(const b2Fixture* f, bool includeSensors) const;
    QueryHit HitOf(const b2Fixture* f) const;
    // Calls `test` once per distinct fixture whose box meets `box`; adds the hits it accepts.
    template <class Test>
    std::vector<QueryHit> Collect(const b2AABB& box, bool includeSensors, Test test) const;

    const b2World& world_;
    const RecordTable& records_;
};

}  // namespace gb

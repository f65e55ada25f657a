/*
 * Answers point, circle and ray queries by letting Box2D find candidate fixtures and turning the
 * accepted ones into hits with handles, owner and tag. The overlap queries share Collect, which
 * takes the exact test as a parameter; RayCast uses a callback of its own. Both paths filter
 * through Searchable, and both find the shape's record through the slot number in the fixture's
 * user data.
 */
#include "platform/physics/WorldQueries.h"

#include <algorithm>

namespace gb {
namespace {

template <class Fn>
class BoxQuery : public b2QueryCallback {
public:
    explicit BoxQuery(Fn fn) : fn_(fn) {}
    bool ReportFixture(b2Fixture* fixture) override {
        fn_(fixture);
        // True tells Box2D to go on to the next fixture.
        return true;
    }

private:
    Fn fn_;
};

template <class Accept>
class NearestRay : public b2RayCastCallback {
public:
    explicit NearestRay(Accept accept) : accept_(accept) {}
    // Box2D reports fixtures in no set order of distance. Each accepted hit shortens the ray to
    // its own fraction, so after one at 0.6 a later one must lie nearer, and the last one stored
    // is the nearest.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& at, const b2Vec2& normalAt,
                        float atFraction) override {
        if (!accept_(fixture)) return -1;  // pass through it
        found = fixture;
        point = at;
        normal = normalAt;
        fraction = atFraction;
        return atFraction;  // only nearer hits from now on
    }

    const b2Fixture* found = nullptr;
    b2Vec2 point{0, 0}, normal{0, 0};
    float fraction = 0;

private:
    Accept accept_;
};

}  // namespace

bool WorldQueries::Searchable(const b2Fixture* f, bool includeSensors) const {
    return records_.ShapeAt(RecordTable::SlotOf(f)).enabled && (includeSensors || !f->IsSensor());
}

QueryHit WorldQueries::HitOf(const b2Fixture* f) const {
    uint32_t slot = RecordTable::SlotOf(f);
    const ShapeRecord& s = records_.ShapeAt(slot);
    QueryHit hit;
    // Handles carry the current generation, so a hit kept after its shape is freed goes stale
    // rather than naming the slot's next user.
    hit.body = records_.BodyHandle(s.bodySlot);
    hit.shape = records_.ShapeHandle(slot);
    hit.owner = records_.OwnerOf(s);
    hit.tag = records_.TagText(records_.TagOf(s));
    return hit;
}

template <class Test>
std::vector<QueryHit> WorldQueries::Collect(const b2AABB& box, bool includeSensors,
                                            Test test) const {
    std::vector<QueryHit> hits;
    // A line reports each of its edges' boxes; test its fixture once.
    std::vector<const b2Fixture*> seen;
    auto visit = [&](const b2Fixture* f) {
        if (std::find(seen.begin(), seen.end(), f) != seen.end()) return;
        // Noted before the tests, so that a refused fixture is not tested again for its other
        // edges.
        seen.push_back(f);
        if (!Searchable(f, includeSensors) || !test(f)) return;
        QueryHit hit = HitOf(f);
        // Both chains of a two-sided line belong to one shape.
        bool known = std::any_of(hits.begin(), hits.end(),
                                 [&](const QueryHit& h) { return h.shape == hit.shape; });
        if (!known) hits.push_back(hit);
    };
    BoxQuery query(visit);
    // Box2D's tree holds enlarged boxes, so a fixture reported here may still lie outside `box`;
    // `test` settles it.
    world_.QueryAABB(&query, box);
    return hits;
}

std::vector<QueryHit> WorldQueries::OverlapPoint(b2Vec2 point, bool includeSensors) const {
    b2AABB box{point, point};
    // Lines are not found by a point: a Box2D chain has no inside and its TestPoint returns false.
    return Collect(box, includeSensors, [&](const b2Fixture* f) { return f->TestPoint(point); });
}

std::vector<QueryHit> WorldQueries::OverlapCircle(b2Vec2 center, float radius,
                                                  bool includeSensors) const {
    b2CircleShape circle;
    circle.m_radius = radius;
    // The circle's own centre stays at zero; this transform puts it in place.
    b2Transform at(center, b2Rot(0));
    b2AABB box{center - b2Vec2(radius, radius), center + b2Vec2(radius, radius)};
    return Collect(box, includeSensors, [&](const b2Fixture* f) {
        const b2Shape* shape = f->GetShape();
        const b2Transform& xf = f->GetBody()->GetTransform();
        // A chain has one child per edge, and touching one of them is enough.
        for (int32 i = 0; i < shape->GetChildCount(); ++i) {
            if (b2TestOverlap(&circle, 0, shape, i, at, xf)) return true;
        }
        return false;
    });
}

// Sensors and disabled shapes let the ray through. On a miss `*hit` is left as it was.
bool WorldQueries::RayCast(b2Vec2 from, b2Vec2 to, RayHit* hit) const {
    NearestRay ray([this](const b2Fixture* f) { return Searchable(f, false); });
    world_.RayCast(&ray, from, to);
    if (!ray.found) return false;
    hit->hit = HitOf(ray.found);
    hit->point = {ray.point.x, ray.point.y};
    hit->normal = {ray.normal.x, ray.normal.y};
    hit->fraction = ray.fraction;
    return true;
}

}  // namespace gb

// The arena: its rim beyond the paddles' path, the named markers the round reads, and bumpers.

#include "platform/core/Core.h"
#include "platform/render/ShapeSprite.h"
#include "play/InsideCircleEdgeCollider.h"
#include "scenes/templates/Templates.h"

namespace gb {

namespace {
constexpr Color kRim = Color::Rgb(0x2a4cff);
constexpr Color kFloor = Color::Rgb(0x0d1430);
constexpr Color kBumper = Color::Rgb(0xf4f7ff);
// The aim markers stand a little either side of the centre, so a launch from the resting
// place never runs straight up and down.
constexpr float kAimOffset = 30;

Object* Marker(Engine& e, Object* parent, const char* name, Vec2 offset) {
    Object* o = e.Create(name, parent);
    o->localPosition = Vec3(offset, 0);
    return o;
}
}  // namespace

Object* BuildArena(Engine& e, const LevelFile& level) {
    Object* a = e.Create("Arena");
    a->localPosition = Vec3(arena::kCentre, 20);  // behind everything
    auto* look = a->Add<ShapeSprite>();
    look->Add(VectorShape::Circle(LevelFile::kArenaRadius - 2, kFloor.WithAlpha(0.75f)));
    look->Add(
        VectorShape::Annulus(arena::kPaddleInner - 1, arena::kPaddleInner, kRim.WithAlpha(0.35f)));
    look->Add(VectorShape::Annulus(LevelFile::kArenaRadius - 2, LevelFile::kArenaRadius, kRim)
                  .WithGlow(10, 0.4f));

    Marker(e, a, "playArea", {});
    Marker(e, a, "ZenAimPoint", {-kAimOffset, 0});
    Marker(e, a, "ZenAimPoint2", {kAimOffset, 0});

    for (const BumperSpec& b : level.bumpers) {
        Object* bumper = e.Create("Bumper");
        bumper->tag = "Bumper";
        bumper->localPosition = Vec3(arena::kCentre + b.position, 0);
        auto* edge = bumper->Add<InsideCircleEdgeCollider>();
        edge->Radius = b.radius;
        edge->NumPoints = 32;
        auto* s = bumper->Add<ShapeSprite>();
        s->blend = BlendMode::Additive;
        s->Add(VectorShape::Annulus(b.radius - 3, b.radius, kBumper).WithGlow(6, 0.5f));
    }
    return a;
}

}  // namespace gb

// Breakable rings and the groups they turn in.

#include <cmath>

#include "platform/core/Core.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/ShapeSprite.h"
#include "rings/Bricks.h"
#include "scenes/templates/Templates.h"

namespace gb {

namespace {

// Ring colours by strength: the layers tell strength apart, the colour only helps.
constexpr Color kOuter[3] = {Color::Rgb(0x3ee8ff), Color::Rgb(0x5a8cff), Color::Rgb(0xb46bff)};
constexpr Color kLayer = Color::Rgb(0xdff9ff);

// Turns its object: a steady spin, plus a swing back and forth when twitch is set.
class GroupTurn : public Behaviour {
public:
    float spin = 0;
    float twitch = 0;
    float period = 2;

    GB_INSPECT(GroupTurn, spin, twitch, period)

    void Update() override {
        time_ += Time::deltaTime;
        float angle = spin * time_;
        if (twitch != 0 && period > 0) angle += twitch * std::sin(2 * kPi * time_ / period);
        object()->localRotation = angle;
    }

private:
    float time_ = 0;
};

Object* Layer(Engine& e, Object* ring, const char* name, VectorShape shape) {
    Object* o = e.Create(name, ring);
    o->localPosition.z = -0.1f;
    auto* s = o->Add<ShapeSprite>();
    s->blend = BlendMode::Additive;
    s->Add(shape);
    return o;
}

}  // namespace

Object* BuildBreakableRing(Engine& e, const RingSpec& spec, Vec2 position, Object* parent) {
    Object* ring = e.Create("Ring", parent);
    ring->tag = "Ring";
    ring->SetPosition(Vec3(position, 0));
    auto* collider = ring->Add<CircleCollider>();
    collider->radius = spec.radius;
    collider->restitution = 1;

    const float r = spec.radius;
    const int tier = spec.strength >= 3 ? 2 : spec.strength - 1;
    auto* look = ring->Add<ShapeSprite>();
    look->blend = BlendMode::Additive;
    look->Add(VectorShape::Annulus(r * 0.74f, r, kOuter[tier]).WithGlow(r * 0.45f, 0.5f));

    auto* bricks = ring->Add<Bricks>();
    bricks->middleRing = Layer(e, ring, "middleRing",
                               VectorShape::Annulus(r * 0.44f, r * 0.6f, kLayer.WithAlpha(0.85f)));
    bricks->centerRing =
        Layer(e, ring, "centerRing", VectorShape::Circle(r * 0.28f, kLayer.WithAlpha(0.9f)));
    // A ring shows one inner layer per hit it takes beyond the first.
    if (spec.strength < 2) bricks->middleRing->SetActive(false);
    if (spec.strength < 3) bricks->centerRing->SetActive(false);

    bricks->hitsLeft = spec.strength;
    bricks->powerUpType = spec.powerUpType;
    bricks->powerUpChanceSet = spec.powerUpChance;
    bricks->scoreUpChanceSet = spec.scoreUpChance;
    bool* flags[8] = {&bricks->PU2, &bricks->PU3, &bricks->PU4, &bricks->PU5,
                      &bricks->PU6, &bricks->PU7, &bricks->PU8, &bricks->PU9};
    for (int i = 0; i < 8; ++i) *flags[i] = spec.PU[i];
    bricks->flash = FlashTemplate(kOuter[tier]);
    bricks->scoreText = FloatingTextTemplate("", Color::Rgb(0xfff3a0));
    bricks->scoreText2 = FloatingTextTemplate("3000", Color::Rgb(0x9dffb0));
    return ring;
}

Object* BuildRingGroup(Engine& e, const RingGroup& group, Vec2 position) {
    Object* pivot = e.Create("RingGroup " + group.name);
    pivot->SetPosition(Vec3(position, 0));
    auto* turn = pivot->Add<GroupTurn>();
    turn->spin = group.spin;
    turn->twitch = group.twitch;
    turn->period = group.period;
    return pivot;
}

}  // namespace gb

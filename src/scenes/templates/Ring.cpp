// Breakable rings, the groups rings turn in, and the kit of templates every ring shares.

#include "platform/core/Core.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/ShapeSprite.h"
#include "rings/Bricks.h"
#include "rings/RingSpin.h"
#include "rings/RingTwitch.h"
#include "scenes/templates/Templates.h"

namespace gb {

namespace {

// Ring colours by strength: the layers tell strength apart, the colour only helps.
constexpr Color kOuter[3] = {Color::Rgb(0x3ee8ff), Color::Rgb(0x5a8cff), Color::Rgb(0xb46bff)};
constexpr Color kLayer = Color::Rgb(0xdff9ff);

// Creates an additive child picture of the ring, offset by -0.1 in z. It returns the object and
// not the sprite, because Bricks holds the layers as objects that can be switched on and off.
Object* Layer(Engine& e, Object* ring, const char* name, VectorShape shape) {
    Object* o = e.Create(name, ring);
    o->localPosition.z = -0.1f;
    auto* s = o->Add<ShapeSprite>();
    s->blend = BlendMode::Additive;
    s->Add(shape);
    return o;
}

}  // namespace

// The kit is built by the lambda on the first call and kept for the life of the program; later
// calls return the same const object, so rings of every level share one set of templates.
const RingKit& RingKit::Default() {
    static const RingKit kit = [] {
        RingKit k;
        // Kinds start at 2 but the array at 0, so kind 2 goes to slot 0 and kind 9 to slot 7. Code
        // that reads powerUp relies on this shift.
        for (int kind = 2; kind <= 9; ++kind) k.powerUp[kind - 2] = PowerUpPickupTemplate(kind);
        k.scoreSpawnItem2 = ScorePickupTemplate(kScorePickupSmall);
        k.scoreSpawnItem3 = ScorePickupTemplate(kScorePickupMedium);
        k.scoreSpawnItem4 = ScorePickupTemplate(kScorePickupLarge);
        k.breakText = BreakTextTemplate(Color::Rgb(0xfff3a0));
        k.clearText = ClearBonusTextTemplate(Color::Rgb(0x9dffb0));
        return k;
    }();
    return kit;
}

Object* BuildBreakableRing(Engine& e, const RingSpec& desc, Vec2 position, Object* parent) {
    Object* ring = e.Create("Ring", parent);
    ring->tag = "Ring";
    // The position is in world units and is set after parenting, so the ring lands at the same
    // place whatever pivot it hangs under.
    ring->SetPosition(Vec3(position, 0));
    auto* collider = ring->Add<CircleCollider>();
    collider->radius = desc.radius;
    collider->restitution = 1;

    const float r = desc.radius;
    // Strength 1 gives tier 0, 2 gives tier 1, and 3 or more gives tier 2, the last entry of
    // kOuter. Strength is expected to be at least 1.
    const int tier = desc.strength >= 3 ? 2 : desc.strength - 1;
    auto* look = ring->Add<ShapeSprite>();
    look->blend = BlendMode::Additive;
    look->Add(VectorShape::Annulus(r * 0.74f, r, kOuter[tier]).WithGlow(r * 0.45f, 0.5f));

    auto* bricks = ring->Add<Bricks>();
    // Both inner layers are created at any strength, so middleRing and centerRing refer to real
    // objects even when hidden. Strength 1 then hides both, strength 2 only the centre, and 3 or
    // more neither.
    bricks->middleRing = Layer(e, ring, "middleRing",
                               VectorShape::Annulus(r * 0.44f, r * 0.6f, kLayer.WithAlpha(0.85f)));
    bricks->centerRing =
        Layer(e, ring, "centerRing", VectorShape::Circle(r * 0.28f, kLayer.WithAlpha(0.9f)));
    // A ring shows one inner layer per hit it takes beyond the first.
    if (desc.strength < 2) bricks->middleRing->SetActive(false);
    if (desc.strength < 3) bricks->centerRing->SetActive(false);

    // The hit count takes the full strength while colour and layers stop at 3, so a ring of
    // strength 5 starts out looking like one of strength 3.
    bricks->hitsLeft = desc.strength;
    bricks->powerUpType = desc.powerUpType;
    bricks->powerUpChanceSet = desc.powerUpChance;
    bricks->scoreUpChanceSet = desc.scoreUpChance;
    // Pointers to the separate PU2..PU9 members let one loop copy desc.PU; entry i here must match
    // kind i + 2, as in the pickups array below.
    bool* flags[8] = {&bricks->PU2, &bricks->PU3, &bricks->PU4, &bricks->PU5,
                      &bricks->PU6, &bricks->PU7, &bricks->PU8, &bricks->PU9};
    for (int i = 0; i < 8; ++i) *flags[i] = desc.PU[i];
    const RingKit& kit = RingKit::Default();
    Template* pickups[8] = {&bricks->powerUp2, &bricks->powerUp3, &bricks->powerUp4,
                            &bricks->powerUp5, &bricks->powerUp6, &bricks->powerUp7,
                            &bricks->powerUp8, &bricks->powerUp9};
    for (int i = 0; i < 8; ++i) *pickups[i] = kit.powerUp[i];
    bricks->scoreSpawnItem2 = kit.scoreSpawnItem2;
    bricks->scoreSpawnItem3 = kit.scoreSpawnItem3;
    bricks->scoreSpawnItem4 = kit.scoreSpawnItem4;
    bricks->flash = FlashTemplate(kOuter[tier]);
    bricks->scoreText = kit.breakText;
    bricks->scoreText2 = kit.clearText;
    return ring;
}

// Picks the builder by kind. The groups lookup is passed on for switch rings alone, as no other
// kind refers to ring groups.
Object* BuildRing(Engine& e, const RingSpec& desc, Vec2 position, Object* parent,
                  const std::function<Object*(const std::string&)>& groups) {
    // Without a default case, compilers can warn when a new RingKind is left out. A value that
    // matches no case drops through to the null return, so a new kind needs its own case here.
    switch (desc.kind) {
        case RingKind::Breakable:
            return BuildBreakableRing(e, desc, position, parent);
        case RingKind::Light:
            return BuildLightRing(e, desc, position, parent);
        case RingKind::Bad:
            return BuildBadRing(e, desc, position, parent);
        case RingKind::Switch:
            return BuildSwitchRing(e, desc, position, parent, groups);
        case RingKind::NoBreak:
            return BuildNoBreakRing(e, desc, position, parent);
        case RingKind::PowerUp:
            return BuildPowerUpRing(e, desc, position, parent);
        case RingKind::Treasure:
            return BuildTreasureRing(e, desc, position, parent);
        case RingKind::Item:
            return BuildItemRing(e, desc, position, parent);
    }
    return nullptr;
}

// The pivot is created without a parent; rings built with it as their parent form the group.
Object* BuildRingGroup(Engine& e, const RingGroup& group, Vec2 position) {
    Object* pivot = e.Create("RingGroup " + group.name);
    pivot->SetPosition(Vec3(position, 0));
    // Zero means no such motion, so the component is left off; a negative spin still adds
    // RingSpin. Spin and twitch are tested separately, and a group may have both.
    if (group.spin != 0) pivot->Add<RingSpin>()->rotateRingSpeed = group.spin;
    if (group.twitch != 0) pivot->Add<RingTwitch>()->maxSpinSpeed = group.twitch;
    return pivot;
}

}  // namespace gb

// Power-up, treasure and item rings. A power-up ring is a gold double ring with its kind's
// icon; a treasure ring an octagon with a star; an item ring a gift box.

#include "platform/core/Core.h"
#include "rings/MassItemRingBehavior.h"
#include "rings/PowerUpRingBehavior.h"
#include "rings/TreasureRingBehavior.h"
#include "scenes/templates/Icons.h"
#include "scenes/templates/RingLooks.h"
#include "scenes/templates/Templates.h"

namespace gb {

namespace {
constexpr Color kGold = Color::Rgb(0xffc24a);
constexpr Color kGift = Color::Rgb(0xff6bd8);
}  // namespace

// RingBody supplies the tagged object with its circle collider; the rest adds pictures and fills
// the behaviour's fields. The gold double ring sits on the ring object itself, while glow and icon
// are children, so PowerUpRingBehavior can hold each as a separate object.
Object* BuildPowerUpRing(Engine& e, const RingSpec& desc, Vec2 position, Object* parent) {
    const float r = desc.radius;
    Object* ring = RingBody(e, "PowerUpRing", "PowerUpRing", r, position, parent);
    auto* look = ring->Add<ShapeSprite>();
    look->blend = BlendMode::Additive;
    look->Add(VectorShape::Annulus(r * 0.86f, r, kGold).WithGlow(r * 0.3f, 0.45f));
    look->Add(VectorShape::Annulus(r * 0.7f, r * 0.76f, kGold.WithAlpha(0.7f)));

    auto* pu = ring->Add<PowerUpRingBehavior>();
    pu->powerUpType = desc.powerUpType;
    const Color c = PowerUpColor(desc.powerUpType);
    Object* glow = nullptr;
    // Picture returns the sprite to draw on and hands back the child object through its last
    // argument. Both are needed: the sprite here, the object for puSymbol2 below.
    Picture(e, ring, "puSymbol2", &glow)
        ->Add(VectorShape::Circle(r * 0.6f, c.WithAlpha(0.25f)).WithGlow(r * 0.2f, 0.4f));
    Object* icon = nullptr;
    // The scale grows with the ring, so the icon keeps its proportion: radius 22 passes 2, radius
    // 33 passes 3.
    AddPowerUpIcon(*Picture(e, ring, "puSymbol1", &icon), desc.powerUpType, c, r / 11);
    pu->puSymbol1 = icon;
    pu->puSymbol2 = glow;
    pu->puFlash = FlashTemplate(c);
    pu->whiteFlash = FlashTemplate(Color::Rgb(0xffffff));
    return ring;
}

Object* BuildTreasureRing(Engine& e, const RingSpec& desc, Vec2 position, Object* parent) {
    const float r = desc.radius;
    Object* ring = RingBody(e, "TreasureRing", "Ring", r, position, parent);
    auto* look = ring->Add<ShapeSprite>();
    look->blend = BlendMode::Additive;
    // Corners start at 22.5 degrees and follow every 45, so the octagon has flat sides, not
    // corners, on the axes.
    AddOutline(*look, 8, r, 22.5f, r * 0.14f, kGold, r * 0.35f);
    // Two triangles half a turn apart overlap into a six-pointed star.
    look->Add(VectorShape::Polygon(3, r * 0.5f, kGold, 90));
    look->Add(VectorShape::Polygon(3, r * 0.5f, kGold, 270));

    const RingKit& kit = RingKit::Default();
    auto* t = ring->Add<TreasureRingBehavior>();
    t->scoreUpSpawnsTotal = desc.spawns;
    // The names differ on purpose of the slot: scoreSpawnItem1 gets the kit's medium pickup, worth
    // 500 points.
    t->scoreSpawnItem1 = kit.scoreSpawnItem3;
    t->flash = FlashTemplate(kGold);
    t->scoreText = kit.breakText;
    t->scoreText2 = kit.clearText;
    return ring;
}

Object* BuildItemRing(Engine& e, const RingSpec& desc, Vec2 position, Object* parent) {
    const float r = desc.radius;
    Object* ring = RingBody(e, "ItemRing", "Ring", r, position, parent);
    auto* look = ring->Add<ShapeSprite>();
    look->blend = BlendMode::Additive;
    // A first corner at 45 degrees makes the four-sided outline an upright square. Its corners lie
    // at r, so its sides are about 0.707 r from the centre.
    AddOutline(*look, 4, r, 45, r * 0.14f, kGift, r * 0.35f);
    // Just short of the sides, so the two ribbon lines span the box without sticking out.
    const float h = r * 0.7f;
    look->Add(VectorShape::Line({0, -h}, {0, h}, r * 0.12f, kGift));
    look->Add(VectorShape::Line({-h, 0}, {h, 0}, r * 0.12f, kGift));
    // The bow's loops are centred 0.18 r either side of the middle with an outer radius of 0.2 r,
    // so they overlap slightly. Their tops reach 0.434 r + 0.2 r = 0.634 r, still inside the box.
    look->Add(VectorShape::Annulus(r * 0.1f, r * 0.2f, kGift, {-r * 0.18f, h * 0.62f}));
    look->Add(VectorShape::Annulus(r * 0.1f, r * 0.2f, kGift, {r * 0.18f, h * 0.62f}));

    const RingKit& kit = RingKit::Default();
    auto* m = ring->Add<MassItemRingBehavior>();
    m->powerUpType = desc.powerUpType;
    m->numberOfPUSpawns = desc.spawns;
    // Both arrays must stay in the same order as desc.PU and kit.powerUp: index 0 is kind 2 and
    // index 7 is kind 9.
    bool* flags[8] = {&m->PU2, &m->PU3, &m->PU4, &m->PU5, &m->PU6, &m->PU7, &m->PU8, &m->PU9};
    Template* pickups[8] = {&m->powerUp2, &m->powerUp3, &m->powerUp4, &m->powerUp5,
                            &m->powerUp6, &m->powerUp7, &m->powerUp8, &m->powerUp9};
    for (int i = 0; i < 8; ++i) {
        *flags[i] = desc.PU[i];
        *pickups[i] = kit.powerUp[i];
    }
    m->scoreSpawnItem2 = kit.scoreSpawnItem2;
    m->scoreSpawnItem3 = kit.scoreSpawnItem3;
    m->scoreSpawnItem4 = kit.scoreSpawnItem4;
    m->flash = FlashTemplate(kGift);
    m->scoreText = kit.breakText;
    m->scoreText2 = kit.clearText;
    return ring;
}

}  // namespace gb

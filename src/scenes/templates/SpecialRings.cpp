// Light, bad, switch and no-break rings. Each kind has its own shape as well as its colour:
// an unlit light ring shows a cross, a lit one a sun; a bad ring is a hexagon with a bolt; a
// switch ring a diamond, filled while on; a no-break ring a riveted steel disc.

#include "platform/core/Core.h"
#include "rings/BadRingBehavior.h"
#include "rings/LightRingBehavior.h"
#include "rings/NoBreakRingBehavior.h"
#include "rings/SwitchRingBehavior.h"
#include "scenes/templates/RingLooks.h"
#include "scenes/templates/Templates.h"

namespace gb {

namespace {
constexpr Color kUnlit = Color::Rgb(0xff5a4a);
constexpr Color kLit = Color::Rgb(0x50ff90);
constexpr Color kBad = Color::Rgb(0xff7a2a);
constexpr Color kSwitchOn = Color::Rgb(0xffe45a);
constexpr Color kSwitchOff = Color::Rgb(0xc8d2ff);
constexpr Color kSteel = Color::Rgb(0x8a96b8);
}  // namespace

// Builds the unlit and lit looks as two complete child pictures and gives both to
// LightRingBehavior, so changing state is a matter of which child is active.
Object* BuildLightRing(Engine& e, const RingSpec& desc, Vec2 position, Object* parent) {
    const float r = desc.radius;
    Object* ring = RingBody(e, "LightRing", "LightRing", r, position, parent);
    auto* light = ring->Add<LightRingBehavior>();

    Object* off = nullptr;
    ShapeSprite* unlit = Picture(e, ring, "lightOff", &off);
    unlit->Add(VectorShape::Annulus(r * 0.8f, r, kUnlit).WithGlow(r * 0.35f, 0.45f));
    // The cross arms end at (0.38 r, 0.38 r), about 0.54 r from the centre, which leaves a gap to
    // the rim that begins at 0.8 r.
    const float d = r * 0.38f;
    unlit->Add(VectorShape::Line({-d, -d}, {d, d}, r * 0.14f, kUnlit));
    unlit->Add(VectorShape::Line({-d, d}, {d, -d}, r * 0.14f, kUnlit));

    Object* on = nullptr;
    ShapeSprite* lit = Picture(e, ring, "lightOn", &on);
    lit->Add(VectorShape::Annulus(r * 0.8f, r, kLit).WithGlow(r * 0.6f, 0.6f));
    lit->Add(VectorShape::Circle(r * 0.36f, kLit));
    // Eight rays, 45 degrees apart, run from 0.48 r to 0.66 r, clear of both the disc (0.36 r) and
    // the rim (0.8 r).
    for (int i = 0; i < 8; ++i) {
        const Vec2 dir = Vec2{1, 0}.Rotated(45.0f * static_cast<float>(i));
        lit->Add(VectorShape::Line(dir * (r * 0.48f), dir * (r * 0.66f), r * 0.1f, kLit));
    }
    // The ring starts unlit: the lit picture is hidden and the unlit one stays active.
    on->SetActive(false);

    light->lightOn = on;
    light->lightOff = off;
    light->greenFlash = FlashTemplate(kLit);
    light->redFlash = FlashTemplate(kUnlit);
    return ring;
}

Object* BuildBadRing(Engine& e, const RingSpec& desc, Vec2 position, Object* parent) {
    const float r = desc.radius;
    Object* ring = RingBody(e, "BadRing", "BadRing", r, position, parent);
    auto* bad = ring->Add<BadRingBehavior>();
    Object* picture = nullptr;
    ShapeSprite* s = Picture(e, ring, "badRingSprite", &picture);
    AddOutline(*s, 6, r, 90, r * 0.16f, kBad, r * 0.3f);
    // A lightning bolt: the ring discharges when struck.
    const float k = r / 20;
    // The bolt is laid out for a ring of radius 20 and scaled by k. At radius 30, k is 1.5 and the
    // first point becomes (4.5, 15).
    const Vec2 bolt[4] = {{3 * k, 10 * k}, {-4 * k, 0}, {4 * k, 0}, {-3 * k, -10 * k}};
    // Four points make three strokes: a slanted one, a level one through the centre, and a slanted
    // one again.
    for (int i = 0; i < 3; ++i) s->Add(VectorShape::Line(bolt[i], bolt[i + 1], 2.2f * k, kBad));
    bad->badRingSprite = picture;
    bad->redFlash = FlashTemplate(kBad);
    return ring;
}

// The start state goes into switchStatus only; both pictures are left active here. The groups
// lookup is called during the build, so it must be able to answer by then.
Object* BuildSwitchRing(Engine& e, const RingSpec& desc, Vec2 position, Object* parent,
                        const std::function<Object*(const std::string&)>& groups) {
    const float r = desc.radius;
    Object* ring = RingBody(e, "SwitchRing", "SwitchRing", r, position, parent);
    auto* sw = ring->Add<SwitchRingBehavior>();
    sw->switchStatus = desc.startOn;

    Object* onLight = nullptr;
    ShapeSprite* on = Picture(e, ring, "switchOnLight", &onLight);
    // Corners fall on the axes at 1.1 r, slightly outside the collider, while the sides pass at
    // about 0.78 r, inside it.
    AddOutline(*on, 4, r * 1.1f, 90, r * 0.2f, kSwitchOn, r * 0.4f);
    on->Add(VectorShape::Polygon(4, r * 0.6f, kSwitchOn, 90));
    Object* offLight = nullptr;
    ShapeSprite* off = Picture(e, ring, "switchOffLight", &offLight);
    AddOutline(*off, 4, r * 1.1f, 90, r * 0.2f, kSwitchOff.WithAlpha(0.85f), r * 0.25f);
    off->Add(VectorShape::Annulus(r * 0.24f, r * 0.38f, kSwitchOff.WithAlpha(0.85f)));
    sw->switchOnLight = onLight;
    sw->switchOffLight = offLight;

    // The behaviour has three slots for each state. Names fill them in order, a fourth or later
    // name is ignored, and slots without a name are left untouched.
    Ref<Object>* onSlots[3] = {&sw->switchOnItems, &sw->switchOnItems2, &sw->switchOnItems3};
    Ref<Object>* offSlots[3] = {&sw->switchOffItems, &sw->switchOffItems2, &sw->switchOffItems3};
    for (size_t i = 0; i < desc.onSets.size() && i < 3; ++i) *onSlots[i] = groups(desc.onSets[i]);
    for (size_t i = 0; i < desc.offSets.size() && i < 3; ++i)
        *offSlots[i] = groups(desc.offSets[i]);
    sw->yellowFlash = FlashTemplate(kSwitchOn);
    sw->whiteFlash = FlashTemplate(Color::Rgb(0xffffff));
    return ring;
}

Object* BuildNoBreakRing(Engine& e, const RingSpec& desc, Vec2 position, Object* parent) {
    const float r = desc.radius;
    Object* ring = RingBody(e, "NoBreakRing", "NoBreakRing", r, position, parent);
    auto* look = ring->Add<ShapeSprite>();
    // The blend mode is left at the sprite's default, unlike the additive pictures of the other
    // rings here, and the shapes are drawn on the ring object itself since there is no second look
    // to switch to.
    look->Add(VectorShape::Circle(r, kSteel.WithAlpha(0.55f)));
    look->Add(VectorShape::Annulus(r * 0.82f, r, Color::Rgb(0xd8e0f8)).WithGlow(r * 0.2f, 0.3f));
    // Rivets sit at 45, 135, 225 and 315 degrees. They reach 0.55 r + 0.1 r = 0.65 r, short of the
    // rim at 0.82 r.
    for (int i = 0; i < 4; ++i)
        look->Add(VectorShape::Circle(r * 0.1f, Color::Rgb(0xe8eeff),
                                      Vec2{1, 0}.Rotated(45.0f + 90.0f * i) * (r * 0.55f)));
    ring->Add<NoBreakRingBehavior>()->whiteFlash = FlashTemplate(Color::Rgb(0xffffff));
    return ring;
}

}  // namespace gb

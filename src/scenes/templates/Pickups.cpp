// Falling pickups: a power-up capsule showing its kind's icon, and score coins showing their
// points.

#include "platform/core/Core.h"
#include "platform/l10n/TextFormat.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ShapeSprite.h"
#include "platform/render/TextMesh.h"
#include "rings/PowerUpBehavior.h"
#include "rings/ScoreUpBehavior.h"
#include "scenes/templates/Icons.h"
#include "scenes/templates/Templates.h"

namespace gb {

namespace {
// Builds the two kinds of falling pickup, power-up capsules and score coins. Both get the same
// trigger body from AddPickupBody, then a sprite and a behaviour component that carries the value
// the pickup stands for. A coin also holds a CatchTextTemplate made with its own amount, so the
// points printed on it, awarded and shown in the text come from one number.
constexpr float kPickupRadius = 11;
constexpr Color kCoin = Color::Rgb(0xffd34a);

// A body that drifts without friction and overlaps, never deflects.
void AddPickupBody(Object* o) {
    o->Add<Rigidbody>();
    auto* c = o->Add<CircleCollider>();
    // The same for every pickup, whatever its drawn size: a small coin of radius 9 can be touched
    // 2 units outside its rim, while the largest, of radius 12, reaches 1 unit beyond its trigger.
    c->radius = kPickupRadius;
    c->isTrigger = true;
}
}  // namespace

Template PowerUpPickupTemplate(int kind) {
    return {"PowerUp" + std::to_string(kind), [kind](Engine& e) {
                Object* o = e.Create("PowerUp" + std::to_string(kind));
                o->tag = "PowerUp";
                AddPickupBody(o);
                const Color c = PowerUpColor(kind);
                auto* look = o->Add<ShapeSprite>();
                look->sortingOrder = 4;
                look->Add(VectorShape::RoundedRect({30, 22}, 8, c.WithAlpha(0.28f)).WithGlow(6));
                // A power-down wears a broken frame, so it reads as a warning without colour.
                if (kind == 3 || kind == 5) {
                    // Each edge is two strokes, from -13 to -5 and from 5 to 13, leaving a gap of
                    // 10 units in the middle.
                    look->Add(VectorShape::Line({-13, 9}, {-5, 9}, 1.5f, c));
                    look->Add(VectorShape::Line({5, 9}, {13, 9}, 1.5f, c));
                    look->Add(VectorShape::Line({-13, -9}, {-5, -9}, 1.5f, c));
                    look->Add(VectorShape::Line({5, -9}, {13, -9}, 1.5f, c));
                } else {
                    look->Add(VectorShape::Line({-11, 9}, {11, 9}, 1.5f, c));
                    look->Add(VectorShape::Line({-11, -9}, {11, -9}, 1.5f, c));
                }
                AddPowerUpIcon(*look, kind, Color::Rgb(0xffffff), 1.0f);
                // The same number drives both the icon and the effect, so the picture cannot
                // disagree with what is caught.
                o->Add<PowerUpBehavior>()->powerUpType = kind;
                return o;
            }};
}

Template ScorePickupTemplate(int amount) {
    return {"ScoreUp" + std::to_string(amount), [amount](Engine& e) {
                Object* o = e.Create("ScoreUp" + std::to_string(amount));
                o->tag = "ScoreUp";
                AddPickupBody(o);
                // Bigger prizes are bigger coins with more rims.
                const float r = amount >= 1000 ? 12.0f : amount >= 500 ? 10.5f : 9.0f;
                auto* look = o->Add<ShapeSprite>();
                look->sortingOrder = 4;
                look->blend = BlendMode::Additive;
                // Must follow the Add calls below: one rim for all coins, a second from 500, a
                // pentagon from 1000. An amount of 500 therefore reserves 2.
                look->shapes.reserve(amount >= 1000 ? 3 : amount >= 500 ? 2 : 1);
                look->Add(VectorShape::Annulus(r - 2.5f, r, kCoin).WithGlow(6, 0.5f));
                // The inner rim is 1 unit wide: at 500 points, with r = 10.5, it runs from 5.5 to
                // 6.5.
                if (amount >= 500) look->Add(VectorShape::Annulus(r - 5, r - 4, kCoin));
                if (amount >= 1000)
                    look->Add(VectorShape::Polygon(5, 3, kCoin.WithAlpha(0.8f), 90));
                Object* label = e.Create("amount", o);
                // Smaller z is nearer, so the number stands in front of its coin.
                label->localPosition.z = -0.1f;
                auto* t = label->Add<TextMesh>();
                t->text = FormatInt(amount);
                t->size = amount >= 1000 ? 7 : 6.5f;
                t->bold = true;
                t->color = Color::Rgb(0xfff6d0);
                t->sortingOrder = 5;
                auto* pickup = o->Add<ScoreUpBehavior>();
                pickup->scoreUpAmount = amount;
                pickup->scoreText = CatchTextTemplate(amount, kCoin);
                return o;
            }};
}

}  // namespace gb

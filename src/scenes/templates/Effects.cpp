// Flashes, floating texts and particle effects.

#include "platform/core/Core.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ShapeSprite.h"
#include "platform/render/TextMesh.h"
#include "rings/FlashBehavior.h"
#include "rings/ScoreTextBehavior.h"
#include "rings/ScoreTextBehavior2.h"
#include "rings/ScoreTextBehavior3.h"
#include "scenes/templates/Templates.h"

namespace gb {

// Supplies templates for flashes, floating texts and particle effects, each pairing a name with a
// function that creates a new object. Colours and amounts are copied into the lambdas, so a
// template needs nothing from its caller later. The three text templates share FloatingText and
// differ in the behaviour component they add, while the bursts and the touch hint hand a bare
// object to ParticlePresets.
Template FlashTemplate(Color color) {
    return {"Flash", [color](Engine& e) {
                Object* o = e.Create("Flash");
                auto* s = o->Add<ShapeSprite>();
                s->blend = BlendMode::Additive;
                s->color = color.WithAlpha(0);  // FlashBehavior raises it from its first frame
                s->shapes.reserve(9);  // the disc and its eight rays: one allocation, not five
                // A starburst, so a fading flash is never taken for a ring.
                s->Add(VectorShape::Circle(4, Color{1, 1, 1, 0.9f}).WithGlow(10, 0.6f));
                for (int i = 0; i < 8; ++i) {
                    // Starting at 22.5 degrees and stepping by 45 puts the rays at 22.5, 67.5 and
                    // so on to 337.5, so none lies along an axis.
                    const Vec2 dir = Vec2{1, 0}.Rotated(22.5f + 45.0f * static_cast<float>(i));
                    // Each ray runs from 6 to 14 units out, clear of the disc of radius 4. The
                    // shapes are white; the flash's colour is carried by the sprite's own colour
                    // alone.
                    s->Add(VectorShape::Line(dir * 6, dir * 14, 2, Color{1, 1, 1, 0.8f}));
                }
                o->Add<FlashBehavior>();
                return o;
            }};
}

namespace {
// Sets only the look. The string stays unset, and the caller must add the behaviour that goes with
// the text.
Object* FloatingText(Engine& e, const char* name, Color color, float size) {
    Object* o = e.Create(name);
    auto* t = o->Add<TextMesh>();
    t->size = size;
    t->bold = true;
    t->color = color;
    return o;
}
// At scale 2.5 (a 1000-point break) the text stands about 22 units tall.
constexpr float kBreakTextSize = 9;
}  // namespace

Template BreakTextTemplate(Color color) {
    return {"ScoreText", [color](Engine& e) {
                Object* o = FloatingText(e, "ScoreText", color, kBreakTextSize);
                o->Add<ScoreTextBehavior>();
                return o;
            }};
}

// Same size as the break text, so changing kBreakTextSize resizes both.
Template ClearBonusTextTemplate(Color color) {
    return {"ScoreText2", [color](Engine& e) {
                Object* o = FloatingText(e, "ScoreText2", color, kBreakTextSize);
                o->Add<ScoreTextBehavior2>();
                return o;
            }};
}

Template CatchTextTemplate(int amount, Color color) {
    return {"ScoreText3", [amount, color](Engine& e) {
                Object* o = FloatingText(e, "ScoreText3", color, 20);
                // The amount is set before the object is handed back, so whoever creates the text
                // never holds one without its value.
                o->Add<ScoreTextBehavior3>()->ScoreUpAmount = amount;
                return o;
            }};
}

Template DeathBurstTemplate() {
    return {"DeathParticles", [](Engine& e) {
                Object* o = e.Create("DeathParticles");
                ParticlePresets::LossBurst(*o);
                return o;
            }};
}

Template WinBurstTemplate() {
    return {"WinParticles", [](Engine& e) {
                Object* o = e.Create("WinParticles");
                ParticlePresets::WinBurst(*o);
                return o;
            }};
}

Template TouchHintTemplate() {
    return {"FingerParticles", [](Engine& e) {
                Object* o = e.Create("FingerParticles");
                ParticlePresets::TouchHint(*o);
                return o;
            }};
}

}  // namespace gb

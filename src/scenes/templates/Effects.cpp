// Flashes, floating texts and particle effects.

#include "platform/core/Core.h"
#include "platform/l10n/TextFormat.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ShapeSprite.h"
#include "platform/render/TextMesh.h"
#include "play/GM.h"
#include "scenes/templates/Templates.h"

namespace gb {

namespace {

// Fades its object's visual out over `duration` seconds of game time, growing it a little, and
// then removes the object.
class FadeAway : public Behaviour {
public:
    float duration = 0.3f;
    float rise = 0;  ///< world units per second upward
    float grow = 0;  ///< scale added per second

    GB_TYPENAME(FadeAway)

    void Start() override {
        if (auto* v = object()->Get<Visual>()) startAlpha_ = v->color.a;
    }
    void Update() override {
        age_ += Time::deltaTime;
        Object* o = object();
        o->localPosition.y += rise * Time::deltaTime;
        o->localScale = o->localScale + Vec2{grow, grow} * Time::deltaTime;
        if (auto* v = o->Get<Visual>()) v->color.a = startAlpha_ * (1 - age_ / duration);
        if (age_ >= duration) o->Remove();
    }

private:
    float age_ = 0;
    float startAlpha_ = 1;
};

// A floating text with no text of its own shows the points the break it marks paid: the round
// manager's break value once the ring has raised it.
class BreakValueText : public Behaviour {
public:
    GB_TYPENAME(BreakValueText)
    void Start() override {
        auto* t = object()->Get<TextMesh>();
        if (t && t->text.empty() && GM::instance)
            t->text = "+" + FormatInt(GM::instance->arcadeScoreUp);
    }
};

}  // namespace

Template FlashTemplate(Color color) {
    return {"Flash", [color](Engine& e) {
                Object* o = e.Create("Flash");
                auto* s = o->Add<ShapeSprite>();
                s->blend = BlendMode::Additive;
                s->color = color;
                s->Add(VectorShape::Annulus(6, 11, Color{1, 1, 1, 0.9f}).WithGlow(10, 0.6f));
                auto* f = o->Add<FadeAway>();
                f->duration = 0.25f;
                f->grow = 3;
                return o;
            }};
}

Template FloatingTextTemplate(const std::string& text, Color color) {
    return {"ScoreText", [text, color](Engine& e) {
                Object* o = e.Create("ScoreText");
                auto* t = o->Add<TextMesh>();
                t->text = text;
                t->size = 22;
                t->bold = true;
                t->color = color;
                t->sortingOrder = 10;
                o->Add<BreakValueText>();
                auto* f = o->Add<FadeAway>();
                f->duration = 0.9f;
                f->rise = 45;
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

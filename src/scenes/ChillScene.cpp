// Chill mode (scene 3): an endless round with one paddle at the speed the player chooses. The
// arena is calm: a soft teal rim and slow rings of light that breathe in the background.

#include "boot/SceneIndex.h"
#include "platform/render/ShapeSprite.h"
#include "scenes/ModeScene.h"
#include "scenes/Scenes.h"
#include "scenes/templates/Templates.h"

namespace gb {

namespace {

constexpr Color kChillRim = Color::Rgb(0x4fe3c1, 0.9f);
constexpr Color kChillFloor = Color::Rgb(0x0a2a2c, 0.55f);

/// Faint rings that grow and fade slowly, whatever the round does.
class ChillBreath : public Behaviour {
public:
    GB_TYPENAME(ChillBreath)
    void Update() override {
        phase_ += Time::unscaledDeltaTime * 0.25f;
        if (phase_ > 1) phase_ -= 1;
        auto* look = object()->Get<ShapeSprite>();
        if (!look) return;
        for (size_t i = 0; i < look->shapes.size(); ++i) {
            float t = phase_ + static_cast<float>(i) / static_cast<float>(look->shapes.size());
            t -= static_cast<float>(static_cast<int>(t));
            const float r = 20 + t * 180;
            look->shapes[i] = VectorShape::Annulus(r - 2, r, kChillRim.WithAlpha(0.18f * (1 - t)));
        }
    }

private:
    float phase_ = 0;
};

}  // namespace

void BuildChillScene(Engine& e) {
    BuildModeArena(e, kChillRim, kChillFloor);
    Object* breath = e.Create("chillBreath");
    breath->localPosition = Vec3(arena::kCentre, 18);
    auto* look = breath->Add<ShapeSprite>();
    for (int i = 0; i < 3; ++i) look->Add(VectorShape::Annulus(0, 1, Color{}));
    breath->Add<ChillBreath>();

    LevelHudRefs hud;
    BuildModeRound(e, scene::kChill, hud);
    // One paddle for the whole round: only its icon shows.
    for (Object* icon : {hud.UIPaddle1, hud.UIPaddle2})
        if (icon) icon->SetActive(false);
}

}  // namespace gb

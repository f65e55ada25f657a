// The first-clear bonus panel of area 1's finale: the bonus item's picture among the six, a
// line on what it grants, and a button that closes it.

#include "platform/l10n/Localization.h"
#include "platform/ui/Button.h"
#include "rings/BonusPowerUpScript.h"
#include "scenes/HudKit.h"
#include "scenes/LevelScene.h"
#include "ui/CloseWindow.h"

namespace gb {

using namespace kit;

// Builds the panel and returns the script that holds its references. The script sits on an object
// of its own outside the panel, and bonusPowerUp is stored there rather than used to choose a
// picture here.
BonusPowerUpScript* BuildBonusPanel(Engine& e, Object* canvas, int bonusPowerUp) {
    Object* frame = MakeWindow(e, canvas, "bonusPanel", {900, 820});
    MakeLabel(e, frame, "bonusTitleText", kTop, {0, -110}, {800, 110}, Theme::kFontHeading,
              "Bonus Item!");
    MakeLabel(e, frame, "bonusText", kCentre, {0, -110}, {800, 200}, Theme::kFontBody,
              "The first area is cleared: this item and a Barrier Ring are yours.");
    Object* script = e.Create("BonusPowerUpScript");
    auto* s = script->Add<BonusPowerUpScript>();
    s->bonusPanel = frame->parent();
    s->bonusPowerUp = bonusPowerUp;
    // Pairs each item kind with the script field for its picture, so a new kind needs both a field
    // and an entry here.
    const std::pair<int, Ref<Object>*> pictures[] = {{2, &s->widePanel},   {4, &s->slowPanel},
                                                     {6, &s->blockPanel},  {7, &s->extraPanel},
                                                     {8, &s->magnetPanel}, {9, &s->shootPanel}};
    // All six pictures are made at the same place, so they overlap unless just one is shown.
    for (const auto& [kind, field] : pictures)
        *field = MakeItemPicture(e, frame, "bonusPicture" + std::to_string(kind), kind, kCentre,
                                 {0, 120}, {220, 220})
                     ->object();
    // The name passed to Close repeats the one given to MakeWindow above, so rename both together.
    auto* close = script->Add<CloseWindow>();
    MakeButton(
        e, frame, "bonusCloseButton", kBottom, {0, 110}, {320, 130},
        "CloseWindow.Close(bonusPanel)", [close] { close->Close("bonusPanel"); }, "OK");
    return s;
}

}  // namespace gb

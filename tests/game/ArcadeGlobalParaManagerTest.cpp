// The arcade text parameters, asked directly and through the text lookup.

#include <algorithm>

#include "HudFixture.h"
#include "boot/ArcadeGlobalParaManager.h"
#include "platform/l10n/Localization.h"

namespace gb::test {
namespace {

using ArcadeParameters = HudFixture;

// The round's values are changed without a Step(), so each answer must be worked out when asked
// for. Two paddles give a multiplier of 1.5 and three give 2, written without decimals.
TEST_F(ArcadeParameters, ValuesComeFromTheRoundAndTheLevel) {
    Enter(scene::LevelScene(2, 1));
    auto* params = e().FindBehaviour<ArcadeGlobalParaManager>();
    ASSERT_NE(params, nullptr);
    gm().paddlesLeft = 2;
    gm().bricksLeft = 4;
    const std::pair<const char*, const char*> cases[] = {
        {"Rings", "4"}, {"Multiplier", "1.5"}, {"Lives", "2"}, {"Area", "2"}, {"Level", "1"}};
    for (auto [name, value] : cases) EXPECT_EQ(params->GetParameterValue(name), value) << name;
    EXPECT_FLOAT_EQ(params->multiplier, 1.5f);
    EXPECT_EQ(params->area, 2);
    EXPECT_EQ(params->level, 1);
    gm().paddlesLeft = 3;
    EXPECT_EQ(params->GetParameterValue("Multiplier"), "2");
    // Names match by case, so "rings" is unknown although "Rings" is not. An unknown name yields
    // nullopt instead of an empty string, which would count as a value.
    for (const char* unknown : {"rings", "HeartCost", "ItemCost", ""})
        EXPECT_EQ(params->GetParameterValue(unknown), std::nullopt) << unknown;

    EXPECT_EQ(Localize("Level {[Area]}-{[Level]}: {[Rings]} left"), "Level 2-1: 4 left");
}

TEST_F(ArcadeParameters, TextsOnScreenFollowTheRound) {
    Enter(scene::LevelScene(1, 1));
    Label* rings = e().FindEvenHidden("ringsLeftText")->Get<Label>();
    Label* bonus = e().FindEvenHidden("multiplierText")->Get<Label>();
    EXPECT_EQ(rings->text(), "Rings left: " + std::to_string(gm().bricksLeft));
    // A fresh round shows x2, the multiplier for three paddles. The labels catch up with changed
    // values on the next frame, hence the Step() below.
    EXPECT_EQ(bonus->text(), "Paddle bonus x2");
    gm().paddlesLeft = 2;
    gm().bricksLeft = 1;
    Step();
    EXPECT_EQ(rings->text(), "Rings left: 1");
    EXPECT_EQ(bonus->text(), "Paddle bonus x1.5");
}

TEST_F(ArcadeParameters, ListedOnceWhileEnabledAndGoneWithItsScene) {
    Enter(scene::LevelScene(1, 1));
    auto* params = e().FindBehaviour<ArcadeGlobalParaManager>();
    ASSERT_NE(params, nullptr);
    // Counting instead of searching also catches a provider that is listed twice.
    auto listed = [&] {
        const auto& list = Localization::Instance().Providers();
        return std::count(list.begin(), list.end(), static_cast<ParameterProvider*>(params));
    };
    EXPECT_EQ(listed(), 1);
    params->SetEnabled(false);
    EXPECT_EQ(listed(), 0);
    params->SetEnabled(true);
    params->OnEnable();  // a second enable notice adds nothing
    EXPECT_EQ(listed(), 1);

    // The manager goes away with its scene, so params must not be used from here on. The
    // placeholder coming back unfilled shows that no provider answers any more.
    e().LoadSceneNow(scene::kTitle);
    Step();
    EXPECT_EQ(Localize("{[Area]}"), "{[Area]}");
}

}  // namespace
}  // namespace gb::test

// The round's score line reads in the player's language wherever the round writes it: a coin
// caught, the last ring's clear bonus and a reward ring's.

#include <utility>

#include "RoundFixture.h"
#include "platform/core/Services.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TextFormat.h"
#include "platform/ui/Label.h"
#include "rings/Bricks.h"
#include "rings/ClearBonus.h"
#include "rings/ScoreUpBehavior.h"
#include "scenes/templates/Templates.h"

namespace gb::test {
namespace {

// Switches a running round to German, raises the score in three different ways and compares the
// score line with the German label and the current score. Each case enters a new round and tears
// it down itself.
class ScoreLines : public RoundFixture {
protected:
    // The language lives in a process-wide singleton that outlasts the game, so it is put back to
    // English here or later tests would start in German.
    void TearDown() override {
        Localization::Instance().SetLanguage(Localization::kEnglish, "");
        RoundFixture::TearDown();
    }
    Bricks& AnyRing() {
        auto rings = e().FindBehaviours<Bricks>();
        EXPECT_FALSE(rings.empty());
        return *rings.front();
    }
};

TEST_F(ScoreLines, CoinCatchesAndClearBonusesLookTheLabelUp) {
    enum class Act { Coin, LastRing, RewardRing };
    const std::pair<Act, const char*> cases[] = {{Act::Coin, "coin caught"},
                                                 {Act::LastRing, "last ring's clear bonus"},
                                                 {Act::RewardRing, "reward ring's clear bonus"}};
    for (const auto& [act, what] : cases) {
        SCOPED_TRACE(what);
        Enter(7);
        ASSERT_FALSE(Localization::Instance().SetLanguage("de", Platform().localeDir));
        switch (act) {
            case Act::Coin:
                // The overlap handler is called directly with the paddle's tag, so the catch does
                // not depend on a physics step.
                e().Spawn(ScorePickupTemplate(500), Vec3({484.5f, 267.5f}, -4))
                    ->Get<ScoreUpBehavior>()
                    ->OnOverlapBegin(nullptr, "Paddle");
                break;
            case Act::LastRing:
                gm().bricksLeft = 0;
                Step();
                break;
            case Act::RewardRing: {
                Bricks& ring = AnyRing();
                // The bonus is paid straight to one ring with its own text and flash, without
                // breaking it or ending the level.
                PayClearBonus(*ring.object(), ring.scoreText2, ring.flash);
                break;
            }
        }
        // A score still at zero would mean the act paid nothing, and the text check below would
        // then prove little.
        EXPECT_GT(gm().score, 0);
        EXPECT_EQ(gm().scoreText->text(), "Punkte: " + FormatFloat(gm().score));
        TearDown();
    }
}

}  // namespace
}  // namespace gb::test

// The title screen through the real scene: the first-start consent flow and its documents, the
// advert question, the options' agreement checks, hearts, items, the daily reward, videos,
// quitting, and the small classes around it (MGScores, CloseWindow, TitleGlobalParaManager).

#include <algorithm>
#include <filesystem>

#include "HudFixture.h"
#include "ads/VideoAdManager.h"
#include "boot/TitleGlobalParaManager.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/core/Services.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/PoFile.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollBar.h"
#include "rings/GameOverCover.h"
#include "rings/TitleSpin.h"
#include "state/LifeTimerRewards.h"
#include "ui/CloseWindow.h"
#include "ui/MGScores.h"
#include "ui/TitleScreenMenus.h"

namespace gb::test {
namespace {

// Boots the real game, opens the title with chosen records and settings, and works it through taps
// on buttons named by the calls bound to them. A test either starts fresh with FirstStart or uses
// Open, which boots, edits the records and loads the title a second time so that the menus set
// themselves up from the edited state. Results are read from the panels, the records, the settings
// store, the save file and the advert service's log. Since a scene load builds the menus anew,
// tests fetch menus() again after Reopen instead of using an earlier reference.
class Title : public HudFixture {
protected:
    /// Boots; `prepare` may change the records and settings before the title opens again.
    template <class Prepare>
    void Open(Prepare prepare) {
        // The order matters: the records are edited only after the boot, and the title shows the
        // edits only because it is loaded again afterwards.
        Boot();
        prepare(data(), timers());
        Reopen();
    }
    /// Boots to a first start of the title and runs its first frame.
    void FirstStart() {
        Boot();
        Step();
    }
    void Open() {
        Open([](DataManager&, TimerDataManager&) {});
    }
    void Reopen() {
        e().LoadSceneNow(scene::kTitle);
        Step();
        // An ASSERT leaves only the function it stands in, and gtest allows it only where the
        // return type is void.
        ASSERT_NE(e().FindBehaviour<TitleScreenMenus>(), nullptr);
    }
    // Dereferences without a check, so call it only while the title scene is loaded.
    TitleScreenMenus& menus() { return *e().FindBehaviour<TitleScreenMenus>(); }
    /// Every first-start question answered: both documents, the warning, the advert choice.
    static void Agree(DataManager& d, TimerDataManager&) {
        d.policyAgreed = d.termsAgreed = d.uninstallLostProgressCheck = true;
        // 0 stores a yes to personalised adverts and 1 a no; with the key missing the title asks
        // the question.
        SettingsStore::Game().SetInt("npa", 0);
    }
    VideoAdManager& ads() { return *VideoAdManager::instance; }
    /// Scrolls a shown document's bar to `value` and runs a frame.
    void ScrollTo(Ref<ScrollBar>& bar, float value) {
        // The bar reads 1 at the top of a document and 0 at its end. The frame afterwards lets the
        // menus react to the new position.
        bar->SetValue(value);
        Step();
    }
    nlohmann::json Consent() {
        // Falls back to an empty array when the log has no consent entry, so callers can ask for
        // empty() or size() before anything was sent.
        return game_->ads().Log().value("consent", nlohmann::json::array());
    }
    // Tests take the existence of this file as the sign that a save took place.
    std::filesystem::path SaveFile() const { return dir_ / "PlayerInfo13.dat"; }
};

TEST_F(Title, FirstStartOpensConsentAdvertQuestionAndWarningWithDocumentsAtTheTop) {
    FirstStart();
    Step(10);
    TitleScreenMenus& m = menus();
    EXPECT_TRUE(Shown(m.tacPrivacyPanel));
    EXPECT_TRUE(Shown(m.adSettingPanel));
    EXPECT_TRUE(Shown(m.uninstallWarningPanel));
    // 1 marks the first-start flow; opening the options changes it to 2.
    EXPECT_EQ(m.policyDeclineType, 1);
    EXPECT_FLOAT_EQ(m.privacyScroll->value(), 1);
    EXPECT_FLOAT_EQ(m.tacScroll->value(), 1);
    EXPECT_FALSE(m.consentAcceptButton->interactable) << "nothing has been read yet";
    EXPECT_TRUE(Consent().empty()) << "no consent is sent before the player answers";
    EXPECT_FALSE(Active(m.personalizedText));
    EXPECT_FALSE(Active(m.nonPersonalizedText));
}

TEST_F(Title, ADocumentCountsAsReadOnlyBelowTheLastThousandth) {
    FirstStart();
    TitleScreenMenus& m = menus();
    ASSERT_TRUE(Tap("TitleScreenMenus.OpenPrivacy()"));
    Seconds(0.2f);
    // The limit itself does not count: at 0.001 the hint to scroll on stays, and only a value
    // below it, here 0.0009, unlocks the close button.
    ScrollTo(m.privacyScroll, 0.001f);
    EXPECT_FALSE(Shown(m.privacyCloseButton));
    EXPECT_TRUE(Shown(m.privacyScrollText));
    ScrollTo(m.privacyScroll, 0.0009f);
    EXPECT_TRUE(Shown(m.privacyCloseButton)) << "first start: read to the end, it may close";
    // The accept and decline buttons inside the document belong to the options flow; at first
    // start a document that was read can only be closed.
    EXPECT_FALSE(Shown(m.privacyButtons));
    EXPECT_FALSE(Shown(m.privacyScrollText));
    ASSERT_TRUE(Tap("TitleScreenMenus.ClosePrivacy()"));
    EXPECT_FALSE(m.consentAcceptButton->interactable) << "the terms are still unread";
}

TEST_F(Title, DecliningAtFirstStartStoresNothingAndTheWindowReturns) {
    FirstStart();
    ASSERT_TRUE(Tap("TitleScreenMenus.PolicyDecline()"));
    EXPECT_TRUE(Shown(menus().termsDeclinePanel));
    EXPECT_FALSE(data().policyAgreed);
    EXPECT_FALSE(data().termsAgreed);
    ASSERT_TRUE(Tap("TitleScreenMenus.ClosePolicyDecline()"));
    // Both flags are still false, so a new visit to the title has to ask again.
    Reopen();
    EXPECT_TRUE(Shown(menus().tacPrivacyPanel));
}

TEST_F(Title, ReadingBothDocumentsThenAcceptingAgreesToBothAndSaves) {
    FirstStart();
    TitleScreenMenus& m = menus();
    // Each row holds the call that opens a document, the call that closes it and the address of
    // its bar. The close button appears only once the bar is at the end, so the tap on it also
    // proves that the scroll was noticed.
    for (auto [open, close, bar] : {std::tuple{"OpenPrivacy()", "ClosePrivacy()", &m.privacyScroll},
                                    std::tuple{"OpenTAC()", "CloseTAC()", &m.tacScroll}}) {
        ASSERT_TRUE(Tap(std::string("TitleScreenMenus.") + open));
        Seconds(0.2f);
        ScrollTo(*bar, 0);
        ASSERT_TRUE(Tap(std::string("TitleScreenMenus.") + close));
    }
    // Gives the menus a frame to unlock the accept button now that both documents have been read.
    Step();
    ASSERT_TRUE(m.consentAcceptButton->interactable);
    // One button carries both calls, so the binding must be given whole; either half alone is not
    // its name.
    ASSERT_TRUE(Tap("TitleScreenMenus.PolicyAccept(); TitleScreenMenus.TACAccept()"));
    EXPECT_TRUE(data().policyAgreed);
    EXPECT_TRUE(data().termsAgreed);
    EXPECT_FALSE(Shown(m.tacPrivacyPanel));
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    // Loads the title again to show that the answers outlast the window they were given in.
    Reopen();
    EXPECT_FALSE(Shown(menus().tacPrivacyPanel));
}

TEST_F(Title, OptionsOfferBothAnswersAndStayOpenWhileTheTermsAreDeclined) {
    Open(Agree);
    TitleScreenMenus& m = menus();
    // Window 8 is the options panel. Opening it also switches the documents to the flow in which
    // they can be accepted or declined at any time, without scrolling.
    ASSERT_TRUE(Tap("TitleScreenMenus.OpenAreaWindow(8)"));
    EXPECT_EQ(m.policyDeclineType, 2);
    EXPECT_TRUE(m.optionsTACPrivacy);
    ASSERT_TRUE(Tap("TitleScreenMenus.OpenTAC()"));
    Seconds(0.2f);
    EXPECT_TRUE(Shown(m.tacButtons)) << "from the options both answers show at once";
    ASSERT_TRUE(Tap("TitleScreenMenus.TACDecline()"));
    EXPECT_FALSE(data().termsAgreed);
    EXPECT_FALSE(Shown(m.tacPanel));
    // The frame colours follow the agreement flags in the next frame, not within the tap's own
    // call.
    Step();
    // Green tells the two frames apart: 0 for the declined terms, 255 for the policy that is still
    // agreed. The red share comes from temp2.
    EXPECT_FLOAT_EQ(m.termsOptionsButtonFrame->color.g, 0) << "red for the declined terms";
    EXPECT_FLOAT_EQ(m.policyOptionsButtonFrame->color.g, 255);
    EXPECT_FLOAT_EQ(m.termsOptionsButtonFrame->color.r, m.temp2.r);

    // Closing is refused while a document is declined: the options stay and the notice opens as
    // well. The notice has to be closed and the terms accepted before the same tap succeeds
    // further down.
    ASSERT_TRUE(Tap("TitleScreenMenus.CloseOptionPanel()"));
    EXPECT_TRUE(Shown(m.OptionPanel));
    EXPECT_TRUE(Shown(m.termsDeclinePanel));
    ASSERT_TRUE(Tap("TitleScreenMenus.ClosePolicyDecline()"));
    ASSERT_TRUE(Tap("TitleScreenMenus.OpenTAC()"));
    ASSERT_TRUE(Tap("TitleScreenMenus.TACAccept()"));
    ASSERT_TRUE(Tap("TitleScreenMenus.CloseOptionPanel()"));
    EXPECT_FALSE(Shown(m.OptionPanel));

    // Written straight into the record, because the options panel does not close on a declined
    // document.
    data().termsAgreed = false;
    Reopen();
    EXPECT_TRUE(Shown(menus().tacPrivacyPanel)) << "a declined document brings the window back";
}

// One stored answer and what the title must make of it. The question depends on whether the key
// exists, not on its value: a stored 7 neither asks, nor shows a text, nor sends a consent. Note
// that the stored number and the consent run opposite ways, so 0 goes out as "true" and 1 as
// "false".
struct NpaCase {
    const char* name;
    int npa;  // -1: not stored
    bool question, personalised, nonPersonalised;
    const char* consent;  // nullptr: none sent
};

class TitleAdverts : public Title, public ::testing::WithParamInterface<NpaCase> {};

TEST_P(TitleAdverts, TheStoredChoiceDecidesTheQuestionAndTheConsentSent) {
    const NpaCase& c = GetParam();
    Open([&](DataManager& d, TimerDataManager& t) {
        // Must come first, since Agree stores 0 under "npa" and would overwrite the row's own
        // value.
        Agree(d, t);
        if (c.npa >= 0)
            SettingsStore::Game().SetInt("npa", c.npa);
        else
            SettingsStore::Game().DeleteKey("npa");
    });
    TitleScreenMenus& m = menus();
    EXPECT_EQ(Shown(m.adSettingPanel), c.question);
    // The options stay closed in this test, so the texts are checked with Active; the test that
    // opens the options uses Shown.
    EXPECT_EQ(Active(m.personalizedText), c.personalised);
    EXPECT_EQ(Active(m.nonPersonalizedText), c.nonPersonalised);
    const nlohmann::json log = Consent();
    if (c.consent) {
        // Each answer is sent as a pair, "gdpr" and then "privacy". Reading from the end of the
        // log finds the newest pair even if earlier ones precede it.
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 2]["category"], "gdpr");
        EXPECT_EQ(log.back()["category"], "privacy");
        EXPECT_EQ(log.back()["value"], c.consent);
    } else {
        EXPECT_TRUE(log.empty());
    }
}

// The row names become part of the test names, where gtest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, TitleAdverts,
                         ::testing::Values(NpaCase{"NotAsked", -1, true, false, false, nullptr},
                                           NpaCase{"Accepted", 0, false, true, false, "true"},
                                           NpaCase{"Declined", 1, false, false, true, "false"},
                                           NpaCase{"Unknown", 7, false, false, false, nullptr}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Title, AnsweringTheAdvertQuestionStoresAndSendsIt) {
    Open([](DataManager& d, TimerDataManager& t) {
        Agree(d, t);
        // Takes back only the advert answer that Agree stored, so the advert question is the one
        // thing left open.
        SettingsStore::Game().DeleteKey("npa");
    });
    ASSERT_TRUE(Tap("TitleScreenMenus.DeclinePersonalizedAds()"));
    // The default of -1 keeps a missing key apart from both stored answers, 0 and 1.
    EXPECT_EQ(SettingsStore::Game().GetInt("npa", -1), 1);
    EXPECT_FALSE(Shown(menus().adSettingPanel));
    EXPECT_EQ(Consent().back()["value"], "false");
    // The answer is not final: the same question can be reached from the options, and the new
    // choice replaces the stored one and is sent again.
    ASSERT_TRUE(Tap("TitleScreenMenus.OpenAreaWindow(8)"));
    ASSERT_TRUE(Tap("TitleScreenMenus.OpenAdSettingsPanel()"));
    ASSERT_TRUE(Tap("TitleScreenMenus.AcceptPersonalizedAds()"));
    EXPECT_EQ(SettingsStore::Game().GetInt("npa", -1), 0);
    EXPECT_TRUE(Shown(menus().personalizedText));
    EXPECT_EQ(Consent().back()["value"], "true");
}

TEST_F(Title, TheUninstallWarningShowsUntilClosedOnce) {
    Open([](DataManager& d, TimerDataManager& t) {
        Agree(d, t);
        // Undoes just this part of Agree, so the warning appears without the consent window or the
        // advert question.
        d.uninstallLostProgressCheck = false;
    });
    ASSERT_TRUE(Shown(menus().uninstallWarningPanel));
    // Number 9 closes the warning, and this close also sets the flag and writes the save file.
    ASSERT_TRUE(Tap("TitleScreenMenus.CloseLevelChoiceWindow(9)"));
    EXPECT_TRUE(data().uninstallLostProgressCheck);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    Reopen();
    EXPECT_FALSE(Shown(menus().uninstallWarningPanel));
}

// One attempt to buy a heart, with the counts before and after. A heart costs 25 and three is the
// most a player can hold, so 2 hearts and 100 batteries become 3 and 75. Where nothing is bought,
// both counts must come out as they went in.
struct HeartCase {
    const char* name;
    int lives, coins;
    const char* panel;  // field shown after the purchase
    int livesAfter, coinsAfter;
};

class TitleHearts : public Title, public ::testing::WithParamInterface<HeartCase> {};

TEST_P(TitleHearts, BuyingAHeart) {
    const HeartCase& c = GetParam();
    Open([&](DataManager& d, TimerDataManager& t) {
        Agree(d, t);
        t.lives = c.lives;
        d.coins = c.coins;
    });
    ASSERT_TRUE(Tap("TitleScreenMenus.OpenAreaWindow(3)"));
    // With three hearts the window opens straight on the full notice and there is nothing to buy;
    // below that the purchase panel comes first and its button has to be tapped.
    if (c.lives < 3) {
        ASSERT_TRUE(Shown(menus().GetHeartsPanel));
        ASSERT_TRUE(Tap("TitleScreenMenus.GetLives()"));
    } else {
        EXPECT_FALSE(Shown(menus().GetHeartsPanel));
    }
    // Pointers to members let the loop check each panel by name. This array and `names` share an
    // index, so a new panel must go into both at the same place.
    Ref<Object> TitleScreenMenus::*panels[] = {&TitleScreenMenus::FullHeartsPanel,
                                               &TitleScreenMenus::ConfirmHeartsPanel,
                                               &TitleScreenMenus::NotEnoughBatteriesPanel};
    const char* names[] = {"FullHeartsPanel", "ConfirmHeartsPanel", "NotEnoughBatteriesPanel"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Shown(menus().*panels[i]), std::string(names[i]) == c.panel) << names[i];
    EXPECT_EQ(timers().lives, c.livesAfter);
    EXPECT_EQ(data().coins, c.coinsAfter);
}

// The rows sit on the edges of the price of 25: exactly 25 buys and leaves 0, while 24 is one
// short and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, TitleHearts,
    ::testing::Values(HeartCase{"Full", 3, 100, "FullHeartsPanel", 3, 100},
                      HeartCase{"TwoBuysOne", 2, 100, "ConfirmHeartsPanel", 3, 75},
                      HeartCase{"ExactPrice", 0, 25, "ConfirmHeartsPanel", 1, 0},
                      HeartCase{"TooFewBatteries", 1, 24, "NotEnoughBatteriesPanel", 1, 24}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Title, ItemsAreBoughtAtOnceWithTheirPictureAndNeedTheFullPrice) {
    Open([](DataManager& d, TimerDataManager& t) {
        Agree(d, t);
        // Enough for exactly one item, so the second purchase below must run into the shortage
        // notice.
        d.coins = 25;
        // Both indices count from zero: [0][19] is level 1-20.
        d.ArcCompletionRank[0][19] = 1;
    });
    TitleScreenMenus& m = menus();
    EXPECT_FALSE(Shown(m.InventoryLockPanel)) << "open once level 1-20 has a star";
    EXPECT_TRUE(Shown(m.inventoryBorder));
    ASSERT_TRUE(Tap("TitleScreenMenus.OpenAreaWindow(6)"));
    ASSERT_TRUE(Tap("TitleScreenMenus.GetItems(2)"));
    EXPECT_EQ(data().coins, 0);
    EXPECT_EQ(data().bigPaddles, 1) << "title item 2 is the Wide Paddle";
    EXPECT_EQ(Text(m.ItemText), "Wide Paddle");
    EXPECT_TRUE(Shown(m.BigPaddleIcon));
    EXPECT_FALSE(Shown(m.SlowBallIcon));
    EXPECT_EQ(Text(m.bigPaddleInvText), "x1");
    // The untouched count keeps a space, "x 0", while the one just bought is written "x1".
    EXPECT_EQ(Text(m.slowBallsInvText), "x 0");

    // CloseWindow hides only the panel named in the binding, so the item list behind it stays open
    // for the next purchase.
    ASSERT_TRUE(Tap("CloseWindow.Close(ConfirmItemPanel)"));
    EXPECT_FALSE(Shown(m.ConfirmItemPanel));
    EXPECT_TRUE(Shown(m.GetItemsPanel));
    ASSERT_TRUE(Tap("TitleScreenMenus.GetItems(1)"));
    EXPECT_TRUE(Shown(m.NotEnoughBatteriesPanel));
    EXPECT_EQ(data().slowBalls, 0);
    // Called directly, with a number beyond those the taps above use; the coins must stay at 0.
    m.GetItems(7);
    EXPECT_EQ(data().coins, 0);
}

TEST_F(Title, TheInventoryIsLockedUntilLevelOneTwentyHasAStar) {
    Open(Agree);
    EXPECT_TRUE(Shown(menus().InventoryLockPanel));
    EXPECT_TRUE(Shown(menus().ItemLockPanel));
    EXPECT_FALSE(Shown(menus().inventoryBorder));
    // Tap succeeds because the button is shown, but the press lands at its centre, where the lock
    // lies on top and takes it. Only the panel that stays closed proves the lock works.
    ASSERT_TRUE(Tap("TitleScreenMenus.OpenAreaWindow(6)"));
    EXPECT_FALSE(Shown(menus().GetItemsPanel)) << "the lock covers the button";
}

TEST_F(Title, TheDailyRewardPaysOnceAndItsButtonGivesWayToTheCountdown) {
    Open(Agree);
    const int before = data().coins;
    ASSERT_TRUE(Tap("TitleScreenMenus.GetDailyReward()"));
    EXPECT_EQ(data().coins, before + 100);
    EXPECT_FALSE(timers().dailyRewardAvail);
    EXPECT_TRUE(Shown(menus().dailyConfirmPanel));
    EXPECT_EQ(Text(menus().dailyRewardText), "100");
    // The button gives way to the countdown by the time the confirmation is closed.
    ASSERT_TRUE(Tap("TitleScreenMenus.CloseLevelChoiceWindow(3)"));
    EXPECT_FALSE(Shown(menus().dailyBatsButton));
    EXPECT_TRUE(Shown(menus().VideoLockPanel));
    // Compared with the timer's own string instead of a fixed text, as the time left keeps
    // running.
    EXPECT_EQ(Text(menus().freeBatLockText), LifeTimerRewards::instance->dailyTimerString);
}

TEST_F(Title, AFinishedVideoPaysOnceAndAFailedOneShowsItsNotice) {
    Open(Agree);
    const int before = data().coins;
    ASSERT_TRUE(Tap("TitleScreenMenus.OpenAreaWindow(5)"));
    ASSERT_TRUE(Tap("TitleScreenMenus.StartRewardedVideoNormal()"));
    // The amount is set when the video starts; the coins follow only when it reports success.
    EXPECT_EQ(menus().batteriesGained, 20);
    // Sets by hand the flag that reports a finished video. The three frames that follow would pay
    // 60 if the flag were not cleared on the first, so a gain of 20 shows that it is used up once.
    ads().adSuccess = true;
    Step(3);
    EXPECT_EQ(data().coins, before + 20);
    EXPECT_FALSE(ads().adSuccess);
    EXPECT_EQ(timers().adsWatched, 1);
    EXPECT_EQ(Text(menus().normalAdRewardText), "20");
    // The failure flag works the same way: one frame opens the notice and clears the flag.
    ads().showAdFail = true;
    Step();
    EXPECT_TRUE(Shown(menus().AdFailPanel));
    EXPECT_FALSE(ads().showAdFail);
    ASSERT_TRUE(Tap("TitleScreenMenus.CloseLevelChoiceWindow(3)"));
    EXPECT_FALSE(Shown(menus().AdFailPanel));
}

TEST_F(Title, VideosAreCoveredOnceTheLimitIsReached) {
    Open([](DataManager& d, TimerDataManager& t) {
        Agree(d, t);
        // Reaching the limit is enough: with the count equal to it, the videos are already
        // covered.
        t.adsWatched = d.normalAdLimit;
    });
    EXPECT_TRUE(Active(menus().VideoLockPanel2));
    const int before = data().coins;
    ASSERT_TRUE(Tap("TitleScreenMenus.GetDailyReward()"));
    EXPECT_EQ(data().coins, before + 100) << "the video limit never covers the daily reward";
    ASSERT_TRUE(Tap("TitleScreenMenus.CloseLevelChoiceWindow(3)"));
    ASSERT_TRUE(Tap("TitleScreenMenus.OpenAreaWindow(5)"));
    // The tap itself still succeeds, since the button is shown under the cover; the gain staying
    // at 0 shows that the call never ran.
    ASSERT_TRUE(Tap("TitleScreenMenus.StartRewardedVideoNormal()"));
    EXPECT_EQ(menus().batteriesGained, 0) << "the cover takes the press";
}

TEST_F(Title, EscapeAsksAndOnlyTheSavingQuitWritesTheRecord) {
    Open(Agree);
    Key(Key::Escape);
    ASSERT_TRUE(Shown(menus().QuitPanel));
    ASSERT_TRUE(Tap("TitleScreenMenus.CloseQuitMenu()"));
    EXPECT_FALSE(Shown(menus().QuitPanel));

    // Removes the file saved earlier, so that finding it later can only mean a new save.
    std::filesystem::remove(SaveFile());
    Key(Key::Escape);
    ASSERT_TRUE(Tap("TitleScreenMenus.QuitGame()"));
    // Quitting is only a request here: the engine keeps running, which lets the test close the
    // panel and try the second way out.
    EXPECT_TRUE(e().quitRequested());
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    ASSERT_TRUE(Tap("TitleScreenMenus.CloseQuitMenu()"));
    // This quit button is bound to another class and saves before leaving, unlike the menu's own
    // QuitGame above.
    ASSERT_TRUE(Tap("QuitOnClick.QuitGame()"));
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

TEST_F(Title, HelpPagesOpenByNumberAndCloseTogether) {
    Open(Agree);
    TitleScreenMenus& m = menus();
    ASSERT_TRUE(Tap("TitleScreenMenus.OpenAreaWindow(7)"));
    // The pages are opened one after the other, 10 to 13, with no closing in between; the last one
    // shows HelpPanel5.
    for (int page = 10; page <= 13; ++page)
        ASSERT_TRUE(Tap("TitleScreenMenus.OpenAreaWindow(" + std::to_string(page) + ")"));
    EXPECT_TRUE(Shown(m.HelpPanel5));
    // Number 8 closes the later pages together but leaves the first help page, which number 1 then
    // closes.
    ASSERT_TRUE(Tap("TitleScreenMenus.CloseLevelChoiceWindow(8)"));
    EXPECT_FALSE(Active(m.HelpPanel2));
    EXPECT_TRUE(Shown(m.HelpPanel));
    ASSERT_TRUE(Tap("TitleScreenMenus.CloseLevelChoiceWindow(1)"));
    EXPECT_FALSE(Shown(m.HelpPanel));
    // Called directly with nothing checked afterwards: the two calls only have to return.
    m.OpenAreaWindow(4);
    m.CloseLevelChoiceWindow(4);
}

TEST_F(Title, TheBestScoresShowWholeNumbersWithoutLookupAndTheMenuWithIt) {
    Open([](DataManager& d, TimerDataManager& t) {
        Agree(d, t);
        // Cut, not rounded: MGScores turns 12.9 into 12, where rounding would give 13. It keeps
        // the exact value in chillScore, and the menu's own text shows 12.9.
        d.zenScore = 12.9f;
        d.cmScore = 7;
    });
    auto* scores = e().FindBehaviour<MGScores>();
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(Text(scores->chillScoreText), "Score: 12");
    EXPECT_EQ(Text(scores->challengeScoreText), "High Score: 7");
    EXPECT_EQ(scores->chillInt, 12);
    EXPECT_FLOAT_EQ(scores->chillScore, 12.9f);
    EXPECT_EQ(Text(menus().chillScore), "Score: 12.9");
    EXPECT_EQ(Text(menus().chalScore), "High Score: 7");
}

TEST_F(Title, HeartAndItemCostsFillTheTextsOnlyWhileTheTitleIsOpen) {
    Open(Agree);
    auto* params = e().FindBehaviour<TitleGlobalParaManager>();
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->GetParameterValue("HeartCost"), "25");
    EXPECT_EQ(params->GetParameterValue("ItemCost"), "25");
    // An unknown name gives nullopt instead of an empty text, so the placeholder can be left as it
    // is. Names are case-sensitive, as the next check shows.
    EXPECT_EQ(params->GetParameterValue("Rings"), std::nullopt);
    EXPECT_EQ(params->GetParameterValue("heartcost"), std::nullopt);
    auto& providers = Localization::Instance().Providers();
    EXPECT_EQ(std::count(providers.begin(), providers.end(), params), 1);
    // Enabling a second time must not add a second entry to the provider list.
    params->OnEnable();
    EXPECT_EQ(std::count(providers.begin(), providers.end(), params), 1) << "listed once";
    EXPECT_EQ(Localization::Instance().FillParameters("{[ItemCost]}"), "25");
    // Leaving the title takes the provider off the list, so the placeholder comes back unfilled.
    // From here on `params` belongs to a scene that is gone and must not be used.
    e().LoadSceneNow(scene::kChill);
    Step();
    EXPECT_EQ(Localization::Instance().FillParameters("{[ItemCost]}"), "{[ItemCost]}");
}

TEST_F(Title, TheLanguageChoiceSwitchesEveryTextAndIsKept) {
    Open(Agree);
    ASSERT_TRUE(Tap("TitleScreenMenus.OpenAreaWindow(8)"));
    ASSERT_TRUE(Tap("TitleScreenMenus.ChooseLanguage(1)"));
    Step();
    EXPECT_EQ(Localization::Instance().Language(), "de");
    EXPECT_EQ(SettingsStore::Game().GetInt(TitleScreenMenus::kLanguageKey, -1), 1);
    // The label is fetched once and kept: changing the language rewrites its text in place,
    // without a new scene load.
    auto* play = e().Find("playText")->Get<Label>();
    EXPECT_EQ(play->text(), "Spielen");
    const struct {
        int choice;
        const char* code;
        // The last row returns to German, so that after the restart the stored choice differs from
        // English.
        const char* play;
    } others[] = {{2, "fr", "Jouer"}, {3, "es", "Jugar"}, {1, "de", "Spielen"}};
    for (const auto& c : others) {
        ASSERT_TRUE(Tap("TitleScreenMenus.ChooseLanguage(" + std::to_string(c.choice) + ")"));
        Step();
        EXPECT_EQ(Localization::Instance().Language(), c.code);
        EXPECT_EQ(play->text(), c.play) << c.code;
    }
    Restart();
    EXPECT_EQ(Localization::Instance().Language(), "de") << "the stored choice comes back";
    // 0 selects English; 9 belongs to no language and must leave "en" in place.
    menus().ChooseLanguage(0);
    menus().ChooseLanguage(9);
    EXPECT_EQ(Localization::Instance().Language(), "en");
}

/// Keys of the keyed labels at or under `root` that `table` lacks.
std::vector<std::string> Untranslated(Object* root, const PoFile::Table& table) {
    // Walks the tree depth first, hidden children included. A key used by two labels is listed
    // twice, so callers that want each key once must remove the repeats.
    std::vector<std::string> missing;
    if (!root) return missing;
    // Labels without a key are passed over, because their text is not looked up in the table.
    if (auto* label = root->Get<Label>();
        label && !label->key().empty() && !table.count(label->key()))
        missing.push_back(label->key());
    for (Object* child : root->children()) {
        auto more = Untranslated(child, table);
        missing.insert(missing.end(), more.begin(), more.end());
    }
    return missing;
}

/// The languages shipped besides English: every keyed label must have its text in each.
const char* const kLanguages[] = {"de", "fr", "es"};

PoFile::Table LoadLanguage(const std::string& code) {
    PoFile::Table table;
    auto error = PoFile::Load(Platform().localeDir + "/" + code + ".po", &table);
    // The streamed part of an EXPECT runs only on failure, so the error is dereferenced only when
    // there is one.
    EXPECT_FALSE(error) << error->Describe();
    return table;
}

TEST_F(Title, EveryTextOfTheTitleChoiceScreenAndChallengeExtrasHasItsTranslations) {
    Open(Agree);
    // Loaded once and used for the three scenes, since the tables do not depend on the scene.
    std::vector<std::pair<std::string, PoFile::Table>> tables;
    for (const char* code : kLanguages) tables.emplace_back(code, LoadLanguage(code));
    // Comparing with an empty list, instead of asking for empty(), makes a failure print the
    // missing keys.
    for (const auto& [code, table] : tables)
        EXPECT_EQ(Untranslated(e().FindEvenHidden("TitleCanvas"), table),
                  std::vector<std::string>{})
            << code;
    e().LoadSceneNow(scene::kArcadeChoice);
    Step();
    for (const auto& [code, table] : tables)
        EXPECT_EQ(Untranslated(e().FindEvenHidden("ArcadeChoiceCanvas"), table),
                  std::vector<std::string>{})
            << code;
    e().LoadSceneNow(scene::kChallenge);
    Step();
    // Only these parts of the challenge scene are checked here. Several are closed panels, hence
    // the search that also finds hidden objects, and each must exist before its labels are walked.
    for (const char* mine : {"itemText", "infoButtonPause", "videoAdTextwButtonPause",
                             "infoButtonGO", "videoAdTextwButtonGO", "instItemText", "ratePanel",
                             "showItemWonPanel", "watchedVideoPanel", "adFailPanel"}) {
        Object* o = e().FindEvenHidden(mine);
        ASSERT_NE(o, nullptr) << mine;
        for (const auto& [code, table] : tables)
            EXPECT_EQ(Untranslated(o, table), std::vector<std::string>{}) << code << " " << mine;
    }
}

// The title's emblem turns at its scene's rate; the play scenes with a game over give their
// game-over window to a GameOverCover, which keeps it hidden until the round is over.
TEST_F(Title, TheTitleTurnsAndTheGameOverWindowIsTheCover) {
    Open(Agree);
    auto spins = e().FindBehaviours<TitleSpin>();
    ASSERT_EQ(spins.size(), 1u);
    TitleSpin& spin = *spins.front();
    EXPECT_GT(spin.rotateTitleSpeed, 0);
    const float before = spin.object()->localRotation;
    // Sixty steps make one second, so the angle must have grown by the speed itself, within 0.01.
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_NEAR(spin.object()->localRotation - before, spin.rotateTitleSpeed, 0.01f);

    for (int scene : {scene::kChallenge, scene::LevelScene(1, 1), scene::LevelScene(10, 20)}) {
        SCOPED_TRACE(scene);
        e().LoadSceneNow(scene);
        Step();
        auto covers = e().FindBehaviours<GameOverCover>();
        ASSERT_EQ(covers.size(), 1u);
        ASSERT_TRUE(covers.front()->gOCover);
        // The cover must hold the round manager's own game-over object, not a second one that
        // looks alike.
        EXPECT_EQ(covers.front()->gOCover.get(), GM::instance->gameOver.get());
        EXPECT_FALSE(covers.front()->gOCover->activeSelf());
    }
    e().LoadSceneNow(scene::kChill);  // no game over in Chill mode
    Step();
    EXPECT_TRUE(e().FindBehaviours<GameOverCover>().empty());
}

TEST_F(Title, EveryTextOfThePlayScenesHasItsTranslations) {
    Open(Agree);
    std::vector<std::pair<std::string, PoFile::Table>> tables;
    for (const char* code : kLanguages) tables.emplace_back(code, LoadLanguage(code));
    for (int scene :
         {scene::LevelScene(1, 1), scene::LevelScene(1, 20), scene::kChill, scene::kChallenge}) {
        e().LoadSceneNow(scene);
        Step();
        for (const auto& [code, table] : tables) {
            std::vector<std::string> missing;
            for (const auto& o : e().objects()) {
                // Starts from root objects only, because Untranslated goes down to the children
                // itself; starting from those too would list their keys again. Objects kept across
                // scenes are not part of the scene under test.
                if (o->parent() || o->keepAcrossScenes) continue;
                auto more = Untranslated(o.get(), table);
                missing.insert(missing.end(), more.begin(), more.end());
            }
            // std::unique drops only equal neighbours, so the keys must be sorted first.
            std::sort(missing.begin(), missing.end());
            missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
            // Collects the keys on lines of their own, so one failure names everything a language
            // lacks in a scene.
            std::string list;
            for (const auto& key : missing) list += "\n  " + key;
            EXPECT_TRUE(missing.empty())
                << "scene " << scene << " lacks " << code << " for:" << list;
        }
    }
}

}  // namespace
}  // namespace gb::test

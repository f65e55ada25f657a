// The title screen's consent windows, lowest first: the one-time uninstall warning, the
// personalised-advert question, the first-start consent window, the privacy policy and terms
// documents (read to their end before they can be closed or answered), and the notice shown
// when agreement is refused.

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/ScrollText.h"
#include "scenes/TitleParts.h"
#include "ui/TitleScreenMenus.h"

namespace gb::titleparts {

using namespace kit;
using namespace hudparts;

namespace {

// Builds the title screen's agreement and notice windows and connects their buttons to
// TitleScreenMenus. Each builder makes a hidden window, fills it, and stores in the menus the
// references through which parts can be shown, hidden or enabled later. Building agrees to
// nothing: that happens when a press calls a menu method. The two documents share one builder,
// which takes member pointers saying which menu fields to fill. The engine, canvas and menus in
// TitleBuild must be set before BuildConsentWindows runs.
constexpr Vec2 kButtonSize{380, 140};

// The whole text is handed to SetKey as its key, so an edit here changes the key as well as the
// words. Adjacent pieces are joined with nothing between them, so a piece that breaks off inside a
// sentence needs its trailing space.
const char* const kPrivacyText =
    "Gyrebound keeps what it knows about you on this device and nowhere else.\n\n"
    "What is stored: your progress, scores, batteries, items and volume settings in "
    "PlayerInfo13.dat; your hearts and reward timers in TimerInfo3.dat; your advert and "
    "language choices in settings.json. All three files are in the game's data folder on this "
    "device.\n\n"
    "What leaves the device: nothing. The game has no account, collects no personal data and "
    "sends nothing over the network.\n\n"
    "Adverts: the video adverts of this version are simulated inside the game. Your choice on "
    "personalised adverts is kept in settings.json and handed to that simulation only; it is "
    "sent nowhere.\n\n"
    "Deleting your data: uninstalling the game or deleting its data folder removes all of it. "
    "It cannot be recovered afterwards.";

// Simulated adverts are described here, in kPrivacyText and in the advert question, so a change in
// how adverts work touches all three texts.
const char* const kTermsText =
    "Gyrebound is a game for your own enjoyment. By playing it you agree to these terms.\n\n"
    "Batteries, hearts and items exist only inside the game. They cannot be bought with money, "
    "sold or exchanged, and they have no value outside the game.\n\n"
    "Your progress is kept only on this device. It is not backed up anywhere, and uninstalling "
    "the game deletes it.\n\n"
    "The video adverts of this version are simulated: no real advert is shown and no advert "
    "service is contacted.\n\n"
    "The game is provided as it is, without warranty. We do our best to keep it working, but "
    "we are not liable for lost progress or any other loss from playing it.\n\n"
    "A new version of the game may change these terms; the terms shown in the version you play "
    "are the ones that apply to it.";

// The advert question gets no close button, just Yes and No, so a press on either of its buttons
// gives an answer.
void BuildWarningAndAdverts(TitleBuild& b) {
    Engine& e = b.e;
    Object* warn =
        Window(b, "uninstallWarningPanel", {900, 820}, &TitleScreenMenus::uninstallWarningPanel);
    MakeLabel(e, warn, "uninstallWarningTitle", kTop, {0, -110}, {800, 110}, Theme::kFontHeading,
              "Your Progress");
    MakeLabel(e, warn, "uninstallWarningText", kCentre, {0, 60}, {800, 320}, Theme::kFontSmall,
              "Your progress is saved only on this device. Uninstalling the game or clearing its "
              "data deletes it for good.");
    MenuButton(
        b, warn, "uninstallWarningButton", {0, -270}, kButtonSize, "CloseLevelChoiceWindow(9)",
        [](TitleScreenMenus& m) { m.CloseLevelChoiceWindow(9); }, "Got it");

    Object* ads = Window(b, "adSettingPanel", {900, 980}, &TitleScreenMenus::adSettingPanel);
    MakeLabel(e, ads, "adSettingTitle", kTop, {0, -110}, {800, 110}, Theme::kFontHeading,
              "Personalised Adverts");
    MakeLabel(e, ads, "adSettingText", kCentre, {0, 80}, {800, 440}, Theme::kFontSmall,
              "May the advert service choose adverts for you? The adverts of this version are "
              "simulated, and your answer never leaves this device. You can change it in the "
              "options.");
    // Offsets count from the window's centre. With buttons 380 wide, -210 and 210 give spans of
    // -400 to -20 and 20 to 400: a gap of 40 between them.
    MenuButton(
        b, ads, "acceptAdsButton", {-210, -340}, kButtonSize, "AcceptPersonalizedAds()",
        [](TitleScreenMenus& m) { m.AcceptPersonalizedAds(); }, "Yes");
    MenuButton(
        b, ads, "declineAdsButton", {210, -340}, kButtonSize, "DeclinePersonalizedAds()",
        [](TitleScreenMenus& m) { m.DeclinePersonalizedAds(); }, "No");
}

void BuildConsent(TitleBuild& b) {
    Engine& e = b.e;
    TitleScreenMenus* menus = b.t;
    Object* consent = Window(b, "tacPrivacyPanel", {940, 1200}, &TitleScreenMenus::tacPrivacyPanel);
    MakeLabel(e, consent, "consentTitle", kTop, {0, -110}, {840, 110}, Theme::kFontHeading,
              "Welcome!");
    MakeLabel(e, consent, "consentText", kCentre, {0, 280}, {840, 260}, Theme::kFontSmall,
              "Please read the Privacy Policy and the Terms of Use to their end, then accept "
              "both to play.");
    // Document names are long in some languages: a smaller caption keeps them on one line.
    CaptionOf(MenuButton(
                  b, consent, "consentPrivacyButton", {0, 80}, {620, 130}, "OpenPrivacy()",
                  [](TitleScreenMenus& m) { m.OpenPrivacy(); }, "Privacy Policy"))
        ->fontSize = Theme::kFontSmall;
    CaptionOf(MenuButton(
                  b, consent, "consentTermsButton", {0, -80}, {620, 130}, "OpenTAC()",
                  [](TitleScreenMenus& m) { m.OpenTAC(); }, "Terms of Use"))
        ->fontSize = Theme::kFontSmall;
    // Each accept operation closes the whole window, so one button gives both agreements.
    Button* accept =
        MakeButton(e, consent, "consentAcceptButton", kCentre, {-210, -380}, kButtonSize,
                   "TitleScreenMenus.PolicyAccept(); TitleScreenMenus.TACAccept()",
                   On(menus,
                      [](TitleScreenMenus& m) {
                          // Both calls run in one press, so TACAccept is still reached after
                          // PolicyAccept has closed the window, and it has to work in that state.
                          m.PolicyAccept();
                          m.TACAccept();
                      }),
                   "Accept Both");
    // The button starts disabled because both documents are to be read first. Nothing in this
    // builder enables it; the reference stored below lets the menus do so.
    accept->interactable = false;
    menus->consentAcceptButton = Ref<Button>(accept);
    MenuButton(
        b, consent, "consentDeclineButton", {210, -380}, kButtonSize, "PolicyDecline()",
        [](TitleScreenMenus& m) { m.PolicyDecline(); }, "Decline");
}

// Says which TitleScreenMenus fields one document fills. It is initialised by position and the
// first four members have the same type, so two swapped entries would still compile and the menus
// would then show or hide the wrong part. Each entry is dereferenced, so none may be left out.
struct DocumentRefs {
    Ref<Object> TitleScreenMenus::*panel;
    Ref<Object> TitleScreenMenus::*hint;
    Ref<Object> TitleScreenMenus::*buttons;
    Ref<Object> TitleScreenMenus::*closeButton;
    Ref<ScrollBar> TitleScreenMenus::*scroll;
};

/// A document window: the text scrolled by dragging it or its bar, a hint to read to the end,
/// the accept and decline buttons (options) and the close button (first start).
void BuildDocument(TitleBuild& b, const std::string& prefix, const char* titleKey, const char* text,
                   const DocumentRefs& refs, const std::string& accept, const std::string& decline,
                   const std::string& close) {
    Engine& e = b.e;
    TitleScreenMenus* menus = b.t;
    Object* doc = Window(b, prefix + "Panel", {960, 1500}, refs.panel);
    MakeLabel(e, doc, prefix + "Title", kTop, {0, -80}, {860, 100}, Theme::kFontHeading, titleKey);
    Object* body = e.Create(prefix + "Document", doc);
    auto* scrollText = body->Add<ScrollText>();
    // The text spans x -430 to 390 and the bar below 420 to 460, which keeps them 30 apart. Both
    // have the same height and centre, so the bar runs exactly beside the text.
    scrollText->Place(kCentre, {-20, 60}, {820, 1000});
    scrollText->fontSize = Theme::kFontSmall;
    scrollText->SetKey(text);
    Object* barObject = e.Create(prefix + "Scroll", doc);
    auto* bar = barObject->Add<ScrollBar>();
    bar->Place(kCentre, {440, 60}, {40, 1000});
    // The link ties the bar to the text. The menus are then given the bar, not the text, as their
    // view of the scrolling.
    scrollText->LinkScrollBar(bar);
    menus->*refs.scroll = Ref<ScrollBar>(bar);

    Label* hint = MakeLabel(e, doc, prefix + "ScrollText", kCentre, {0, -520}, {860, 70},
                            Theme::kFontCaption, "Scroll to the end to go on.");
    hint->color = Theme::kWarn;
    menus->*refs.hint = Ref<Object>(hint->object());
    // Accept and Decline share a group so that one reference shows or hides both. The group lies
    // where the close button also goes, and neither is hidden here, so the menus have to choose
    // which of the two is visible.
    Object* buttons = MakeGroup(e, doc, prefix + "Buttons", kCentre, {0, -630}, {860, 150});
    // The name is captured by copy because the parameter refers to a temporary string made for the
    // call to BuildDocument, which is gone long before the button is pressed.
    MenuButton(
        b, buttons, prefix + "AcceptButton", {-210, 0}, kButtonSize, accept + "()",
        [accept](TitleScreenMenus& m) {
            // Any name other than "PolicyAccept" leads to TACAccept, so a misspelt argument would
            // accept the terms instead of failing. Decline and Close choose their method in the
            // same way.
            accept == "PolicyAccept" ? m.PolicyAccept() : m.TACAccept();
        },
        "Accept");
    MenuButton(
        b, buttons, prefix + "DeclineButton", {210, 0}, kButtonSize, decline + "()",
        [decline](TitleScreenMenus& m) {
            decline == "PolicyDecline" ? m.PolicyDecline() : m.TACDecline();
        },
        "Decline");
    menus->*refs.buttons = Ref<Object>(buttons);
    // The parent is the window itself rather than the button group, so hiding the group leaves
    // Close in place.
    Button* closeButton = MenuButton(
        b, doc, prefix + "CloseButton", {0, -630}, kButtonSize, close + "()",
        [close](TitleScreenMenus& m) { close == "ClosePrivacy" ? m.ClosePrivacy() : m.CloseTAC(); },
        "Close");
    menus->*refs.closeButton = Ref<Object>(closeButton->object());
}

// The notice changes no agreement: its one button just closes it, and the player accepts in the
// windows beneath.
void BuildDeclineNotice(TitleBuild& b) {
    Object* notice =
        Window(b, "termsDeclinePanel", {860, 720}, &TitleScreenMenus::termsDeclinePanel);
    MakeLabel(b.e, notice, "termsDeclineText", kCentre, {0, 110}, {760, 300}, Theme::kFontSmall,
              "To play, please accept both the Privacy Policy and the Terms of Use.");
    MenuButton(
        b, notice, "termsDeclineCloseButton", {0, -220}, kButtonSize, "ClosePolicyDecline()",
        [](TitleScreenMenus& m) { m.ClosePolicyDecline(); }, "Close");
}

}  // namespace

// The order of the calls sets the stacking. The documents open from the consent window, so they
// must be built after it, and the refusal notice comes last to lie above them all.
void BuildConsentWindows(TitleBuild& b) {
    BuildWarningAndAdverts(b);
    BuildConsent(b);
    BuildDocument(b, "privacy", "Privacy Policy", kPrivacyText,
                  {&TitleScreenMenus::privacyPanel, &TitleScreenMenus::privacyScrollText,
                   &TitleScreenMenus::privacyButtons, &TitleScreenMenus::privacyCloseButton,
                   &TitleScreenMenus::privacyScroll},
                  "PolicyAccept", "PolicyDecline", "ClosePrivacy");
    BuildDocument(b, "tac", "Terms of Use", kTermsText,
                  {&TitleScreenMenus::tacPanel, &TitleScreenMenus::tacScrollText,
                   &TitleScreenMenus::tacButtons, &TitleScreenMenus::tacCloseButton,
                   &TitleScreenMenus::tacScroll},
                  "TACAccept", "TACDecline", "CloseTAC");
    BuildDeclineNotice(b);
}

}  // namespace gb::titleparts

// The title screen's information windows: the Chill and Challenge menu, five help pages, the
// options (volumes, language, documents, advert choice), the credits and the quit question.

#include "audio/SoundMusicMenu.h"
#include "boot/SceneIndex.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "scenes/TitleParts.h"
#include "ui/ResetInstPanels.h"
#include "ui/TitleScreenMenus.h"

namespace gb::titleparts {

using namespace kit;
using namespace hudparts;

namespace {

// Builds the title screen's menu, help, options, credits and quit windows, each hidden until it is
// wanted. Repeated parts come from local tables: a loop reads a row, makes the widgets and stores
// references in TitleScreenMenus or, for the volumes, in SoundMusicMenu. Buttons then call those
// components, so the numbers and method names in the tables must agree with what they expect. The
// callbacks outlive the builders, so they hold copies of loop values and never references to them.
// TitleBuild must already hold the canvas, the menus and the scene loader.
constexpr Vec2 kButtonSize{420, 140};

void BuildModes(TitleBuild& b) {
    Engine& e = b.e;
    Object* menu = Window(b, "MiniGameMenu", {900, 1100}, &TitleScreenMenus::MiniGameMenu);
    MakeLabel(e, menu, "miniGameTitle", kTop, {0, -110}, {800, 110}, Theme::kFontHeading,
              "Chill & Challenge");
    MakeSceneButton(b, menu, "chillButton", {0, 250}, {600, 150}, scene::kChill, "Chill");
    // The label is made without text; the reference lets the menus write the score into it. The
    // Challenge score works the same way.
    b.t->chillScore = Ref<Label>(
        MakeLabel(e, menu, "chillScore", kCentre, {0, 130}, {700, 70}, Theme::kFontSmall));
    MakeLabel(e, menu, "chillInfo", kCentre, {0, 60}, {760, 70}, Theme::kFontCaption,
              "No pressure: a lost ball costs nothing.");
    // The Challenge block repeats the Chill block 350 lower: button 250 to -100, score 130 to
    // -220, info 60 to -290. Move all three together to keep the spacing.
    MakeSceneButton(b, menu, "challengeButton", {0, -100}, {600, 150}, scene::kChallenge,
                    "Challenge");
    b.t->chalScore = Ref<Label>(
        MakeLabel(e, menu, "chalScore", kCentre, {0, -220}, {700, 70}, Theme::kFontSmall));
    MakeLabel(e, menu, "challengeInfo", kCentre, {0, -290}, {760, 70}, Theme::kFontCaption,
              "One paddle. How long can you last?");
    // The argument 1 is also what the Close button of each help page passes, so a change to that
    // case affects these windows too.
    MenuButton(
        b, menu, "MiniGameMenuCloseButton", {0, -430}, kButtonSize, "CloseLevelChoiceWindow(1)",
        [](TitleScreenMenus& m) { m.CloseLevelChoiceWindow(1); }, "Close");
}

void BuildHelp(TitleBuild& b) {
    // The row order is the page order, and the window numbers below are computed from the row
    // index. Moving a row therefore changes which number leads to it, and TitleScreenMenus must
    // follow.
    const struct {
        const char* name;
        Ref<Object> TitleScreenMenus::*field;
        const char* title;
        const char* text;
    } pages[] = {
        {"HelpPanel", &TitleScreenMenus::HelpPanel, "How to Play",
         "Hold a finger on the screen and move it to turn the paddles round the centre. Lift "
         "the finger to launch the ball."},
        {"HelpPanel2", &TitleScreenMenus::HelpPanel2, "Arcade",
         "Break every ring, or light every light ring, to finish a level. A ball that gets past "
         "the paddles costs one of your three paddles."},
        {"HelpPanel3", &TitleScreenMenus::HelpPanel3, "Stars and Batteries",
         "Your score gives up to three stars. New stars pay batteries. A star on level 1-20 "
         "opens every other area."},
        {"HelpPanel4", &TitleScreenMenus::HelpPanel4, "Hearts",
         "Leaving a started level costs a heart. Hearts refill over time, or buy one with "
         "batteries."},
        {"HelpPanel5", &TitleScreenMenus::HelpPanel5, "Items",
         "Items start a power-up at the beginning of a round. Buy them with batteries, or win "
         "them in Challenge mode once level 1-20 is done."},
    };
    Engine& e = b.e;
    // The 5 and the 4 below are written out, not taken from the table, so a new page needs both
    // changed.
    for (int i = 0; i < 5; ++i) {
        Object* page = Window(b, pages[i].name, {920, 1000}, pages[i].field);
        MakeLabel(e, page, std::string(pages[i].name) + "Title", kTop, {0, -110}, {820, 110},
                  Theme::kFontHeading, pages[i].title);
        MakeLabel(e, page, std::string(pages[i].name) + "Text", kCentre, {0, 80}, {820, 500},
                  Theme::kFontSmall, pages[i].text);
        if (i < 4) {
            // The first page opens 10 and the fourth opens 13; the last page has no Next. The
            // value is local to the loop, so the callback keeps a copy.
            const int next = 10 + i;
            MenuButton(
                b, page, std::string(pages[i].name) + "NextButton", {220, -280}, {380, 130},
                "OpenAreaWindow(" + std::to_string(next) + ")",
                [next](TitleScreenMenus& m) { m.OpenAreaWindow(next); }, "Next");
        }
        if (i > 0) {
            // Back passes 5 on the second page up to 8 on the fifth. These numbers belong to
            // CloseLevelChoiceWindow and are separate from those of OpenAreaWindow, where 5 is the
            // video tile's window. A sixth page would get 9, which the uninstall warning already
            // uses.
            const int back = 4 + i;
            MenuButton(
                b, page, std::string(pages[i].name) + "BackButton", {-220, -280}, {380, 130},
                "CloseLevelChoiceWindow(" + std::to_string(back) + ")",
                [back](TitleScreenMenus& m) { m.CloseLevelChoiceWindow(back); }, "Back");
        }
        MenuButton(
            b, page, std::string(pages[i].name) + "CloseButton", {0, -420}, kButtonSize,
            "CloseLevelChoiceWindow(1)", [](TitleScreenMenus& m) { m.CloseLevelChoiceWindow(1); },
            "Close");
    }
}

void BuildOptions(TitleBuild& b) {
    Engine& e = b.e;
    TitleScreenMenus* menus = b.t;
    Object* options = Window(b, "OptionPanel", {980, 1660}, &TitleScreenMenus::OptionPanel);
    MakeLabel(e, options, "optionsTitle", kTop, {0, -100}, {880, 110}, Theme::kFontHeading,
              "Options");

    // The component is made before the sliders because their callbacks need a reference to it, and
    // it receives the sliders and labels as they are built.
    auto* volumes = e.Create("SoundMusicMenu", options)->Add<SoundMusicMenu>();
    Ref<SoundMusicMenu> menu(volumes);
    const struct {
        const char* name;
        const char* key;
        float y;
        bool music;
    } rows[] = {{"music", "Music", 560, true}, {"sound", "Sound", 400, false}};
    for (const auto& row : rows) {
        const std::string n = row.name;
        MakeLabel(e, options, n + "Caption", kCentre, {-330, row.y}, {240, 80}, Theme::kFontSmall,
                  row.key);
        // The callback outlives the table, so it keeps this copy instead of a reference to the
        // row.
        const bool music = row.music;
        // The slider's value goes on unscaled, so the range of 0 to 7 has to match what the two
        // volume setters accept.
        Slider* slider = MakeSlider(e, options, n + "Slider", kCentre, {60, row.y}, {520, 110}, 0,
                                    7, [menu, music](float v) {
                                        // The component may be gone when a slider reports a
                                        // change; the call is then dropped.
                                        if (!menu) return;
                                        if (music)
                                            menu->UserMusicVolumeSet(v);
                                        else
                                            menu->UserSoundVolumeSet(v);
                                    });
        // The two assignments below choose the field to write by the same flag as the callback, so
        // each slider and its label end up with the volume they control.
        Label* label = MakeLabel(e, options, n + "LabelText", kCentre, {390, row.y}, {160, 80},
                                 Theme::kFontSmall);
        (music ? volumes->musicSlider : volumes->soundSlider) = Ref<Slider>(slider);
        (music ? volumes->musicLabelText : volumes->soundLabelText) = Ref<Label>(label);
    }

    MakeLabel(e, options, "languageCaption", kCentre, {0, 270}, {880, 70}, Theme::kFontSmall,
              "Language");
    // The position in this list is the number passed to ChooseLanguage, so 1 means Deutsch.
    // Reordering the names without changing that method would select the wrong language.
    const char* languages[] = {"English", "Deutsch", "Français", "Español"};
    for (int i = 0; i < 4; ++i) {
        // The centres fall at -330, -110, 110 and 330; a width of 205 leaves 15 between buttons.
        // The button's own caption stays empty because the label below carries the name as plain
        // text, not as a key.
        Button* choose = MenuButton(
            b, options, std::string("languageButton") + std::to_string(i),
            {-330.0f + 220.0f * static_cast<float>(i), 170}, {205, 120},
            "ChooseLanguage(" + std::to_string(i) + ")",
            [i](TitleScreenMenus& m) { m.ChooseLanguage(i); }, "");
        // Each language is named in itself, whatever the current language.
        Label* name =
            MakeLabel(e, choose->object(), std::string("languageText") + std::to_string(i), kCentre,
                      {0, 0}, {190, 100}, Theme::kFontSmall, "", languages[i]);
        name->shrinkToFit = true;
    }

    // The document buttons sit in frames that turn red while the document is not agreed.
    const struct {
        const char* name;
        const char* call;
        // A pointer to the method that the press runs. The call string beside it is just the
        // recorded name, so the two must be kept in step by hand.
        void (TitleScreenMenus::*open)();
        Ref<Image> TitleScreenMenus::*frame;
        const char* frameName;
        const char* key;
        float y;
    } documents[] = {{"privacyButton", "OpenPrivacy()", &TitleScreenMenus::OpenPrivacy,
                      &TitleScreenMenus::policyOptionsButtonFrame, "policyOptionsButtonFrame",
                      "Privacy Policy", 20},
                     {"termsButton", "OpenTAC()", &TitleScreenMenus::OpenTAC,
                      &TitleScreenMenus::termsOptionsButtonFrame, "termsOptionsButtonFrame",
                      "Terms of Use", -130}};
    for (const auto& doc : documents) {
        // The frame is 20 larger than its button each way, so a border of 10 shows all round. The
        // menus get the image itself, since its colour is what changes.
        Image* frame = MakeShape(e, options, doc.frameName, kCentre, {0, doc.y}, {640, 140},
                                 Image::Shape::Rounded, Color{1, 1, 1, 0.9f});
        frame->cornerRadius = Theme::kRadiusButton + 6;
        menus->*doc.frame = Ref<Image>(frame);
        // Copying the method pointer lets the callback do without the table row, which ends with
        // this function.
        auto open = doc.open;
        CaptionOf(MenuButton(
                      b, frame->object(), doc.name, {0, 0}, {620, 120}, doc.call,
                      [open](TitleScreenMenus& m) { (m.*open)(); }, doc.key))
            ->fontSize = Theme::kFontSmall;
    }

    CaptionOf(MenuButton(
                  b, options, "adSettingsButton", {0, -290}, {640, 120}, "OpenAdSettingsPanel()",
                  [](TitleScreenMenus& m) { m.OpenAdSettingsPanel(); }, "Advert Settings"))
        ->fontSize = Theme::kFontSmall;
    // This label and the next occupy the same place, so at most one of them may be visible at a
    // time.
    menus->personalizedText =
        Ref<Object>(MakeLabel(e, options, "personalizedText", kCentre, {0, -380}, {880, 60},
                              Theme::kFontCaption, "Personalised adverts: on")
                        ->object());
    menus->nonPersonalizedText =
        Ref<Object>(MakeLabel(e, options, "nonPersonalizedText", kCentre, {0, -380}, {880, 60},
                              Theme::kFontCaption, "Personalised adverts: off")
                        ->object());
    // Start shows the one that is in force, if the choice has been made.
    Hidden(menus->personalizedText.get());
    Hidden(menus->nonPersonalizedText.get());
    auto* tips = e.Create("ResetInstPanels", options)->Add<ResetInstPanels>();
    // GB_HUD_CALL takes the place of two arguments, the recorded name and the callback.
    CaptionOf(MakeButton(e, options, "resetTipsButton", kCentre, {0, -500}, {640, 120},
                         GB_HUD_CALL(tips, ResetInstPanels, ResetInst()), "Show Tips Again"))
        ->fontSize = Theme::kFontSmall;
    MenuButton(
        b, options, "OptionPanelCloseButton", {0, -680}, kButtonSize, "CloseOptionPanel()",
        [](TitleScreenMenus& m) { m.CloseOptionPanel(); }, "Close");
}

void BuildCreditsAndQuit(TitleBuild& b) {
    Engine& e = b.e;
    Object* credits = Window(b, "creditsPanel", {920, 1000}, &TitleScreenMenus::creditsPanel);
    MakeLabel(e, credits, "creditsTitle", kTop, {0, -110}, {820, 110}, Theme::kFontHeading,
              "Credits");
    MakeLabel(e, credits, "creditsText", kCentre, {0, 60}, {820, 520}, Theme::kFontSmall,
              "Made by the Gyrebound team. Built with SDL, Box2D, nlohmann-json, GoogleTest and "
              "Google Benchmark. Every sound is made by the game itself. Text in DejaVu fonts.");
    MenuButton(
        b, credits, "creditsPanelCloseButton", {0, -400}, kButtonSize, "CloseCreditsPanel()",
        [](TitleScreenMenus& m) { m.CloseCreditsPanel(); }, "Close");

    // Quit here goes through TitleScreenMenus, while the bottom row's Exit calls QuitOnClick. A
    // change to how the game ends has to consider both.
    Object* quit = Window(b, "QuitPanel", {860, 640}, &TitleScreenMenus::QuitPanel);
    MakeLabel(e, quit, "quitText", kCentre, {0, 130}, {760, 160}, Theme::kFontBody,
              "Quit the game?");
    MenuButton(
        b, quit, "quitButton", {-210, -120}, {380, 140}, "QuitGame()",
        [](TitleScreenMenus& m) { m.QuitGame(); }, "Quit");
    MenuButton(
        b, quit, "QuitPanelCloseButton", {210, -120}, {380, 140}, "CloseQuitMenu()",
        [](TitleScreenMenus& m) { m.CloseQuitMenu(); }, "Cancel");
}

}  // namespace

// These windows are built before the consent windows, so a document opened from the options
// appears above them.
void BuildInfoWindows(TitleBuild& b) {
    BuildModes(b);
    BuildHelp(b);
    BuildOptions(b);
    BuildCreditsAndQuit(b);
}

}  // namespace gb::titleparts

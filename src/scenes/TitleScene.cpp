// The title screen (scene 2): the game's name and a way into the first level, until the full
// title menus are built.

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "scenes/Scenes.h"

namespace gb {

namespace {

/// Starts level 1-1 from the title.
class TitlePlay : public Behaviour {
public:
    GB_TYPENAME(TitlePlay)
    void PlayFirstLevel() {
        if (SoundManager::instance) SoundManager::instance->ButtonClick();
        engine().LoadScene(7);
    }
};

}  // namespace

void BuildTitleScene(Engine& e) {
    e.Create("StartMusic")->Add<StartMusic>();

    Object* root = e.Create("TitleCanvas");
    root->Add<Canvas>();
    auto* play = root->Add<TitlePlay>();

    Object* title = e.Create("titleText", root);
    auto* titleLabel = title->Add<Label>();
    titleLabel->SetText("Gyrebound");
    titleLabel->fontSize = Theme::kFontTitle;
    titleLabel->bold = true;
    titleLabel->color = Theme::kAccent;
    titleLabel->Place({0.5f, 0.72f}, {0, 0}, {1000, 200});

    Object* tagline = e.Create("taglineText", root);
    auto* taglineLabel = tagline->Add<Label>();
    taglineLabel->SetKey("Turn the paddles. Break the rings.");
    taglineLabel->color = Theme::kTextDim;
    taglineLabel->Place({0.5f, 0.64f}, {0, 0}, {1000, 120});

    Object* button = e.Create("playButton", root);
    auto* b = button->Add<Button>();
    b->calls = "TitlePlay.PlayFirstLevel()";
    b->onClick = [play] { play->PlayFirstLevel(); };
    b->Place({0.5f, 0.4f}, {0, 0}, {560, 170});
    auto* caption = e.Create("playText", button)->Add<Label>();
    caption->SetKey("Play");
    caption->fontSize = Theme::kFontHeading;
    caption->bold = true;
    caption->Stretch();
}

}  // namespace gb

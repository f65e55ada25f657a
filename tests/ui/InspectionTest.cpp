// What the state file lists of the interface.

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Inspection.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"

namespace gb::test {
namespace {

// Builds a small interface and checks what the collecting functions and each widget's Inspect
// report about it. Labels and elements are listed only while shown, whereas buttons are listed
// even when hidden, with flags telling their state.
TEST_F(UiTest, CollectsShownLabelsButtonsAndElementsInCreationOrder) {
    auto* pausePanel = Make<Panel>("pausePanel");
    Make<Label>("continueButtonText", pausePanel->object())->SetText("Begin!");
    auto* pause = Make<Button>("pauseButton");
    pause->calls = "UIManager.SwitchPaused()";
    auto* hiddenPanel = Make<Panel>("confirmPanel");
    Make<Label>("confirmText", hiddenPanel->object())->SetText("Sure?");
    auto* reset = Make<Button>("resetButton", hiddenPanel->object());
    reset->calls = "UIManager.Reset(1)";
    reset->interactable = false;
    // Only the panel is switched off. Its label and button keep their own active flag, yet must
    // count as hidden through their parent.
    hiddenPanel->object()->SetActive(false);
    // An object without a widget must not appear in the element list.
    engine.Create("notUi");

    using Texts = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(CollectShownLabels(engine), (Texts{{"continueButtonText", "Begin!"}}));
    auto buttons = CollectButtons(engine);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].name, "pauseButton");
    EXPECT_EQ(buttons[0].calls, "UIManager.SwitchPaused()");
    EXPECT_TRUE(buttons[0].shown);
    EXPECT_EQ(buttons[1].calls, "UIManager.Reset(1)");
    EXPECT_FALSE(buttons[1].shown);
    EXPECT_FALSE(buttons[1].interactable);
    // The canvas object itself comes first, and the hidden panel is missing together with its
    // children.
    EXPECT_EQ(
        CollectShownUI(engine),
        (std::vector<std::string>{"canvas", "pausePanel", "continueButtonText", "pauseButton"}));
}

TEST_F(UiTest, WidgetsInspectTheirUsefulFields) {
    auto* slider = Make<Slider>("zenSlider");
    slider->SetRange(0, 4);
    slider->SetValue(3);
    auto* button = Make<Button>("b");
    button->calls = "UIManager.GetLives()";
    auto* label = Make<Label>("l");
    // The fixture clears the translator, so the key itself becomes the label's text.
    label->SetKey("High Score:");
    nlohmann::json s, b, l;
    slider->Inspect(s);
    button->Inspect(b);
    label->Inspect(l);
    EXPECT_EQ(s["value"], 3);
    EXPECT_EQ(b["calls"], "UIManager.GetLives()");
    EXPECT_EQ(b["interactable"], true);
    EXPECT_EQ(l["text"], "High Score:");
    EXPECT_EQ(std::string(slider->TypeName()), "Slider");
}

}  // namespace
}  // namespace gb::test

// Sliders, scrolling text, labels, toggles and drawing order.

#include <map>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Toggle.h"

namespace gb::test {
namespace {

// Sends taps, drags and direct calls to widgets, and draws the canvas into a RecordingPainter to
// see what would appear. Input tests queue events and read values after a frame, while drawing
// tests look at the recorded shapes or at the lines a label laid out. The painter's fixed text
// measure, half the font size per character and 1.25 times it per line, makes wrapping and
// shrinking predictable by hand. The translation tests instead install a translator shared by the
// whole program, which the fixture clears before and after each test.
TEST_F(UiTest, WholeNumberSliderStepsAndReportsEachChangeOnce) {
    auto* s = Make<Slider>("zenSlider");
    s->sizeDelta = {868, 100};  // travel of 800 units between the handle's two end positions
    s->wholeNumbers = true;
    s->SetRange(0, 4);
    std::vector<float> seen;
    s->onValueChanged = [&](float v) { seen.push_back(v); };

    // Grab the handle at the left end (x = 140) and drag it right across the track.
    Press({140, 960});
    // One step is 800 / 4 = 200 units. 239 is 99 units along and rounds to 0, 241 is 101 along and
    // rounds to 1, 400 stays at 1, 600 gives 2 and 700 gives 3. 2000 lies beyond the track and is
    // held at 4.
    for (float x : {180.0f, 239.0f, 241.0f, 400.0f, 600.0f, 700.0f, 2000.0f}) Move({x, 960});
    Release({2000, 960});
    Step();
    EXPECT_EQ(seen, (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(s->value(), 4);

    seen.clear();
    s->SetValue(4);  // unchanged: no report
    s->SetValue(1.4f);
    // Not a number is ignored: neither the value nor the list of reports changes.
    s->SetValue(std::nanf(""));
    // Changes the value silently, so the next call goes from 3 to 2 and is reported as a real
    // change.
    s->SetValueWithoutNotify(3);
    s->SetValue(2.5f);  // halves round to even
    EXPECT_EQ(seen, (std::vector<float>{1, 2}));
    EXPECT_EQ(s->value(), 2);
}

TEST_F(UiTest, SliderJumpsToATrackPressAndIgnoresPressesWhenNotInteractable) {
    auto* s = Make<Slider>("volume");
    s->sizeDelta = {868, 100};
    // The range is still the default 0 to 1, and (740 - 140) / 800 = 0.75.
    Press({740, 960});  // three quarters along the travel
    Release({740, 960});
    Step();
    EXPECT_NEAR(s->value(), 0.75f, 1e-4f);
    s->interactable = false;
    Press({140, 960});
    Release({140, 960});
    Step();
    EXPECT_NEAR(s->value(), 0.75f, 1e-4f);
    s->SetRange(0.8f, 0.2f);  // reversed bounds are put in order, the value re-clamped
    // 0.75 lies inside the ordered range 0.2 to 0.8, so it stays as it was.
    EXPECT_NEAR(s->value(), 0.75f, 1e-4f);
    EXPECT_EQ(s->maxValue(), 0.8f);
}

// Holds thirty lines of text in a view that shows ten, linked to a scroll bar at its right. Value
// 1 is the top of the text and 0 its end, and the two widgets must agree on it.
class ScrollTextTest : public UiTest {
protected:
    ScrollText* text = nullptr;
    ScrollBar* bar = nullptr;
    RecordingPainter painter{1080, 1920};

    void SetUp() override {
        UiTest::SetUp();
        text = Make<ScrollText>("policyText");
        text->sizeDelta = {600, 548};  // 500 units of view inside a 24 unit padding
        text->fontSize = 40;           // 50-unit lines: 10 lines show at once
        // Without wrapping, the lines drawn are exactly those of the body, so they can be looked
        // up by their text.
        text->wrap = false;
        std::string body;
        // The last line gets no line break, which would otherwise add an empty 31st line to the
        // content height.
        for (int i = 0; i < 30; ++i) body += "line" + std::to_string(i) + (i < 29 ? "\n" : "");
        text->SetText(body);
        bar = Make<ScrollBar>("policyBar");
        bar->anchoredPosition = {400, 0};
        bar->sizeDelta = {40, 600};
        text->LinkScrollBar(bar);
    }
    // Draws the canvas afresh and maps each drawn line to its y in window pixels. Lines that were
    // not drawn have no entry, so test for them with count: the index operator would add them with
    // 0.
    std::map<std::string, float> DrawnLineTops() {
        painter.shapes.clear();
        canvas->Draw(painter);
        std::map<std::string, float> out;
        for (auto& s : painter.shapes)
            if (s.kind == "text") out[s.text] = s.at.y;
        return out;
    }
};

TEST_F(ScrollTextTest, ValueOneShowsTheTopAndZeroTheBottom) {
    float viewTop = 960 - 250;  // window pixels
    auto top = DrawnLineTops();
    EXPECT_EQ(text->value(), 1);
    EXPECT_NEAR(text->ContentHeight(), 1500, 0.01f);
    EXPECT_NEAR(top["line0"], viewTop, 0.01f);
    // The handle's size is the share of the text in view: 500 of 1500 units, a third.
    EXPECT_NEAR(bar->size(), 500.0f / 1500, 1e-4f);
    EXPECT_FALSE(top.count("line29"));  // far out of view: not drawn at all

    text->SetValue(0);
    auto bottom = DrawnLineTops();
    EXPECT_NEAR(bottom["line29"] + 50, viewTop + 500, 0.01f);  // last line ends at the view's foot
    EXPECT_EQ(bar->value(), 0);
    // Everything is drawn clipped to the text's box.
    for (auto& s : painter.shapes)
        if (s.kind == "text") {
            // The clip is the whole box, padding included: left 540 - 300 = 240 and top 960 - 274
            // = 686.
            EXPECT_EQ(s.clip, (Rect{240, 686, 600, 548}));
        }
}

TEST_F(ScrollTextTest, DraggingTheTextOrTheBarScrollsIt) {
    // The result is dropped; the call is there to draw the text once before it is dragged.
    DrawnLineTops();
    float changes = 0;
    text->onValueChanged = [&](float) { ++changes; };
    Press({540, 1000});
    Move({540, 900});  // 100 units up: a tenth of the 1000 units it can scroll
    Release({540, 900});
    Step();
    EXPECT_NEAR(text->value(), 0.9f, 1e-4f);
    EXPECT_NEAR(bar->value(), 0.9f, 1e-4f);
    EXPECT_GT(changes, 0);

    // A press at the bar's foot jumps its handle there: the text's end.
    Press({940, 1259});
    Release({940, 1259});
    Step();
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(text->value(), 0);
}

TEST_F(UiTest, WrappedLabelBreaksBetweenWordsWithinItsWidth) {
    RecordingPainter painter(1080, 1920);
    TextStyle style;
    style.size = 20;  // 10 units per character
    const float width = 300;
    std::string text =
        "Clear every ring before the last paddle goes, then tap the "
        "button to continue\nSupercalifragilisticexpialidociousness";
    auto lines = TextLayout::Wrap(painter, text, style, width);
    // At most 30 characters fit a line, so the 77 characters of the first paragraph need at least
    // three lines, and the long word adds one more.
    ASSERT_GE(lines.size(), 4u);
    std::string joined;
    // Leaves out the last line, the 38-character word, which at 380 units is wider than the limit
    // on purpose.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_LE(painter.MeasureText(lines[i], style).x, width) << lines[i];
        EXPECT_FALSE(lines[i].empty());
        joined += (joined.empty() ? "" : " ") + lines[i];
    }
    EXPECT_EQ(lines.back(), "Supercalifragilisticexpialidociousness") << "a long word stays whole";
    EXPECT_EQ(joined.substr(0, 40), "Clear every ring before the last paddle ");
    auto split = TextLayout::Wrap(painter, text, style, width, /*breakInsideWords=*/true);
    // With breaking allowed, the word is cut after the 30 characters that fill 300 units, leaving
    // 8 for the last line.
    EXPECT_EQ(split[split.size() - 2], "Supercalifragilisticexpialidoc");
    EXPECT_EQ(split.back(), "iousness");
    // An empty line between two breaks is kept, since it separates paragraphs.
    EXPECT_EQ(TextLayout::Wrap(painter, "a\n\nb", style, width),
              (std::vector<std::string>{"a", "", "b"}));
    // A width of zero turns wrapping off instead of putting each word on its own line.
    EXPECT_EQ(TextLayout::Wrap(painter, "no wrap at zero width", style, 0).size(), 1u);
}

TEST_F(UiTest, LabelDrawsItsLinesAlignedAndShrinksToFitWhenAsked) {
    RecordingPainter painter(1080, 1920);
    auto* label = Make<Label>("instText");
    label->sizeDelta = {300, 100};
    label->fontSize = 40;  // 20 units a character, 50 a line: two lines fit
    label->align = TextAlign::Left;
    label->verticalAlign = VAlign::Top;
    label->SetText("one two three four");
    canvas->Draw(painter);
    // 15 characters fit in 300 units: "one two three" has 13, and adding " four" would make 18.
    ASSERT_EQ(painter.Texts(), (std::vector<std::string>{"one two three", "four"}));
    // The box's top-left corner is (540 - 150, 960 - 50) = (390, 910), and the second line starts
    // 50 lower.
    EXPECT_NEAR(painter.shapes[0].at.x, 390, 0.01f);
    EXPECT_NEAR(painter.shapes[0].at.y, 910, 0.01f);
    EXPECT_NEAR(painter.shapes[1].at.y, 960, 0.01f);

    label->SetText("one two three four five six seven eight nine");
    label->shrinkToFit = true;
    label->minFontSize = 10;
    canvas->Draw(painter);
    // The painter still holds the shapes of the first drawing, so the second layout is read from
    // the label itself.
    const auto& laid = label->lastLines();
    EXPECT_LT(laid.fontSize, 40);
    EXPECT_GE(laid.fontSize, 10);
    EXPECT_LE(laid.lineHeight * laid.lines.size(), 100.001f);
}

TEST_F(UiTest, AWordWiderThanItsLabelShrinksTheTextInsteadOfSplitting) {
    RecordingPainter painter(1080, 1920);
    // A text with its font limits, and the lines expected in a label 150 units wide. Text shrinks
    // until its longest word fits, even without shrinkToFit. "Gegenstände" has 11 characters and
    // needs a size of about 27, while "Neue" goes on its own line. With a minimum of 36 a
    // character takes 18 units, so 8 of them (144 units) fit and "Levelauswahl" is split.
    struct Case {
        const char* text;
        bool shrinkToFit;
        float minFontSize;
        std::vector<std::string> lines;
        bool split;
    } cases[] = {
        // 12 characters at 20 units each are 240 units: shrinks to about 25 em.
        {"Levelauswahl", false, 10, {"Levelauswahl"}, false},
        {"Neue Gegenstände", true, 10, {"Neue", "Gegenstände"}, false},
        // Too long even at the smallest size: split as a last resort, never spilled.
        {"Levelauswahl", true, 36, {"Levelaus", "wahl"}, true},
    };
    for (const Case& c : cases) {
        auto* label = Make<Label>("menuLabel");
        label->sizeDelta = {150, 200};
        label->fontSize = 40;
        label->shrinkToFit = c.shrinkToFit;
        label->minFontSize = c.minFontSize;
        label->SetText(c.text);
        canvas->Draw(painter);
        const auto& laid = label->lastLines();
        EXPECT_EQ(laid.lines, c.lines) << c.text;
        EXPECT_EQ(laid.splitWord, c.split) << c.text;
        EXPECT_LE(laid.widest, 150.001f) << c.text;
        if (!c.split) {
            EXPECT_LT(laid.fontSize, 40) << c.text;
        }
        // Hides the label, so it isn't drawn again in the following cases.
        label->object()->SetActive(false);
    }
}

TEST_F(UiTest, RetranslationUpdatesKeyedLabelsOnly) {
    std::map<std::string, std::string> german{{"Score:", "Punkte:"}, {"Begin!", "Los!"}};
    // Holds the map by reference, so refilling it changes the language without installing the
    // translator again. The map is local to the test, so the translator must not be used once the
    // test body has ended.
    Canvas::SetTranslator([&](const std::string& k) {
        auto it = german.find(k);
        return it == german.end() ? k : it->second;
    });
    auto* keyed = Make<Label>("scoreLabel");
    auto* plain = Make<Label>("scoreText");
    auto* hiddenKeyed = Make<Label>("continueButtonText");
    keyed->SetKey("Score:");
    plain->SetText("Score: 120");
    hiddenKeyed->SetKey("Begin!");
    hiddenKeyed->object()->SetActive(false);
    EXPECT_EQ(keyed->text(), "Punkte:");

    // Changing the map alone leaves the labels as they are; they look their keys up again when
    // Retranslate is called.
    german = {{"Score:", "Score :"}, {"Begin!", "Commencer !"}};
    Canvas::Retranslate(engine);
    EXPECT_EQ(keyed->text(), "Score :");
    EXPECT_EQ(plain->text(), "Score: 120");
    EXPECT_EQ(hiddenKeyed->text(), "Commencer !");

    // Setting a text directly drops the key, so later re-translations have nothing to look up and
    // keep the text.
    keyed->SetText("set directly");
    Canvas::Retranslate();
    EXPECT_EQ(keyed->text(), "set directly");
    EXPECT_TRUE(keyed->key().empty());

    // A removed label is left as it was, a freed one is never reached, and another engine's
    // labels follow only their own engine's re-translation.
    Engine other{8};
    auto* elsewhere = other.Create("levelText")->Add<Label>();
    elsewhere->SetKey("Begin!");
    auto* removed = Make<Label>("removedText");
    removed->SetKey("Score:");
    auto* freed = Make<Label>("freedText");
    freed->SetKey("Score:");
    freed->object()->Remove();
    // Frees the first removed label at once. The second is removed after the flush, so its object
    // still exists and its text can be read below.
    engine.FlushRemovals();
    removed->object()->Remove();
    german = {{"Score:", "Pisteet:"}, {"Begin!", "Aloita!"}};
    Canvas::Retranslate(engine);
    EXPECT_EQ(hiddenKeyed->text(), "Aloita!");
    // Still the wording from when its key was set, since re-translation passes over a removed
    // label.
    EXPECT_EQ(removed->text(), "Score :");
    EXPECT_EQ(elsewhere->text(), "Commencer !");
    Canvas::Retranslate(other);
    EXPECT_EQ(elsewhere->text(), "Aloita!");
}

TEST_F(UiTest, ParameterRetranslationUpdatesOnlyLabelsThatTakeParameters) {
    int rings = 52;
    Canvas::SetTranslator([&](const std::string& k) {
        return k == "Rings: #" ? "Rings: " + std::to_string(rings) : "[" + k + "]";
    });
    // Installed before the keys are set, so the labels can be sorted by whether their key holds a
    // '#'.
    Canvas::SetParameterTest([](const std::string& k) { return k.find('#') != std::string::npos; });
    auto* counter = Make<Label>("ringsText");
    auto* fixed = Make<Label>("titleText");
    counter->SetKey("Rings: #");
    fixed->SetKey("Clear the Rings");
    EXPECT_TRUE(counter->takesParameters());
    EXPECT_FALSE(fixed->takesParameters());

    rings = 51;
    // Round brackets replace the square ones, so a fixed label that was looked up again would give
    // itself away.
    Canvas::SetTranslator([&](const std::string& k) {
        return k == "Rings: #" ? "Rings: " + std::to_string(rings) : "(" + k + ")";
    });
    Canvas::RetranslateParameters(engine);
    EXPECT_EQ(counter->text(), "Rings: 51");
    EXPECT_EQ(fixed->text(), "[Clear the Rings]");  // a fixed text is not looked up again
    Canvas::Retranslate(engine);
    EXPECT_EQ(fixed->text(), "(Clear the Rings)");

    // Without a test every keyed text may take parameters.
    Canvas::SetParameterTest(nullptr);
    // The key is set again after the test is cleared, so that the label is judged by the new rule.
    fixed->SetKey("Clear the Rings");
    EXPECT_TRUE(fixed->takesParameters());
}

TEST_F(UiTest, ToggleFlipsOnTapAndReportsChanges) {
    auto* t = Make<Toggle>("npaToggle");
    std::vector<bool> seen;
    t->onValueChanged = [&](bool on) { seen.push_back(on); };
    Tap({540, 960});
    // The toggle starts off and the first tap turned it on, so this sets the value it already has
    // and must not be reported.
    t->SetIsOn(true);
    Tap({540, 960});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(UiTest, DrawsShownElementsParentsFirstWithGroupAlpha) {
    RecordingPainter painter(1080, 1920);
    auto* window = Make<Panel>("window");
    window->color = Color{1, 0, 0, 1};
    window->alpha = 0.5f;
    auto* icon = Make<Image>("icon", window->object());
    icon->color = Color{0, 1, 0, 0.8f};
    auto* title = Make<Label>("title", window->object());
    title->sizeDelta = {400, 100};
    title->SetText("Paused");
    auto* hidden = Make<Label>("hidden", window->object());
    hidden->SetText("never drawn");
    hidden->object()->SetActive(false);
    Make<Image>("after")->color = Color{0, 0, 1, 1};

    canvas->Draw(painter);
    std::vector<std::string> kinds;
    for (auto& s : painter.shapes) kinds.push_back(s.kind);
    // The window comes first, then its children in creation order, then its later sibling. The
    // hidden label adds no shape.
    EXPECT_EQ(kinds, (std::vector<std::string>{"rrect", "rrect", "text", "rrect"}));
    EXPECT_NEAR(painter.shapes[0].color.a, 0.5f, 1e-5f);
    // The icon's own 0.8 is multiplied by the window's 0.5. The image outside the window keeps its
    // full alpha.
    EXPECT_NEAR(painter.shapes[1].color.a, 0.4f, 1e-5f);
    EXPECT_EQ(painter.shapes[3].color, (Color{0, 0, 1, 1}));
}

TEST_F(UiTest, ClippingParentHidesChildrenOutsideIt) {
    RecordingPainter painter(1080, 1920);
    auto* view = Make<Panel>("view");
    view->sizeDelta = {200, 200};
    view->clipChildren = true;
    view->blocksInput = false;
    int clicks = 0;
    auto* inside = Make<Button>("inside", view->object());
    inside->onClick = [&] { ++clicks; };
    inside->anchoredPosition = {0, 300};  // scrolled out of the view
    canvas->Draw(painter);
    // The first shape is the view's own background, which its clip does not have to cover; what
    // follows belongs to the child.
    for (auto& s : painter.shapes)
        if (&s != &painter.shapes[0]) {
            EXPECT_EQ(s.clip, (Rect{440, 860, 200, 200}));
        }
    // This is the button's centre, 960 - 300 = 660 in window pixels, but the view spans y 860 to
    // 1060. A clipped part can be neither seen nor tapped.
    Tap({540, 660});
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace gb::test

// The play and title screens as a player sees them, read from the interface tree: no text lies
// under a control of its own window, a window in front hides what is behind it, lock covers
// hide the control they lock, and every control is a finger wide at every phone and tablet
// size.

#include <cmath>

#include "HudFixture.h"
#include "app/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace gb::test {
namespace {

/// A shown element, in drawing order (parents before children, siblings in order).
struct Drawn {
    Object* object;
    Rect rect;  // canvas units
};

void Collect(Object* o, std::vector<Drawn>& out) {
    if (!o->activeSelf() || o->IsGone()) return;
    if (auto* e = o->Get<UIElement>()) out.push_back({o, e->CanvasRect()});
    for (Object* child : o->children()) Collect(child, out);
}

bool IsAncestor(const Object* a, const Object* b) {
    for (const Object* p = b->parent(); p; p = p->parent())
        if (p == a) return true;
    return false;
}

bool Under(const Object* o, const Object* root) {
    return o == root || IsAncestor(root, o);
}

/// The overlap of two rectangles, if they overlap by more than half a unit each way.
bool Overlap(Rect a, Rect b, Rect* out) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    *out = {x0, y0, x1 - x0, y1 - y0};
    return x1 - x0 > 0.5f && y1 - y0 > 0.5f;
}

bool Contains(Rect outer, Rect inner) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.w <= outer.x + outer.w + 0.5f &&
           inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

bool IsText(const Object* o) {
    return o->Get<Label>() && !o->Get<Label>()->text().empty();
}

/// "a / b" for every shown label or button that a shown label or button overlaps where a
/// player sees both, one of them at or under `focus`. A caption inside its own button does not
/// count, nor an overlap that an opaque panel drawn after the lower one covers.
std::vector<std::string> Clashes(Object* canvas, Object* focus) {
    std::vector<Drawn> drawn;
    Collect(canvas, drawn);
    std::vector<std::string> out;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& a = drawn[i];
        if (!IsText(a.object) && !a.object->Get<Button>()) continue;
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& b = drawn[j];
            if (!IsText(b.object) && !b.object->Get<Button>()) continue;
            if (!Under(a.object, focus) && !Under(b.object, focus)) continue;
            if (IsAncestor(a.object, b.object)) continue;
            Rect both;
            if (!Overlap(a.rect, b.rect, &both)) continue;
            bool covered = false;
            for (size_t k = i + 1; k < drawn.size() && !covered; ++k) {
                auto* panel = drawn[k].object->Get<Panel>();
                covered = panel && panel->color.a >= 1 && !IsAncestor(drawn[k].object, a.object) &&
                          Contains(drawn[k].rect, both);
            }
            if (!covered) out.push_back(a.object->name + " / " + b.object->name);
        }
    }
    return out;
}

/// A headless game with the helpers the screen tables below reach.
class ScreenLayout : public HudFixture {
public:
    UIManager& Ui() { return ui(); }
    OpenRandomWindows& Windows() { return windows(); }
    ArcadeSpecificMenuItems& Menus() { return menus(); }
    TimerDataManager& Timers() { return timers(); }
    void EndRound() { GameOver(); }
    /// Shows or hides the object of that name.
    void Set(const char* name, bool shown) {
        Object* o = e().FindEvenHidden(name);
        ASSERT_NE(o, nullptr) << name;
        o->SetActive(shown);
    }
    void SetText(const char* name, const char* text) {
        Object* o = e().FindEvenHidden(name);
        ASSERT_NE(o, nullptr) << name;
        o->Get<Label>()->SetText(text);
    }

protected:
    /// Boots, lets `prepare` change the records, and opens `scene` (any scene, with or without
    /// a round).
    template <class Prepare>
    void Open(int scene, Prepare prepare) {
        Boot();
        prepare(*DataManager::data, *TimerDataManager::instance);
        e().LoadSceneNow(scene);
        Step();
    }
    std::vector<std::string> ClashesIn(const char* focus) {
        Object* f = e().FindEvenHidden(focus);
        if (!f || !f->IsShown()) return {std::string(focus) + " is not shown"};
        Object* canvas = f;
        while (canvas->parent()) canvas = canvas->parent();
        return Clashes(canvas, f);
    }
    /// Lays every label out with the real fonts, as a frame on screen does.
    void RenderFrame() {
        std::string error;
        ASSERT_TRUE(SaveScreenshot(*game_, (dir_ / "frame.png").string(),
                                   static_cast<int>(screen_.x), static_cast<int>(screen_.y),
                                   &error))
            << error;
    }
};

using Records = void (*)(DataManager&, TimerDataManager&);
using Opening = void (*)(ScreenLayout&);

/// A screen state to read, and the window (or group) whose texts and controls are checked.
struct ScreenCase {
    const char* name;
    int scene;
    Records prepare;
    Opening open;
    const char* focus;
};

class Screens : public ScreenLayout,
                public ::testing::WithParamInterface<std::tuple<ScreenCase, const char*>> {};

TEST_P(Screens, NoTextLiesUnderAControlAndTheWindowInFrontHidesWhatIsBehind) {
    const auto& [c, lang] = GetParam();
    lang_ = lang;
    Open(c.scene, [&](DataManager& d, TimerDataManager& t) {
        d.instPanelsActive.fill(false);
        d.policyAgreed = d.termsAgreed = d.uninstallLostProgressCheck = true;
        c.prepare(d, t);
    });
    c.open(*this);
    Step();
    EXPECT_EQ(ClashesIn(c.focus), std::vector<std::string>{});
}

constexpr int kLevel12 = scene::LevelScene(1, 2);

void NoChange(DataManager&, TimerDataManager&) {}
void NoHearts(DataManager&, TimerDataManager& t) {
    t.lives = 0;
}
void ShortWithVideosUsed(DataManager& d, TimerDataManager& t) {
    d.coins = 7;
    t.adsWatched = d.normalAdLimit;
}
void ItemsOpenOneHeld(DataManager& d, TimerDataManager&) {
    d.ArcCompletionRank[0][19] = 1;
    d.bigPaddles = 1;
}
void TitleLocked(DataManager& d, TimerDataManager& t) {
    t.dailyRewardAvail = false;
    t.adsWatched = d.normalAdLimit;
}
void TitleOpen(ScreenLayout& f) {
    f.Set("adSettingPanel", false);
}

const ScreenCase kScreens[] = {
    {"Hearts", kLevel12, NoHearts, [](ScreenLayout& f) { f.Ui().SwitchPaused(); },
     "GetHeartsPanel"},
    {"LeaveConfirm", kLevel12, NoChange,
     [](ScreenLayout& f) {
         f.Timers().isStarted = true;
         f.Ui().OpenLeaveRoundPanelMM();
     },
     "leaveRoundConfirmPanel"},
    {"ChillStart", scene::kChill, NoChange, [](ScreenLayout&) {}, "pausePanel"},
    {"ChallengeStart", scene::kChallenge, NoChange, [](ScreenLayout&) {}, "pausePanel"},
    {"ChallengeGameOver", scene::kChallenge, NoChange,
     [](ScreenLayout& f) {
         f.Ui().isPaused = false;
         f.EndRound();
     },
     "gameOver"},
    {"LevelCompleteWithANewBest", kLevel12, NoChange,
     [](ScreenLayout& f) {
         f.Ui().isPaused = false;
         f.Set("levelComplete", true);
         f.Set("highScoreLC", true);
         f.SetText("ArcOldScore", "246913");
         f.SetText("ArcFinalScore", "123456");
     },
     "levelComplete"},
    {"ShortOfBatteriesWithTheVideosUsed", kLevel12, ShortWithVideosUsed,
     [](ScreenLayout& f) { f.Ui().GetItems(1); }, "NotEnoughBatteriesPanel"},
    {"FreeBatteries", kLevel12, NoChange, [](ScreenLayout& f) { f.Windows().OpenAdWindow(); },
     "watchAdWindow"},
    {"ItemsWithOneChosen", kLevel12, ItemsOpenOneHeld,
     [](ScreenLayout& f) {
         f.Menus().SwitchItemsPanel();
         f.Ui().GetPowerUp(2);
     },
     "getItemsPanel"},
    {"ItemOffer", kLevel12, ItemsOpenOneHeld,
     [](ScreenLayout& f) {
         f.Menus().SwitchItemsPanel();
         f.Ui().GetPowerUp(4);
     },
     "PurchaseItemPanel"},
    {"TitleLockedTiles", scene::kTitle, TitleLocked, TitleOpen, "resourceRow"},
    {"TitleLockedInventory", scene::kTitle, TitleLocked, TitleOpen, "InventoryLockPanel"},
    {"TitleVideosUsed", scene::kTitle, TitleLocked,
     [](ScreenLayout& f) {
         TitleOpen(f);
         f.Set("WatchVideoPanel", true);
     },
     "WatchVideoPanel"},
    {"TitleOptions", scene::kTitle, NoChange,
     [](ScreenLayout& f) {
         TitleOpen(f);
         f.Set("OptionPanel", true);
     },
     "OptionPanel"},
};

INSTANTIATE_TEST_SUITE_P(Table, Screens,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::Values("", "de")),
                         [](const auto& param) {
                             const char* lang = std::get<1>(param.param);
                             return std::string(std::get<0>(param.param).name) +
                                    (*lang ? "_" + std::string(lang) : "");
                         });

TEST_F(ScreenLayout, TheHeartsWindowShowsItsWholeTextAndPriceInGerman) {
    lang_ = "de";
    Open(kLevel12, NoHearts);
    Ui().SwitchPaused();
    Step();
    RenderFrame();
    for (const char* name : {"getHeartsText", "heartCostText"}) {
        auto* label = e().FindEvenHidden(name)->Get<Label>();
        const Label::Lines& laid = label->lastLines();
        EXPECT_FALSE(label->text().empty()) << name;
        EXPECT_GE(laid.fontSize, label->fontSize * 0.9f) << name << " shrank to fit";
        EXPECT_LE(laid.lineHeight * static_cast<float>(laid.lines.size()),
                  label->Frame().rect.h + 0.5f)
            << name;
    }
}

TEST_F(ScreenLayout, TheChosenCaptionShowsOnlyWithTheChosenItem) {
    Open(kLevel12, ItemsOpenOneHeld);
    Menus().SwitchItemsPanel();
    Step();
    auto captionShown = [&] {
        for (auto& o : e().objects())
            if (o->name == "boughtCaption" && o->IsShown()) return true;
        return false;
    };
    EXPECT_FALSE(captionShown()) << "nothing is chosen yet";
    Ui().GetPowerUp(2);
    Step();
    EXPECT_TRUE(captionShown());
    Ui().GetPowerUp(0);
    Step();
    EXPECT_FALSE(captionShown());
}

TEST_F(ScreenLayout, TheFreeBatteriesWindowClosesWithoutPaying) {
    Open(kLevel12, [](DataManager& d, TimerDataManager&) { d.coins = 7; });
    Windows().OpenAdWindow();
    Step();
    ASSERT_TRUE(Tap("watchAdWindow.SetActive(false)"));
    EXPECT_FALSE(Shown(Windows().watchAdWindow));
    EXPECT_EQ(data().coins, 7);
}

/// The window sizes of the supported devices, and the pixels in a dp on each.
struct Device {
    const char* name;
    Vec2 screen;
    float pixelsPerDp;
};

class TouchTargets : public ScreenLayout, public ::testing::WithParamInterface<Device> {};

TEST_P(TouchTargets, EveryControlIsAtLeast48DpOnBothSides) {
    const Device& d = GetParam();
    screen_ = d.screen;
    const float need = 48 * d.pixelsPerDp - 0.5f;
    Boot();
    for (int index : {scene::kTitle, scene::kArcadeChoice, scene::kChill, scene::kChallenge,
                      scene::LevelScene(1, 1)}) {
        e().LoadSceneNow(index);
        Step();
        // Hidden controls count too: every window opens at some point.
        for (auto& o : e().objects()) {
            UIElement* control = o->Get<Button>();
            if (!control) control = o->Get<Slider>();
            if (!control) control = o->Get<Toggle>();
            if (!control) control = o->Get<ScrollBar>();
            Canvas* canvas = control ? control->canvas() : nullptr;
            if (!canvas || o->IsGone()) continue;
            UIFrame f = control->Frame();
            Rect hit = control->HitRect(f.rect);
            float scale = canvas->Scale();
            float w = hit.w * std::fabs(f.scale.x) * scale, h = hit.h * std::fabs(f.scale.y) * scale;
            EXPECT_GE(std::min(w, h), need)
                << "scene " << index << ": " << o->name << " is " << w << " x " << h << " px";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TouchTargets,
                         ::testing::Values(Device{"Phone720x1280", {720, 1280}, 720.0f / 411},
                                           Device{"Phone1080x1920", {1080, 1920}, 1080.0f / 411},
                                           Device{"Phone1080x2400", {1080, 2400}, 1080.0f / 411},
                                           Device{"Tablet1536x2048", {1536, 2048}, 1536.0f / 768}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace gb::test

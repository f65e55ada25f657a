// A screen that changes size under a live scene (a phone turned, a window dragged across
// square or wider) shows what a scene built at the new size shows: every interface element in
// the same place and drawing order, the same canvas scale and camera framing. Turning back
// gives the first arrangement again, and nothing the player has (a round in play, an open
// window, a scrolled document) is lost on the way.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TapButton.h"
#include "TestTempDir.h"
#include "app/Game.h"
#include "app/StateDump.h"
#include "boot/SceneIndex.h"
#include "platform/audio/NullAudio.h"
#include "platform/core/WallClock.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollText.h"
#include "play/GM.h"
#include "state/DataManager.h"
#include "ui/TitleScreenMenus.h"
#include "ui/UIManager.h"

namespace gb::test {
namespace {

namespace fs = std::filesystem;

struct Size {
    int w, h;
};

std::string Name(Size s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h);
}

/// What a player sees of a scene's arrangement, comparable between two games.
struct Arrangement {
    std::map<std::string, Rect> rects;  // every element, shown or not, by its path of names
    std::vector<std::string> drawn;     // the shown elements in drawing order
    std::vector<float> scales;          // each shown canvas's scale
    std::vector<float> scrolls;         // every scrolling text's place
    float orthoSize = 0;
    Rect viewport;
};

std::string PathOf(const Object* o) {
    std::string path = o->name;
    for (const Object* p = o->parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

Arrangement Take(Engine& e) {
    Arrangement a;
    for (auto& o : e.objects()) {
        if (o->IsGone()) continue;
        if (auto* text = o->Get<ScrollText>()) a.scrolls.push_back(text->value());
        if (auto* u = o->Get<UIElement>()) {
            std::string key = PathOf(o.get());
            while (a.rects.count(key)) key += "+";  // a name used twice under one parent
            a.rects[key] = u->PixelRect();
        }
    }
    const Vec2 screen{static_cast<float>(e.input().screenWidth),
                      static_cast<float>(e.input().screenHeight)};
    for (Canvas* c : ShownCanvases(e)) {
        a.scales.push_back(c->Scale());
        for (const Canvas::Placed& p : c->Layout(screen))
            a.drawn.push_back(PathOf(p.element->object()));
    }
    a.orthoSize = MainCamera().orthographicSize;
    a.viewport = MainCamera().viewport;
    return a;
}

bool Near(Rect a, Rect b) {
    constexpr float kPixel = 0.01f;
    return std::fabs(a.x - b.x) < kPixel && std::fabs(a.y - b.y) < kPixel &&
           std::fabs(a.w - b.w) < kPixel && std::fabs(a.h - b.h) < kPixel;
}

std::string Show(Rect r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << " " << r.w << "x" << r.h << ")";
    return s.str();
}

/// The differences between a live arrangement and the expected one, a line each (at most 10).
std::vector<std::string> Differences(const Arrangement& live, const Arrangement& expected) {
    std::vector<std::string> out;
    for (const auto& [path, r] : expected.rects) {
        auto it = live.rects.find(path);
        if (it == live.rects.end())
            out.push_back(path + " is missing");
        else if (!Near(it->second, r))
            out.push_back(path + " at " + Show(it->second) + ", built at " + Show(r));
    }
    for (const auto& [path, r] : live.rects)
        if (!expected.rects.count(path)) out.push_back(path + " is extra");
    if (live.drawn != expected.drawn) {
        size_t i = 0;
        while (i < live.drawn.size() && i < expected.drawn.size() &&
               live.drawn[i] == expected.drawn[i])
            ++i;
        out.push_back("the drawing order differs at " + std::to_string(i) + ": " +
                      (i < live.drawn.size() ? live.drawn[i] : "(end)") + ", built " +
                      (i < expected.drawn.size() ? expected.drawn[i] : "(end)"));
    }
    if (live.scales != expected.scales) out.push_back("the canvas scale differs");
    if (live.scrolls != expected.scrolls) out.push_back("a scrolling text moved");
    if (std::fabs(live.orthoSize - expected.orthoSize) > 1e-3f)
        out.push_back("camera half-height " + std::to_string(live.orthoSize) + ", built " +
                      std::to_string(expected.orthoSize));
    if (!Near(live.viewport, expected.viewport)) out.push_back("the camera viewport differs");
    if (out.size() > 10) out.resize(10);
    return out;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "\n  " + l;
    return s;
}

/// A headless game on a screen of a given size, brought to the title with a player well into
/// the game (every window's content present).
class Player {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit Player(Size size) : dir_(UniqueTempDir("gb_resize_")) {
        SetClock(&clock_);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Options o;
        o.mode = RunMode::Sim;
        o.seed = 5;
        game_ = std::make_unique<Game>(o, std::make_unique<NullAudio>(), true);
        game_->SetScreenSize(size.w, size.h);
        std::string error;
        started_ = game_->Start(dir_.string(), &error);
        EXPECT_TRUE(started_) << error;
        for (int i = 0; i < 30 && started_ && e().activeScene() != scene::kTitle; ++i) Step();
        DataManager& d = *DataManager::data;
        d.policyAgreed = d.termsAgreed = d.uninstallLostProgressCheck = true;
        d.ArcCompletionRank[0][19] = 1;
        d.coins = 1234;
        d.bigPaddles = d.slowBalls = d.blockRings = d.extraBalls = d.magnets = d.paddleShots = 12;
        d.instPanelsActive.fill(false);
    }
    ~Player() {
        game_.reset();
        SetClock(nullptr);
        fs::remove_all(dir_);
    }

    Engine& e() { return game_->engine(); }
    Game& game() { return *game_; }
    bool started() const { return started_; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) game_->Frame(kFrame);
    }
    void Turn(Size s) {
        game_->SetScreenSize(s.w, s.h);
        Step();
    }
    bool Tap(const std::string& calls) {
        if (!QueueTap(*game_, calls)) return false;
        Step();
        return true;
    }

private:
    ManualClock clock_{639'032'400'000'000'000};  // a fixed noon
    fs::path dir_;
    std::unique_ptr<Game> game_;
    bool started_ = false;
};

/// A screen brought to a state to compare; false when it could not get there.
struct Screen {
    const char* name;
    std::function<bool(Player&)> enter;
};

// Opens `scene` and lets it settle (windows grown in, locks set from the record).
void Load(Player& p, int scene) {
    p.e().LoadSceneNow(scene);
    p.Step(60);
}

// The round of level 1-1 under way: the ball launched and flying.
bool InPlay(Player& p) {
    Load(p, scene::LevelScene(1, 1));
    if (!UIManager::instance || !GM::instance) return false;
    UIManager::instance->isPaused = false;
    p.Step();
    const Input& in = p.e().input();
    const Vec2 below{in.screenWidth * 0.5f, in.screenHeight * 0.85f};
    InputEvent down{InputEvent::Type::PointerDown, 1, below};
    p.game().QueueInput(down);
    p.Step(10);
    down.type = InputEvent::Type::PointerUp;
    p.game().QueueInput(down);
    p.Step(30);
    return GM::instance->ballInPlay;
}

const Screen kScreens[] = {
    {"title",
     [](Player& p) {
         Load(p, scene::kTitle);
         return p.e().activeScene() == scene::kTitle;
     }},
    {"title with a document open, scrolled",
     [](Player& p) {
         Load(p, scene::kTitle);
         auto* menus = p.e().FindBehaviour<TitleScreenMenus>();
         if (!menus) return false;
         menus->OpenPrivacy();
         p.Step(30);
         auto* doc = p.e().FindBehaviour<ScrollText>();
         if (!doc) return false;
         doc->SetValue(0.4f);
         return true;
     }},
    {"arcade choice",
     [](Player& p) {
         DataManager::data->lastScene = scene::kTitle;
         Load(p, scene::kArcadeChoice);
         return p.e().activeScene() == scene::kArcadeChoice;
     }},
    {"level in play", InPlay},
    {"paused round with its window open",
     [](Player& p) {
         if (!InPlay(p) || !p.Tap("UIManager.SwitchPaused()")) return false;
         p.Step(60);
         return UIManager::instance->isPaused;
     }},
};

// From -> to: portrait to landscape and the other way, a phone's 9:16 to 21:9, and a resize
// that stays landscape (16:9 to 21:9).
const std::pair<Size, Size> kTurns[] = {
    {{1080, 1920}, {1920, 1080}},
    {{2560, 1080}, {720, 1280}},
    {{1920, 1080}, {2560, 1080}},
};

TEST(LiveResize, AScreenTurnedLiveShowsWhatOneBuiltAtTheNewSizeShows) {
    for (const Screen& screen : kScreens)
        for (auto [from, to] : kTurns) {
            const std::string where =
                std::string(screen.name) + ", " + Name(from) + " -> " + Name(to);
            Arrangement built;
            {
                Player fresh(to);
                ASSERT_TRUE(fresh.started());
                ASSERT_TRUE(screen.enter(fresh)) << where;
                built = Take(fresh.e());
            }
            // A twin that is never turned, stepped as often as the turned one.
            nlohmann::json unturned;
            {
                Player twin(from);
                ASSERT_TRUE(twin.started());
                ASSERT_TRUE(screen.enter(twin)) << where;
                twin.Step(2);
                unturned = BuildStateDump(twin.game());
            }
            Player live(from);
            ASSERT_TRUE(live.started());
            ASSERT_TRUE(screen.enter(live)) << where;
            const Arrangement before = Take(live.e());
            live.Turn(to);
            std::vector<std::string> faults = Differences(Take(live.e()), built);
            EXPECT_TRUE(faults.empty()) << where << Lines(faults);
            live.Turn(from);
            faults = Differences(Take(live.e()), before);
            EXPECT_TRUE(faults.empty()) << where << " and back" << Lines(faults);
            // The game went on as if the screen had never turned.
            EXPECT_EQ(BuildStateDump(live.game()), unturned) << where;
        }
}

}  // namespace
}  // namespace gb::test

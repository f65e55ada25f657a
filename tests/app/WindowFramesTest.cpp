// The game's own screens as the window draws them, redrawn only where they changed, against the
// same frames drawn whole: every pixel of every frame, in SDL's software renderer.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/audio/NullAudio.h"
#include "platform/render/KeptFrame.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/ui/Canvas.h"

namespace gb {
namespace {

namespace fs = std::filesystem;

constexpr int kW = 270, kH = 480;
constexpr float kFrame = 1.0f / 60;

struct Case {
    const char* name;
    int scene;
    const char* tap;  // a button tapped at frame 20, or null
    int damaged;      // frames at least that are redrawn only where they changed
};

// The title on a first start (the consent window over the turning emblem, then a document
// window opening over it), and the arcade choice with an area window opening.
const Case kCases[] = {
    {"title", 2, "TitleScreenMenus.OpenPrivacy()", 40},
    {"arcade choice", 6, "PickArea.OpenAreaWindow(1)", 0},
};

TEST(WindowFrames, RedrawnWhereChangedLookAsDrawnWhole) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string dir = (fs::temp_directory_path() / "gb-frames-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(dir.data()));
        std::string error;
        auto whole = OffscreenTarget::Create(kW, kH, &error);
        auto kept = OffscreenTarget::Create(kW, kH, &error);
        ASSERT_TRUE(whole && kept) << error;
        {
            Options o;
            o.mode = RunMode::Sim;
            o.seed = 1;
            Game game(o, std::make_unique<NullAudio>(), true);
            game.SetScreenSize(kW, kH);
            ASSERT_TRUE(game.Start(dir, &error)) << error;
            Engine& e = game.engine();
            for (int i = 0; i < 600 && e.activeScene() != 2; ++i) game.Frame(kFrame);
            if (c.scene != 2) e.LoadScene(c.scene);
            for (int i = 0; i < 30; ++i) game.Frame(kFrame);
            ASSERT_EQ(e.activeScene(), c.scene);
            KeptFrame frames(kept->Painter());
            int damaged = 0;
            for (int n = 0; n < 60; ++n) {
                if (n == 20 && c.tap) {
                    auto at = FindButtonCentre(e, c.tap);
                    ASSERT_TRUE(at) << c.tap;
                    game.QueueInput({InputEvent::Type::PointerDown, 1, *at});
                    game.QueueInput({InputEvent::Type::PointerUp, 1, *at});
                }
                game.Frame(kFrame);
                game.Render(whole->Painter());
                damaged +=
                    frames.Draw([&](Painter& p) { game.Render(p); }) == KeptFrame::Drawn::Damage;
                auto want = whole->ReadPixels(), got = kept->ReadPixels();
                int differ = 0, first = -1;
                for (std::size_t i = 0; i < want.size(); ++i)
                    if (want[i].r != got[i].r || want[i].g != got[i].g || want[i].b != got[i].b) {
                        if (first < 0) first = static_cast<int>(i);
                        ++differ;
                    }
                ASSERT_EQ(differ, 0)
                    << "frame " << n << ": first at " << first % kW << "," << first / kW;
            }
            EXPECT_GE(damaged, c.damaged);
        }
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace gb

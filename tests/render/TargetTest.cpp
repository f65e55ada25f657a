// Offscreen and window render targets.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "RenderTestSupport.h"
#include "platform/render/WindowRenderer.h"

namespace gb {
namespace {

// The window test needs SDL video; the dummy driver stands in for a display.
class SdlVideo : public ::testing::Environment {
public:
    void SetUp() override {
        // SDL picks its video driver during SDL_Init, so the hint has to be set first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_Quit(); }
};
// Registering from a static initialiser gets the environment in place before the tests run.
// GoogleTest takes ownership of the object and deletes it; the variable exists only to make the
// call happen.
const auto* const kVideo = ::testing::AddGlobalTestEnvironment(new SdlVideo);

using OffscreenTest = TargetTest;

TEST_F(OffscreenTest, SavesAPngThatReadsBackWithTheSamePixels) {
    painter().Clear(Color(0, 0, 1));
    painter().FillCircle({50, 50}, 20, Color(1, 0, 0));
    auto path = std::filesystem::temp_directory_path() / "gb_render_test.png";
    std::string error;
    ASSERT_TRUE(target_->SavePng(path.string(), &error)) << error;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, kSize);
    EXPECT_EQ(loaded->h, kSize);
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on either endianness, so the
    // lambda can index them directly. Rows are stepped by pitch because they may be padded.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    auto at = [&](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Rgba8{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(at(50, 50), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(at(150, 150), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(at(10, 10), target_->Pixel(10, 10));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
    // A failed save must return false and name the path in its message.
    EXPECT_FALSE(target_->SavePng("/nonexistent-dir/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
}

TEST(OffscreenTargetTest, RejectsImpossibleSizesWithAReason) {
    for (auto [w, h] : {std::pair{0, 10}, {10, -1}, {100000, 10}}) {
        std::string error;
        EXPECT_EQ(OffscreenTarget::Create(w, h, &error), nullptr);
        EXPECT_NE(error.find("size"), std::string::npos) << error;
    }
    // A narrow, odd-sized target is valid, and the error pointer may be null.
    auto odd = OffscreenTarget::Create(3, 1111, nullptr);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->Painter().Width(), 3);
    EXPECT_EQ(odd->Painter().Height(), 1111);
    // Reading outside the target gives a default pixel instead of touching memory out of range.
    EXPECT_EQ(odd->Pixel(-1, 0), Rgba8{});
}

TEST(WindowRendererTest, FallsBackToSoftwareWithoutADisplay) {
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    std::string error;
    auto renderer = WindowRenderer::Create(window, &error);
    ASSERT_NE(renderer, nullptr) << error;
    EXPECT_EQ(renderer->Name(), "software");
    EXPECT_TRUE(renderer->Software());
    renderer->Painter().Clear(Color(0, 0, 0));
    renderer->Painter().FillCircle({32, 24}, 10, Color(1, 1, 1));
    renderer->Painter().Present();
    EXPECT_EQ(renderer->Painter().Width(), 64);
    // The renderer draws into the window, so it is released while the window still exists.
    renderer.reset();
    SDL_DestroyWindow(window);
    EXPECT_EQ(WindowRenderer::Create(nullptr, &error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace gb

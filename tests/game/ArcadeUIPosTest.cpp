// The fixed layouts of the play scenes (arcade, Chill, Challenge), as built.

#include "HudFixture.h"
#include "platform/ui/UIElement.h"

namespace gb::test {
namespace {

using Layouts = HudFixture;

TEST_F(Layouts, TheStartButtonSitsPerModeAndTheScoreBarUnderTheLives) {
    // The arcade start button sits higher, above the ball-speed slider.
    const std::pair<int, float> cases[] = {
        {scene::LevelScene(1, 1), 93}, {scene::kChill, 0}, {scene::kChallenge, 0}};
    Boot();
    for (auto [index, y] : cases) {
        Load(index);
        Object* frame = e().FindEvenHidden("startButtonFrame");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->Get<UIElement>()->anchoredPosition.y, y) << index;
        EXPECT_EQ(e().FindEvenHidden("scorePanel")->Get<UIElement>()->anchoredPosition.y, -94);
    }
}

}  // namespace
}  // namespace gb::test

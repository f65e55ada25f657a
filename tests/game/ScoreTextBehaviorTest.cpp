// Floating texts and flashes: the break text's value and scale, its rise and life, the clear
// bonus and catch texts, the flash's alpha curve and end, and the lost-paddle blink.

#include "RoundFixture.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Visual.h"
#include "platform/ui/Image.h"
#include "rings/FlashBehavior.h"
#include "rings/LifePaddleFlash.h"
#include "rings/ScoreTextBehavior.h"
#include "rings/ScoreTextBehavior2.h"
#include "scenes/templates/Templates.h"

namespace gb::test {
namespace {

// Spawns floating texts and flashes from their templates in a live round, steps frames and checks
// value, size, movement, alpha and lifetime. The alpha curves are also checked as plain functions
// of time, and the lost-paddle mark is reached by really losing a ball.
class Texts : public RoundFixture {};

TEST_F(Texts, ABreakTextShowsAndIsSizedByTheBreakValue) {
    Enter(7);
    struct Case {
        int value;
        const char* text;
        float scale;
    } cases[] = {
        {1000, "1000", 2.5f}, {1500, "1500", 2.75f}, {2000, "2000", 3.0f}, {1600, "1600", 2.75f}};
    for (const Case& c : cases) {
        // The value is set before the spawn because the text shows the round's current break
        // value. Scale grows by 0.25 for each full 500, so 1600 is sized like 1500.
        gm().arcadeScoreUp = c.value;
        Object* o = e().Spawn(BreakTextTemplate({}), {500, 300, -6});
        // The Ref turns false once the object is gone, which the raw pointer cannot show.
        Ref<Object> ref = o;
        Step();
        EXPECT_EQ(o->Get<TextMesh>()->text, c.text);
        EXPECT_FLOAT_EQ(o->localScale.x, c.scale) << c.value;
        EXPECT_GT(o->Get<TextMesh>()->sortingOrder, 10) << "drawn over the world";
        const float y = o->Position().y;
        // With the step above this makes 60 frames, the full second; the text still stands, and
        // two more frames see it gone.
        Step(59);
        EXPECT_NEAR(o->Position().y - y, 59 * 0.25f, 1e-3f) << "0.25 a frame";
        EXPECT_TRUE(ref);
        Step(2);
        EXPECT_FALSE(ref) << "one second";
    }
    EXPECT_FLOAT_EQ(ScoreTextBehavior::ScaleFor(500), 2.25f);
}

TEST_F(Texts, TheClearBonusTextAlwaysReads3000) {
    Enter(7);
    // A break value other than 3000 shows that this text does not take its number from the round.
    gm().arcadeScoreUp = 2000;
    Object* o = e().Spawn(ClearBonusTextTemplate({}), {500, 300, -6});
    Step();
    EXPECT_EQ(o->Get<TextMesh>()->text, "3000");
    EXPECT_FLOAT_EQ(o->localScale.x, 3.0f);
}

TEST_F(Texts, AFlashRisesFadesAndGoesAtTwoPointSixSeconds) {
    EXPECT_FLOAT_EQ(FlashBehavior::AlphaAt(0), -0.2f);
    EXPECT_FLOAT_EQ(FlashBehavior::AlphaAt(0.05f), 0.3f);
    EXPECT_FLOAT_EQ(FlashBehavior::AlphaAt(0.1f), 0.8f);
    // From 0.8 at 0.1 s the alpha falls by 0.4 a second and reaches zero at 2.1 s.
    EXPECT_NEAR(FlashBehavior::AlphaAt(2.1f), 0, 1e-6f);
    EXPECT_FLOAT_EQ(LifePaddleFlash::AlphaAt(0.05f), 0.5f);
    EXPECT_FLOAT_EQ(LifePaddleFlash::AlphaAt(1), 0.64f);

    Enter(7);
    Object* o = e().Spawn(FlashTemplate(Color::Rgb(0x3ee8ff)), {500, 300, 10});
    Ref<Object> ref = o;
    const Color before = o->Get<Visual>()->color;
    Step(6);
    const Color c = o->Get<Visual>()->color;
    EXPECT_NEAR(c.a, 0.8f, 0.01f);
    EXPECT_EQ(c.WithAlpha(0), before.WithAlpha(0)) << "only the alpha changes";
    // This brings the flash to 2.5 s, still alive; the 12 frames after it pass 2.6 s.
    Seconds(2.4f);
    EXPECT_TRUE(ref);
    Step(12);
    EXPECT_FALSE(ref);
}

TEST_F(Texts, TheLostPaddleMarkBlinksAndHidesAtTwoPointSixSeconds) {
    Enter(7);
    Launch();
    physics_->world().SetTransform(BallBody()->body(), {484.5f, 267.5f - 400}, 0);
    Step(2);
    Object* mark = gm().paddleFlash1.get();
    ASSERT_TRUE(mark && mark->IsShown());
    ASSERT_NE(mark->Get<LifePaddleFlash>(), nullptr);
    Seconds(1);
    // The expected alpha uses the round's own timer, since the blink already began during the
    // steps above. At 1 s it is 0.64.
    EXPECT_NEAR(mark->Get<Image>()->color.a, 1.04f - 0.4f * gm().flashtime, 0.02f);
    Seconds(1.7f);
    EXPECT_FALSE(mark->activeSelf());
}

}  // namespace
}  // namespace gb::test

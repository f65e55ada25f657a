// Contacts and overlaps through real engine frames: who hears of them, with which tag, and
// what may change while they are being handed out.

#include "SceneFixture.h"

namespace gb::test {
namespace {

TEST_F(SceneTest, BallInsideArenaKeepsBouncingAtItsSpeed) {
    Arena(240);
    Rigidbody* ball = Ball("ball", kCentre, Vec2{310, 170});
    Listen(ball->object());
    const float speed = ball->velocity().Length();
    float farthest = 0;
    for (int i = 0; i < 3000; ++i) {  // one minute of play
        Frames(1);
        farthest = std::max(farthest, Vec2::Distance(ball->object()->Position().xy(), kCentre));
    }
    EXPECT_NEAR(ball->velocity().Length(), speed, speed * 0.01f);
    EXPECT_LT(farthest, 240.0f);
    EXPECT_GT(farthest, 225.0f);   // it reached the edge, and the object moved with the body
    EXPECT_GT(heard.size(), 40u);  // ~1.3 s per crossing
    for (const Heard& h : heard) EXPECT_EQ(h, (Heard{"ball", "contact", "Arena", "Arena"}));
}

TEST_F(SceneTest, ContactReachesBothObjectsWithTheOthersTag) {
    Object* plain = Ring("plain", kCentre + Vec2{100, 0});
    Object* special = Ring("special", kCentre + Vec2{-100, 0});
    special->Get<EdgeCollider>()->tag = "NoBreakRing";  // the collider's own tag wins
    Listen(plain);
    Listen(special);
    Listen(Ball("east", kCentre + Vec2{40, 0}, {200, 0})->object());
    Listen(Ball("west", kCentre + Vec2{-40, 0}, {-200, 0})->object());
    Frames(20);
    std::vector<Heard> want = {{"east", "contact", "plain", "Ring"},
                               {"plain", "contact", "east", "Ball"},
                               {"west", "contact", "special", "NoBreakRing"},
                               {"special", "contact", "west", "Ball"}};
    std::sort(heard.begin(), heard.end(), [](auto& a, auto& b) { return a.self < b.self; });
    std::sort(want.begin(), want.end(), [](auto& a, auto& b) { return a.self < b.self; });
    EXPECT_EQ(heard, want);
}

TEST_F(SceneTest, EveryBehaviourHearsEnabledOrNot) {
    Object* ring = Ring("ring", kCentre + Vec2{60, 0});
    Listen(ring);
    Listen(ring)->SetEnabled(false);
    Ball("ball", kCentre, {200, 0});
    Frames(15);
    EXPECT_EQ(heard, (std::vector<Heard>(2, {"ring", "contact", "ball", "Ball"})));
}

TEST_F(SceneTest, TriggerReportsBeginAndEndWithoutDeflecting) {
    Object* pickup = engine.Create("pickup");
    pickup->tag = "Pickup";
    pickup->localPosition = {kCentre, 0};
    auto* zone = pickup->Add<CircleCollider>();
    zone->radius = 30;
    zone->isTrigger = true;
    Listen(pickup);
    Rigidbody* ball = Ball("ball", kCentre + Vec2{-100, 0}, {250, 0});
    Listen(ball->object());
    Frames(60);
    EXPECT_EQ(heard, (std::vector<Heard>{{"pickup", "begin", "ball", "Ball"},
                                         {"ball", "begin", "pickup", "Pickup"},
                                         {"pickup", "end", "ball", "Ball"},
                                         {"ball", "end", "pickup", "Pickup"}}));
    EXPECT_EQ(ball->velocity(), (Vec2{250, 0}));
}

// A wall in the ball's way, switched off one way or another, then back on.
struct Switch {
    const char* name;
    std::function<void(Object* wall, bool on)> apply;
};

class HiddenOrOff : public SceneTest, public ::testing::WithParamInterface<Switch> {};

TEST_P(HiddenOrOff, WallNeitherTouchesNorDeflectsUntilBackOn) {
    Object* holder = engine.Create("holder");
    Object* wall = engine.Create("wall", holder);
    wall->localPosition = {kCentre + Vec2{50, 0}, 0};
    wall->Add<BoxCollider>()->size = {10, 200};
    Listen(wall);
    Rigidbody* ball = Ball("ball", kCentre, {200, 0});
    GetParam().apply(wall, false);
    Frames(25);  // 100 units: through the wall
    EXPECT_TRUE(heard.empty());
    EXPECT_GT(ball->object()->Position().x, kCentre.x + 90);

    GetParam().apply(wall, true);
    ball->SetVelocity({-200, 0});
    Frames(25);
    EXPECT_EQ(heard, (std::vector<Heard>{{"wall", "contact", "ball", "Ball"}}));
    EXPECT_GT(ball->velocity().x, 0);  // bounced back off the wall's far side
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HiddenOrOff,
    ::testing::Values(Switch{"ColliderDisabled",
                             [](Object* w, bool on) { w->Get<BoxCollider>()->SetEnabled(on); }},
                      Switch{"ObjectHidden", [](Object* w, bool on) { w->SetActive(on); }},
                      Switch{"ParentHidden",
                             [](Object* w, bool on) { w->parent()->SetActive(on); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SceneTest, RemovingAndSwitchingDuringDispatchIsSafe) {
    // Two balls strike the same ring in the same step; the first contact removes the ring and
    // one ball, holds the other ball kinematic and switches the arena's shape off.
    Object* ring = Ring("ring", kCentre, 20);
    EdgeCollider* arena = Arena(100);
    Rigidbody* left = Ball("left", kCentre + Vec2{-40, 0}, {200, 0});
    Rigidbody* right = Ball("right", kCentre + Vec2{40, 0}, {-200, 0});
    Listen(left->object());
    Listen(right->object());
    int calls = 0;
    Listen(ring)->react = [&](Object* other, const std::string&) {
        ++calls;
        ring->Remove();
        other->Remove();
        (other == left->object() ? right : left)->SetKinematic(true);
        arena->SetEnabled(false);
        arena->SetPoints(CirclePoints(50));
    };
    Frames(20);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(engine.FindEvenHidden("ring"));
    EXPECT_EQ(heard.size(), 2u);  // the ring, then the ball that hit it; nothing after
    Object* keptBall = engine.Find("left") ? engine.Find("left") : engine.Find("right");
    ASSERT_TRUE(keptBall);
    Rigidbody* kept = keptBall->Get<Rigidbody>();
    EXPECT_TRUE(kept->isKinematic());
    EXPECT_EQ(physics.world().Type(kept->body()), BodyType::Kinematic);
    Frames(5);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SceneTest, RemovingTheRingInItsOwnContactLetsLaterBallsThrough) {
    Object* ring = Ring("ring", kCentre, 20);
    Listen(ring)->react = [&](Object*, const std::string&) { ring->Remove(); };
    Rigidbody* first = Ball("first", kCentre + Vec2{-40, 0}, {200, 0});
    Rigidbody* later = Ball("later", kCentre + Vec2{0, -80}, {0, 200});
    Frames(40);
    EXPECT_LT(first->velocity().x, 0);                         // bounced
    EXPECT_GT(later->object()->Position().y, kCentre.y + 60);  // passed where the ring was
    EXPECT_EQ(physics.world().BodyCount(), 2);
}

}  // namespace
}  // namespace gb::test

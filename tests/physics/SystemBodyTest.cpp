// Bodies that follow their objects: groups turned by code, a kinematic paddle assembly,
// scale, type switches, teleports and edge points.

#include "SceneFixture.h"

namespace gb::test {
namespace {

/// Turns its object by `speed` degrees per second of game time, as a spinning group does.
class Spin : public Behaviour {
public:
    float speed = 0;
    void Update() override { object()->localRotation += speed * Time::deltaTime; }
};

bool SolidAt(PhysicsSystem& physics, Vec2 point, Object* expected) {
    for (const QueryHit& hit : physics.world().OverlapCircle(point, 1))
        if (physics.ObjectOf(hit.shape) == expected) return true;
    return false;
}

TEST_F(SceneTest, TurningParentCarriesItsChildRings) {
    // A group turning under a turning parent: the ring's world pose comes through both.
    Object* parent = engine.Create("parent");
    parent->localPosition = {kCentre, 0};
    parent->Add<Spin>()->speed = 45;
    Object* group = engine.Create("group", parent);
    group->localPosition = {50, 0, 0};
    group->Add<Spin>()->speed = 45;
    Object* ring = Ring("ring", {50, 0}, 10, group);
    Frames(1);
    ASSERT_TRUE(SolidAt(physics, kCentre + Vec2{110, 0}, ring));
    Frames(99);  // two seconds: parent at 90°, group at 90° within it
    EXPECT_FALSE(SolidAt(physics, kCentre + Vec2{110, 0}, ring));
    Vec2 now = ring->Position().xy();
    EXPECT_NEAR(Vec2::Distance(now, kCentre + Vec2{-50, 50}), 0, 0.01f);
    // The shape follows after the step that comes after the move.
    EXPECT_TRUE(SolidAt(physics, now + Vec2{10, 0}, ring));
    EXPECT_FALSE(SolidAt(physics, now, ring));  // an edge: hollow
}

TEST_F(SceneTest, KinematicPaddleAssemblyTurnedByCodePushesTheBall) {
    Object* assembly = engine.Create("assembly");
    assembly->localPosition = {kCentre, 0};
    assembly->Add<Rigidbody>()->type = BodyType::Kinematic;
    assembly->Add<Spin>()->speed = 90;
    Object* paddle = engine.Create("paddle", assembly);
    paddle->tag = "Paddle";
    paddle->localPosition = {0, -211, 0};
    auto* box = paddle->Add<BoxCollider>();
    box->size = {60, 8};
    box->restitution = 1;
    Listen(paddle);
    Listen(assembly);
    // At rest 15° round from the paddle (counter-clockwise), in its path.
    Rigidbody* ball = Ball("ball", kCentre + Vec2{0, -211}.Rotated(15), {});
    Listen(ball->object());
    Frames(25);
    EXPECT_GT(ball->velocity().Length(), 100.0f);
    EXPECT_GT(Vec2::Distance(ball->object()->Position().xy(), kCentre + Vec2{0, -211}.Rotated(15)),
              10.0f);
    // The paddle's object and the assembly's (the body) both hear of it.
    ASSERT_GE(heard.size(), 3u);
    std::vector<Heard> first(heard.begin(), heard.begin() + 3);
    std::sort(first.begin(), first.end(), [](auto& a, auto& b) { return a.self < b.self; });
    EXPECT_EQ(first, (std::vector<Heard>{{"assembly", "contact", "ball", "Ball"},
                                         {"ball", "contact", "paddle", "Paddle"},
                                         {"paddle", "contact", "ball", "Ball"}}));
}

TEST_F(SceneTest, CollidersReparentedUnderABodyBecomeItsShapes) {
    // Built apart (a static body of their own), then moved under the turning assembly.
    Object* pieces = engine.Create("pieces");
    Object* piece = engine.Create("piece", pieces);
    piece->localPosition = {0, -100, 0};
    piece->Add<CircleCollider>()->radius = 10;
    Frames(1);
    EXPECT_EQ(physics.world().BodyCount(), 1);

    Object* assembly = engine.Create("assembly");
    assembly->localPosition = {kCentre, 0};
    assembly->Add<Rigidbody>()->type = BodyType::Kinematic;
    pieces->SetParent(assembly);
    pieces->localPosition = {};
    Frames(1);
    EXPECT_EQ(physics.world().BodyCount(), 1);  // the static body went with its last shape
    EXPECT_EQ(physics.world().BodyOf(piece->Get<CircleCollider>()->shape()),
              assembly->Get<Rigidbody>()->body());
    assembly->localRotation = 90;
    Frames(1);
    EXPECT_TRUE(SolidAt(physics, kCentre + Vec2{100, 0}, piece));
}

TEST_F(SceneTest, ScaleMultipliesColliderSizes) {
    Object* parent = engine.Create("parent");
    parent->localPosition = {kCentre, 0};
    parent->localScale = {2, 2};
    Object* disc = engine.Create("disc", parent);
    disc->localScale = {1.5f, 1.5f};
    disc->Add<CircleCollider>()->radius = 10;  // 30 in the world
    Object* box = engine.Create("box", parent);
    box->localPosition = {100, 0, 0};         // 200 in the world
    box->Add<BoxCollider>()->size = {10, 4};  // 20 x 8 in the world
    Frames(1);
    struct Probe {
        Vec2 at;
        Object* inside;
    };
    for (Probe p : {Probe{{29, 0}, disc}, Probe{{0, -29}, disc}, Probe{{31, 0}, nullptr},
                    Probe{{209, 0}, box}, Probe{{200, 3.5f}, box}, Probe{{211, 0}, nullptr},
                    Probe{{200, 5}, nullptr}}) {
        auto hits = physics.world().OverlapPoint(kCentre + p.at);
        Object* found = hits.empty() ? nullptr : physics.ObjectOf(hits[0].shape);
        EXPECT_EQ(found, p.inside) << p.at.x << "," << p.at.y;
    }
}

TEST_F(SceneTest, KinematicSwitchIsImmediateAndTheFieldAppliesNextStep) {
    Rigidbody* ball = Ball("ball", kCentre, {100, 0});
    Frames(1);
    ball->SetKinematic(true);
    EXPECT_EQ(physics.world().Type(ball->body()), BodyType::Kinematic);
    ball->SetVelocity({});
    Vec2 held = ball->object()->Position().xy();
    Frames(10);  // a kinematic body follows its object, which nothing moves
    EXPECT_EQ(ball->object()->Position().xy(), held);

    ball->type = BodyType::Dynamic;
    ball->SetVelocity({0, 50});
    Frames(10);
    EXPECT_EQ(physics.world().Type(ball->body()), BodyType::Dynamic);
    EXPECT_NEAR(ball->object()->Position().y, held.y + 10, 0.5f);
}

TEST_F(SceneTest, MovingAnObjectByCodeMovesItsBody) {
    Rigidbody* ball = Ball("ball", kCentre, {0, 0});
    Object* ring = Ring("ring", kCentre + Vec2{0, 100});
    Frames(1);
    ball->object()->SetPosition({kCentre + Vec2{-100, 0}, 3});
    ring->localPosition = {kCentre + Vec2{100, 0}, 0};
    ball->object()->localRotation = 30;  // the game turns balls to face their travel
    Frames(1);
    EXPECT_EQ(physics.world().Position(ball->body()), (kCentre + Vec2{-100, 0}));
    EXPECT_EQ(ball->object()->Position(), Vec3(kCentre + Vec2{-100, 0}, 3));
    EXPECT_EQ(ball->object()->localRotation, 30);
    EXPECT_TRUE(SolidAt(physics, kCentre + Vec2{120, 0}, ring));
}

TEST_F(SceneTest, HiddenBallKeepsItsPlaceAndVelocity) {
    Rigidbody* ball = Ball("ball", kCentre, {100, 0});
    Frames(5);
    ball->object()->SetActive(false);
    Frames(5);
    EXPECT_FALSE(physics.world().IsActive(ball->body()));
    EXPECT_NEAR(ball->object()->Position().x, kCentre.x + 10, 0.01f);
    ball->object()->SetActive(true);
    Frames(5);
    EXPECT_NEAR(ball->object()->Position().x, kCentre.x + 20, 0.01f);
}

TEST_F(SceneTest, EdgePointsAreCountedAsGivenAndRebuiltOnChange) {
    EdgeCollider* edge = Arena(240);
    EXPECT_EQ(edge->PointCount(), 33);
    Frames(1);
    ShapeId first = edge->shape();
    EXPECT_TRUE(first);
    EXPECT_EQ(physics.world().PointCount(first), 33);
    Frames(1);
    EXPECT_EQ(edge->shape(), first);  // nothing changed: not rebuilt

    edge->SetPoints(CirclePoints(100, 16));
    EXPECT_EQ(edge->PointCount(), 17);
    Frames(1);
    EXPECT_NE(edge->shape(), first);
    EXPECT_FALSE(physics.world().IsAlive(first));
    EXPECT_TRUE(SolidAt(physics, kCentre + Vec2{0, 100}, edge->object()));
}

TEST_F(SceneTest, BadColliderValuesSayWhyAndBuildNothing) {
    Object* o = engine.Create("bad");
    auto* edge = o->Add<EdgeCollider>();
    edge->SetPoints({{0, 0}});
    auto* circle = o->Add<CircleCollider>();
    circle->radius = -1;
    Frames(2);
    EXPECT_FALSE(edge->shape());
    EXPECT_FALSE(circle->shape());
    EXPECT_NE(edge->error(), "");
    EXPECT_NE(circle->error(), "");
    circle->radius = 5;  // fixed values build at the next step
    Frames(1);
    EXPECT_TRUE(circle->shape());
    EXPECT_EQ(circle->error(), "");
}

TEST_F(SceneTest, ComponentsWokenBeforeTheSystemExistTakePart) {
    Engine other;
    Object* o = other.Create("ring");
    o->Add<CircleCollider>()->radius = 5;
    other.Awaken();
    PhysicsSystem late(other);
    other.SetFixedStepper(&late);
    other.Frame(kStep);
    EXPECT_EQ(late.world().OverlapPoint({0, 0}).size(), 1u);
}

}  // namespace
}  // namespace gb::test

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Core.h"

using namespace gb;

namespace {

// Tests also clear it halfway, to drop the entries of their own set-up before the part they
// compare.
std::vector<std::string> gLog;

class Recorder : public Behaviour {
public:
    std::string label;
    void Awake() override { gLog.push_back(label + ".Awake"); }
    void OnEnable() override { gLog.push_back(label + ".OnEnable"); }
    void Start() override { gLog.push_back(label + ".Start"); }
    void Update() override { gLog.push_back(label + ".Update"); }
    void OnDisable() override { gLog.push_back(label + ".OnDisable"); }
    void OnDestroy() override { gLog.push_back(label + ".OnDestroy"); }
    void OnScreenResize() override {
        // The width is read back from the engine during the call, so the logged number shows that
        // the new size is stored before behaviours are told.
        gLog.push_back(label + ".OnScreenResize " + std::to_string(engine().input().screenWidth));
    }
};

class StepperLog : public FixedStepper {
public:
    void FixedStep(float) override { gLog.push_back("physics"); }
};

// The label is set only after Add returns. That works because Awake waits for Awaken; if Add woke
// the behaviour, its first entry would read ".Awake" with no label.
Recorder* AddRecorder(Engine& e, const std::string& label) {
    auto* r = e.Create(label)->Add<Recorder>();
    r->label = label;
    return r;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }
    Engine engine{7};
};

TEST_F(EngineTest, FrameRunsPhysicsThenStartsThenUpdatesThenStepsThenRemovals) {
    // The engine keeps a pointer to this local and lives longer than it, so no Frame may run once
    // the test body has ended.
    StepperLog physics;
    engine.SetFixedStepper(&physics);
    auto* a = AddRecorder(engine, "a");
    AddRecorder(engine, "b");
    engine.Awaken();
    // A delay of zero does not run the step on the spot: it falls due in the next Frame, after all
    // updates.
    a->Invoke("Later", 0.0f, [] { gLog.push_back("a.Later"); });
    gLog.clear();
    // 0.02 s is exactly one physics step, so "physics" appears once.
    engine.Frame(0.02f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"physics", "a.Start", "b.Start", "a.Update",
                                              "b.Update", "a.Later"}));
    gLog.clear();
    // Remove only marks the object. It gets no further Update, but OnDisable and OnDestroy wait
    // for the end of the next Frame, after b has updated.
    a->object()->Remove();
    engine.Frame(0.02f);
    EXPECT_EQ(gLog,
              (std::vector<std::string>{"physics", "b.Update", "a.OnDisable", "a.OnDestroy"}));
}

// Removal frees every gone object wherever it stands in creation order: a child older than its
// parent, and an older object removed by a removal's own callback.
TEST_F(EngineTest, RemovalFreesGoneObjectsCreatedBeforeTheRemovedOne) {
    auto* older = AddRecorder(engine, "older");
    auto* victim = AddRecorder(engine, "victim");
    auto* keeper = AddRecorder(engine, "keeper");
    auto* parent = AddRecorder(engine, "parent");
    struct Takes : Behaviour {
        Object* other = nullptr;
        // This runs while the removal pass is already under way and marks an object that stands
        // earlier in the list, so a pass that only moves forward would leave it behind.
        void OnDestroy() override { other->Remove(); }
    };
    parent->object()->Add<Takes>()->other = victim->object();
    // The child was created first and its parent last, so removing the parent has to reach back in
    // creation order.
    older->object()->SetParent(parent->object());
    engine.Awaken();
    engine.Frame(0.02f);

    parent->object()->Remove();
    gLog.clear();
    engine.Frame(0.02f);
    // The victim still updates, as it is removed only during the parent's OnDestroy. Both
    // OnDisable calls come before the first OnDestroy, child before parent. The victim gets
    // neither call, yet it is freed in the same pass, which leaves only the keeper.
    EXPECT_EQ(gLog, (std::vector<std::string>{"victim.Update", "keeper.Update",
                                              "older.OnDisable", "parent.OnDisable",
                                              "older.OnDestroy", "parent.OnDestroy"}));
    EXPECT_EQ(engine.objects().size(), 1u);
    gLog.clear();
    engine.Frame(0.02f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"keeper.Update"}));
    EXPECT_EQ(engine.objects().front().get(), keeper->object());
}

TEST_F(EngineTest, PhysicsStepsFollowAccumulatedGameTimeUpToEight) {
    StepperLog physics;
    engine.SetFixedStepper(&physics);
    engine.Frame(0.05f);  // two steps, 0.01 carried
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "physics"), 2);
    engine.Frame(0.01f);  // carried time completes a third
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "physics"), 3);
    gLog.clear();
    // A third of a second would still hold 16 steps of 0.02 s, so here the limit of eight decides.
    engine.Frame(1.0f);  // capped at 1/3 s, and at eight steps
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "physics"), 8);
    gLog.clear();
    // With game time standing still no step runs, not even one left over from the capped frame.
    Time::timeScale = 0;
    engine.Frame(0.1f);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "physics"), 0);
}

TEST_F(EngineTest, NamedStepWaitsWhileTimeScaleIsZero) {
    auto* a = AddRecorder(engine, "a");
    engine.Awaken();
    bool ran = false;
    a->Invoke("LevelComplete", 0.5f, [&] { ran = true; });
    Time::timeScale = 0;
    // Ten seconds of frames pass, twenty times the delay, but a step counts game time, which does
    // not move.
    for (int i = 0; i < 100; ++i) engine.Frame(0.1f);
    EXPECT_FALSE(ran);
    ASSERT_EQ(engine.PendingSteps().size(), 1u);
    EXPECT_EQ(engine.PendingSteps()[0].step, "LevelComplete");
    Time::timeScale = 1;
    // Four frames make 0.4 s of the 0.5 s delay; the fifth completes it. Nothing from the paused
    // frames counts.
    for (int i = 0; i < 4; ++i) engine.Frame(0.1f);
    EXPECT_FALSE(ran);
    engine.Frame(0.1f);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(engine.PendingSteps().empty());
}

TEST_F(EngineTest, StepsOfHiddenObjectsRunAndOfRemovedObjectsAreDropped) {
    auto* hidden = AddRecorder(engine, "hidden");
    auto* removed = AddRecorder(engine, "removed");
    engine.Awaken();
    int runs = 0;
    hidden->Invoke("Tick", 0.1f, [&] { ++runs; });
    // Adding 100 instead of 1 tells the two steps apart in one counter: 1 means only the hidden
    // object's step ran, 101 would mean both.
    removed->Invoke("Tick", 0.1f, [&] { runs += 100; });
    hidden->object()->SetActive(false);
    removed->object()->Remove();
    engine.Frame(0.2f);
    EXPECT_EQ(runs, 1);
}

TEST_F(EngineTest, RepeatingStepAndCancel) {
    auto* a = AddRecorder(engine, "a");
    engine.Awaken();
    int runs = 0;
    a->InvokeRepeating("Blink", 0.1f, 0.1f, [&] { ++runs; });
    for (int i = 0; i < 10; ++i) engine.Frame(0.05f);  // due at 0.1 .. 0.5
    // Frames are half as long as the interval, so the step is due in every second one. Ten frames
    // cover 0.5 s and give five runs.
    EXPECT_EQ(runs, 5);
    EXPECT_TRUE(a->IsInvoking("Blink"));
    a->CancelInvoke("Blink");
    EXPECT_FALSE(a->IsInvoking("Blink"));
    for (int i = 0; i < 10; ++i) engine.Frame(0.05f);
    EXPECT_EQ(runs, 5);
}

class Holder : public Single<Holder> {
public:
    int value = 0;
    void Awake() override {
        // Leaving early when the claim fails keeps value at 0, which is how the test tells a
        // turned-away duplicate from the holder.
        if (!ClaimInstance()) return;
        value = 1;
    }
};

TEST_F(EngineTest, DuplicateSingleRemovesItsOwnObjectAndRemovedInstanceIsAbsent) {
    // The static handle outlives the engine of a test, so it is cleared before the first claim.
    Holder::instance = nullptr;
    auto* first = engine.Create("first")->Add<Holder>();
    auto* second = engine.Create("second")->Add<Holder>();
    engine.Awaken();
    EXPECT_EQ(Holder::instance.get(), first);
    // The duplicate is marked gone during Awaken itself, before a Frame has run.
    EXPECT_TRUE(second->object()->IsGone());
    EXPECT_EQ(second->value, 0);

    first->object()->Remove();
    EXPECT_FALSE(Holder::instance);  // absent at once, before the end of the frame
    // The first object still waits to be freed here, but its handle already reads as empty, so a
    // newcomer can claim the place within the same frame. The Frame below then frees the first
    // without disturbing the third.
    auto* third = engine.Create("third")->Add<Holder>();
    engine.Awaken();
    EXPECT_EQ(Holder::instance.get(), third);
    engine.Frame(0.02f);
    EXPECT_EQ(engine.Find("first"), nullptr);
    EXPECT_EQ(engine.Find("third"), third->object());
}

TEST_F(EngineTest, KeptObjectsSurviveSceneLoadsAndOthersEnd) {
    engine.scenes().Register(1, "One", [](Engine& e) { AddRecorder(e, "sceneOne"); });
    engine.scenes().Register(2, "Two", [](Engine& e) { AddRecorder(e, "sceneTwo"); });
    engine.LoadSceneNow(1);
    // Created after the scene was built, it would end with that scene like the others were it not
    // for keepAcrossScenes.
    auto* kept = AddRecorder(engine, "kept");
    kept->object()->keepAcrossScenes = true;
    engine.Frame(0.02f);
    engine.LoadScene(2);
    EXPECT_EQ(engine.activeScene(), 1);  // replaced at the end of the frame
    engine.Frame(0.02f);
    EXPECT_EQ(engine.activeScene(), 2);
    EXPECT_NE(engine.Find("kept"), nullptr);
    EXPECT_EQ(engine.Find("sceneOne"), nullptr);
    EXPECT_NE(engine.Find("sceneTwo"), nullptr);
}

TEST_F(EngineTest, UnknownSceneIsReportedAndIgnored) {
    engine.scenes().Register(2, "Two", [](Engine& e) { AddRecorder(e, "two"); });
    engine.LoadSceneNow(2);
    // No scene has this number, so the frame in which the load would take effect leaves scene 2
    // active.
    engine.LoadScene(150);
    engine.Frame(0.02f);
    EXPECT_EQ(engine.activeScene(), 2);
}

TEST_F(EngineTest, BackgroundLoadHoldsAtNinetyPercentUntilReleased) {
    engine.scenes().Register(1, "Setup Scene", [](Engine& e) { AddRecorder(e, "setup"); });
    // This lookup goes by name, while LoadScene and LoadSceneNow take the number.
    auto load = engine.LoadSceneAsync("Setup Scene");
    for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    // The scene's build function has not run yet: the load stops short of creating objects until
    // activation is allowed. Once it is, a single Frame finishes it.
    EXPECT_EQ(engine.Find("setup"), nullptr);
    load->allowSceneActivation = true;
    engine.Frame(0.02f);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine.activeScene(), 1);
}

TEST_F(EngineTest, HiddenObjectsGetNoCallsUntilShown) {
    Object* parent = engine.Create("parent");
    auto* child = engine.Create("child", parent)->Add<Recorder>();
    child->label = "child";
    // The child's own flag stays on; it is hidden only through its parent, and that alone keeps
    // even Awake from being called.
    parent->SetActive(false);
    engine.Awaken();
    engine.Frame(0.02f);
    EXPECT_TRUE(gLog.empty());
    parent->SetActive(true);
    engine.Awaken();
    engine.Frame(0.02f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"child.Awake", "child.OnEnable", "child.Start",
                                              "child.Update"}));
    gLog.clear();
    // OnDisable comes from within SetActive, with no Frame in between.
    parent->SetActive(false);
    EXPECT_EQ(gLog, (std::vector<std::string>{"child.OnDisable"}));
    EXPECT_EQ(engine.Find("child"), nullptr);
    EXPECT_EQ(engine.FindEvenHidden("child"), child->object());
}

TEST_F(EngineTest, AScreenSizeChangeIsToldAtOnceToShownBehavioursOnly) {
    engine.scenes().Register(1, "one", [](Engine& e) {
        AddRecorder(e, "shown");
        AddRecorder(e, "hidden")->object()->SetActive(false);
    });
    // The size is stored even with no one to tell, so the scene built next starts with it.
    engine.SetScreenSize(1080, 1920);  // before any scene: nobody to tell
    engine.LoadSceneNow(1);
    gLog.clear();
    engine.SetScreenSize(1920, 1080);
    engine.SetScreenSize(1920, 1080);  // no change
    EXPECT_EQ(gLog, (std::vector<std::string>{"shown.OnScreenResize 1920"}));
    EXPECT_EQ(engine.input().screenHeight, 1080);
}

// Objects keep their shown flag instead of asking their parents each time: after every change of
// an active flag, a parent or a removal it must agree with walking up the parents.
TEST_F(EngineTest, ShownFollowsActiveFlagsParentsAndRemovals) {
    Object* a = engine.Create("a");
    Object* b = engine.Create("b", a);
    Object* c = engine.Create("c", b);
    Object* d = engine.Create("d");
    Object* all[] = {a, b, c, d};
    // The slow reference answer: an object is shown only if it and every ancestor are active and
    // not removed.
    auto walked = [](const Object* o) {
        for (; o; o = o->parent())
            if (!o->activeSelf() || o->IsGone()) return false;
        return true;
    };
    // The steps build on each other, so their order matters. Switching c off while a is off
    // changes nothing visible, but when a comes back on, b must show and c must not. Moving b
    // under the hidden d has to hide b and c together, though neither's own flag changes.
    const struct {
        const char* step;
        std::function<void()> run;
    } steps[] = {
        {"a off", [&] { a->SetActive(false); }},
        {"c off under a hidden a", [&] { c->SetActive(false); }},
        {"a on", [&] { a->SetActive(true); }},
        {"c on", [&] { c->SetActive(true); }},
        {"d off", [&] { d->SetActive(false); }},
        {"b under the hidden d", [&] { b->SetParent(d); }},
        {"d on", [&] { d->SetActive(true); }},
        {"b back to a root", [&] { b->SetParent(nullptr); }},
        {"b off, c under a", [&] { b->SetActive(false), c->SetParent(a); }},
        {"a removed", [&] { a->Remove(); }},
    };
    for (const auto& s : steps) {
        s.run();
        // All four objects are compared after each step, so a change that wrongly spreads to an
        // unrelated tree is caught too.
        for (const Object* o : all) EXPECT_EQ(o->IsShown(), walked(o)) << s.step << ": " << o->name;
    }
    // At this point b is off and d is on, so a new object has to take its first shown state from
    // the parent it is created under.
    Object* e = engine.Create("e", b);
    EXPECT_FALSE(e->IsShown());
    EXPECT_TRUE(engine.Create("f", d)->IsShown());
}

// Start runs in the first frame a behaviour is woken, shown and enabled, however late that is.
TEST_F(EngineTest, StartWaitsForABehaviourSwitchedOnLater) {
    Recorder* r = AddRecorder(engine, "late");
    // Switched off before waking, the behaviour still gets Awake, while OnEnable, Start and Update
    // wait until it is enabled.
    r->SetEnabled(false);
    engine.Awaken();
    for (int i = 0; i < 3; ++i) engine.Frame(0.02f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"late.Awake"}));
    r->SetEnabled(true);
    engine.Frame(0.02f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start",
                                              "late.Update"}));
}

TEST_F(EngineTest, SpawnPlacesTemplateWithNoRotationAndWakesItAfterItIsConfigured) {
    Template ring{"Ring", [](Engine& e) {
                      Object* o = e.Create("Ring");
                      // Set only so that Spawn has something to override; the rotation of 0
                      // checked below would otherwise prove nothing.
                      o->localRotation = 45;
                      auto* r = o->Add<Recorder>();
                      r->label = "configured";  // Awake must see this
                      return o;
                  }};
    // Spawn wakes the object itself, after the build function has returned, so no Awaken is needed
    // here.
    Object* o = engine.Spawn(ring, {10, 20, -6});
    EXPECT_EQ(o->Position(), Vec3(10, 20, -6));
    EXPECT_EQ(o->Rotation(), 0);
    EXPECT_EQ(gLog.front(), "configured.Awake");
}

TEST_F(EngineTest, ChildTransformsFollowParent) {
    Object* pivot = engine.Create("pivot");
    pivot->localPosition = {484.5f, 267.5f, 0};
    Object* paddle = engine.Create("paddle", pivot);
    paddle->localPosition = {0, -210.7f, 0};
    // A quarter turn anticlockwise takes (x, y) to (-y, x), so the offset (0, -210.7) becomes
    // (210.7, 0) and the paddle lands at (695.2, 267.5). The pivot turns after the paddle was
    // placed, so positions must follow the parent's current rotation.
    pivot->localRotation = 90;  // bottom paddle swings to the right
    EXPECT_NEAR(paddle->Position().x, 484.5f + 210.7f, 1e-3);
    EXPECT_NEAR(paddle->Position().y, 267.5f, 1e-3);
    EXPECT_NEAR(paddle->InverseTransformPoint(paddle->Position().xy()).Length(), 0, 1e-3);
}

TEST(RandomTest, RangesAndDeterminism) {
    Random a(42), b(42);
    bool sawLo = false, sawHiMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        int v = a.Range(0, 5);
        EXPECT_EQ(v, b.Range(0, 5));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        sawLo |= v == 0;
        sawHiMinusOne |= v == 4;
        float f = a.Range(-1.0f, 1.0f);
        // The result is dropped, but the draw is needed: both generators must take the same calls
        // in the same order, or the comparison above fails in the next round.
        b.Range(-1.0f, 1.0f);
        // Unlike the whole-number range, which excludes its upper end, this one may return it.
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLo && sawHiMinusOne);
    // An empty range gives its lower end back instead of failing.
    EXPECT_EQ(a.Range(3, 3), 3);
    EXPECT_EQ(a.Range(2.5f, 2.5f), 2.5f);
}

TEST(WallClockTest, ParsesIsoTimes) {
    int64_t utc, offset;
    ASSERT_TRUE(ParseIsoTime("1970-01-01T00:00:00Z", &utc, &offset));
    EXPECT_EQ(utc, kUnixEpochTicks);
    ASSERT_TRUE(ParseIsoTime("2026-12-23T10:00:00+02:00", &utc, &offset));
    EXPECT_EQ(offset, 2 * 3600 * kTicksPerSecond);
    int64_t utc2;
    ASSERT_TRUE(ParseIsoTime("2026-12-23T08:00:00Z", &utc2, &offset));
    // The result is normalised to UTC: 10:00 at +02:00 is the same instant as 08:00Z, and the two
    // hours are reported apart as the offset.
    EXPECT_EQ(utc, utc2);
    // A month of 13 is refused, not carried over into the next year.
    EXPECT_FALSE(ParseIsoTime("2026-13-01T00:00:00", &utc, &offset));
    EXPECT_FALSE(ParseIsoTime("yesterday", &utc, &offset));
}

}  // namespace

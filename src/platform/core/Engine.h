#pragma once
// The scene/behaviour engine: owns every object, runs the frame in a fixed order, keeps the game
// clock, named steps, the scene table and the one random generator.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/SceneTable.h"
#include "platform/core/Time.h"

namespace gb {

/// Steps physics by a fixed amount of game time and dispatches the step's contacts.
class FixedStepper {
public:
    virtual ~FixedStepper() = default;
    virtual void FixedStep(float dt) = 0;
};

/// Takes pointer events before the world does (the interface canvas). Returning true from
/// PointerDown claims the press: the world's touch areas do not see it.
class PointerRouter {
public:
    virtual ~PointerRouter() = default;
    virtual bool PointerDown(int64_t id, Vec2 pixel) = 0;
    virtual void PointerMove(int64_t id, Vec2 pixel) = 0;
    virtual void PointerUp(int64_t id, Vec2 pixel) = 0;
};

/// Converts between window pixels (y down) and world units (the main camera).
class ScreenMapper {
public:
    virtual ~ScreenMapper() = default;
    virtual Vec2 ScreenToWorld(Vec2 pixel) const = 0;
    virtual Vec2 WorldToScreen(Vec2 world) const = 0;
};

/// A builder of objects with its tuning values; spawned copies are placed with no rotation.
struct Template {
    std::string name;
    std::function<Object*(Engine&)> build;
};

/// A scene load in the background: progress runs to 0.9 and waits there until activation is
/// allowed; the scene then replaces the current one at the end of that frame.
struct AsyncSceneLoad {
    int sceneIndex = -1;
    float progress = 0;
    bool allowSceneActivation = false;
    bool isDone = false;
};

struct PendingStepInfo {
    std::string object;
    std::string step;
    double due;
};

class Engine {
public:
    explicit Engine(uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine (the most recently constructed one still alive).
    static Engine& Current();
    static bool HasCurrent();

    // Objects.
    Object* Create(std::string name, Object* parent = nullptr);
    /// Builds a copy of the template, places it at `position` with no rotation and wakes it.
    Object* Spawn(const Template& t, Vec3 position, Object* parent = nullptr);
    /// First shown object with this name, in creation order.
    Object* Find(std::string_view name) const;
    /// Like Find, but hidden objects count too.
    Object* FindEvenHidden(std::string_view name) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindBehaviour() const {
        for (auto& o : objects_)
            if (o->IsShown())
                if (auto* t = o->Get<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindBehaviours() const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (o->IsShown())
                for (auto& b : o->behaviours())
                    if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }
    /// Every object not yet freed, in creation order.
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

    // Scenes.
    SceneTable& scenes() { return scenes_; }
    int activeScene() const { return activeScene_; }
    /// Replaces the current scene at the end of this frame (an index with no builder is reported
    /// and ignored).
    void LoadScene(int index);
    /// Builds scene `index` now, replacing the current one (start-up and tests).
    void LoadSceneNow(int index);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
    int targetFrameRate = 60;

    // Frame.
    void QueueInput(const InputEvent& e) { inputQueue_.push_back(e); }
    /// Runs one frame that took `realSeconds` of real time.
    void Frame(float realSeconds);
    Input& input() { return input_; }
    /// Sets the screen size in pixels. A change with a scene in place is told at once to every
    /// shown, enabled behaviour (OnScreenResize), so the scene is arranged for the new size
    /// before the next event or frame reads it.
    void SetScreenSize(int width, int height);
    Random& random() { return random_; }
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// The last frame changed the scene or left a background load under way: nothing waits
    /// for real time then, so a window can run the next frame at once.
    bool Settling() const { return sceneChanged_ || !asyncLoads_.empty(); }
    bool focused() const { return focused_; }

    void SetFixedStepper(FixedStepper* s) { stepper_ = s; }
    void SetPointerRouter(PointerRouter* r) { router_ = r; }
    void SetScreenMapper(ScreenMapper* m) { mapper_ = m; }
    ScreenMapper* screenMapper() const { return mapper_; }

    /// Named steps waiting to run, in the order they will run.
    std::vector<PendingStepInfo> PendingSteps() const;
    /// Delivers Awake/OnEnable to behaviours added since the last call (run automatically after
    /// every callback the engine makes, every build and every spawn).
    void Awaken() {
        // Called after every callback: the usual case, nothing new, stays a single test.
        if (!toAwaken_.empty()) AwakenPending();
    }
    /// Removal happens at the end of the frame; tests that build objects by hand call this.
    void FlushRemovals();

private:
    void AwakenPending();
    friend class Object;
    friend class Behaviour;
    struct Step {
        Behaviour* owner;
        std::shared_ptr<LifeFlag> life;
        std::string name;
        double due;
        float rate;  // > 0: repeats
        uint64_t seq;
        std::function<void()> run;
    };

    void ProcessInput();
    void RouteWorldPointer(const InputEvent& e);
    void RunStarts();
    void RunUpdates();
    void RunDueSteps();
    void UpdateAsyncLoads();
    void ReplaceScene(int index);
    void Register(Behaviour* b);
    void Deliver(Behaviour* b, void (Behaviour::*callback)());

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Behaviour*> behaviours_;  // creation order
    std::vector<Behaviour*> unstarted_;   // creation order, those whose Start has not run
    std::vector<std::pair<Behaviour*, std::shared_ptr<LifeFlag>>> toAwaken_;
    // An emptied batch kept for its room, so that registering never regrows from nothing.
    std::vector<std::pair<Behaviour*, std::shared_ptr<LifeFlag>>> spareBatch_;
    std::vector<Step> steps_;
    std::deque<InputEvent> inputQueue_;
    std::vector<std::pair<int64_t, Ref<Object>>> captured_;  // pointer id -> pressed touch object
    std::vector<std::shared_ptr<AsyncSceneLoad>> asyncLoads_;
    SceneTable scenes_;
    Input input_;
    Random random_;
    FixedStepper* stepper_ = nullptr;
    PointerRouter* router_ = nullptr;
    ScreenMapper* mapper_ = nullptr;
    Engine* previous_ = nullptr;
    uint64_t nextObjectId_ = 1;
    uint64_t nextOrder_ = 1;
    uint64_t nextStepSeq_ = 1;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    int building_ = 0;
    double physicsBacklog_ = 0;
    bool removalsPending_ = false;
    // The lowest id marked gone since removals were last flushed: objects and behaviours are
    // kept in creation order, so nothing ahead of it is gone.
    uint64_t firstGone_ = UINT64_MAX;
    // A behaviour was registered since Start last looked: registration is the only way one
    // becomes ready to start (woken, or shown or enabled again).
    bool startsDue_ = false;
    bool quitRequested_ = false;
    bool sceneChanged_ = false;
    bool focused_ = true;
};

}  // namespace gb

/*
 * Owns the objects and drives them through each frame: input, physics steps, background loads,
 * Start, Update, timed steps, removals and last a scene change. A removed object is first only
 * marked gone through its shared life flag and stays in memory until FlushRemovals, so the loops
 * can go on using their pointers. Behaviours that become ready wait in toAwaken_ and are woken
 * after each callback, but not while a scene or template is being built.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/TouchArea.h"

namespace gb {

namespace {
Engine* gCurrent = nullptr;
constexpr int kMaxPhysicsSteps = 8;
constexpr float kMaxFrameSeconds = 1.0f / 3.0f;
}  // namespace

// Engines nest like a stack: previous_ keeps the one that was current and the destructor puts it
// back, so they must be destroyed in reverse order of creation.
Engine::Engine(uint64_t seed) : random_(seed), previous_(gCurrent) {
    gCurrent = this;
    Time::Reset();
}

Engine::~Engine() {
    // Free everything, children before parents is not required: objects hold no owning links.
    for (auto& o : objects_) {
        o->life_->gone = true;
        o->shown_ = false;
    }
    // Runs over all objects before the first OnDestroy, and nothing is freed until both passes are
    // done, so a callback can still reach other objects.
    for (auto& o : objects_)
        for (auto& b : o->behaviours_) {
            if (b->enabledCalled_) b->OnDisable();
            b->enabledCalled_ = false;
        }
    for (auto& o : objects_)
        for (auto& b : o->behaviours_)
            if (b->awoken_) b->OnDestroy();
    objects_.clear();
    gCurrent = previous_;
}

Engine& Engine::Current() {
    return *gCurrent;
}
bool Engine::HasCurrent() {
    return gCurrent != nullptr;
}

Object* Engine::Create(std::string name, Object* parent) {
    auto obj = std::unique_ptr<Object>(new Object(this, nextObjectId_++, std::move(name)));
    Object* raw = obj.get();
    // Ids only rise and new objects go at the end, which keeps the list sorted by id;
    // FlushRemovals relies on that for its binary search.
    objects_.push_back(std::move(obj));
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(raw);
        raw->RefreshShown();
    }
    return raw;
}

Object* Engine::Spawn(const Template& t, Vec3 position, Object* parent) {
    // Holds back Awaken, so that Awake first runs with the parent and position in place. It is a
    // count because a build may spawn another template: the inner Awaken then does nothing and the
    // outer one wakes both.
    ++building_;
    Object* obj = t.build(*this);
    --building_;
    if (!obj) return nullptr;
    if (parent) obj->SetParent(parent);
    obj->SetPosition(position);
    obj->SetRotation(0);
    Awaken();
    return obj;
}

Object* Engine::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (o->name == name && o->IsShown()) return o.get();
    return nullptr;
}

Object* Engine::FindEvenHidden(std::string_view name) const {
    for (auto& o : objects_)
        if (o->name == name && !o->IsGone()) return o.get();
    return nullptr;
}

Object* Engine::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->tag == tag && o->IsShown()) return o.get();
    return nullptr;
}

std::vector<Object*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (o->tag == tag && o->IsShown()) out.push_back(o.get());
    return out;
}

void Engine::Register(Behaviour* b) {
    toAwaken_.emplace_back(b, b->LifeOf());
    startsDue_ = true;
}

void Engine::AwakenPending() {
    // The list is kept, and the Awaken after the outermost build takes it up.
    if (building_ > 0) return;
    // Callbacks may register more behaviours; keep going until the list stays empty.
    while (!toAwaken_.empty()) {
        // The batch takes the list; the list takes the spare's room. A callback that wakes
        // more runs this again on a batch of its own (the spare is then empty).
        auto batch = std::move(spareBatch_);
        spareBatch_.clear();
        batch.clear();
        batch.swap(toAwaken_);
        for (auto& [b, life] : batch) {
            if (life->gone || !b->object_->IsShown()) continue;  // woken when shown
            if (!b->awoken_) {
                // Set before the call, since a callback can lead back here with the same behaviour
                // queued again; a second entry then finds the flag and skips Awake.
                b->awoken_ = true;
                b->Awake();
            }
            // Everything is tested again because Awake may have disabled, hidden or removed its
            // own object.
            if (b->enabled_ && !b->enabledCalled_ && !life->gone && b->object_->IsShown()) {
                b->enabledCalled_ = true;
                b->OnEnable();
            }
        }
        batch.clear();
        if (batch.capacity() > spareBatch_.capacity()) spareBatch_.swap(batch);
    }
}

void Engine::Deliver(Behaviour* b, void (Behaviour::*callback)()) {
    (b->*callback)();
    Awaken();
}

void Engine::SetScreenSize(int width, int height) {
    if (width == input_.screenWidth && height == input_.screenHeight) return;
    input_.screenWidth = width;
    input_.screenHeight = height;
    if (activeScene_ < 0 || building_ > 0) return;  // a scene being built reads the size itself
    // Goes by index, as a callback may create behaviours and make the vector move its storage.
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (behaviours_[i]->awoken_ && behaviours_[i]->IsActiveAndEnabled())
            Deliver(behaviours_[i], &Behaviour::OnScreenResize);
}

void Engine::LoadScene(int index) {
    if (!scenes_.Find(index)) {
        std::fprintf(stderr, "gyrebound: scene %d is not built yet; staying in scene %d\n", index,
                     activeScene_);
        return;
    }
    // Only noted here, so the last request in a frame wins. The check above matters because
    // ReplaceScene uses the builder without testing it.
    pendingScene_ = index;
}

void Engine::LoadSceneNow(int index) {
    if (!scenes_.Find(index)) {
        std::fprintf(stderr, "gyrebound: scene %d is not built yet; staying in scene %d\n", index,
                     activeScene_);
        return;
    }
    ReplaceScene(index);
}

std::shared_ptr<AsyncSceneLoad> Engine::LoadSceneAsync(const std::string& name) {
    // For an unknown name this is returned without joining asyncLoads_, so its progress stays 0
    // and isDone stays false.
    auto load = std::make_shared<AsyncSceneLoad>();
    if (auto index = scenes_.IndexOf(name)) {
        load->sceneIndex = *index;
        asyncLoads_.push_back(load);
    } else {
        std::fprintf(stderr, "gyrebound: no scene is named \"%s\"\n", name.c_str());
    }
    return load;
}

void Engine::ReplaceScene(int index) {
    // Only objects without a parent are asked, so keepAcrossScenes set on a child has no effect
    // here.
    for (auto& o : objects_)
        if (!o->parent_ && !o->keepAcrossScenes) o->Remove();
    FlushRemovals();
    // Steps of objects that survive keep running; a scene change drops nothing else.
    activeScene_ = index;
    // Cleared before the build, so a LoadScene called by the builder or by an Awake survives and
    // takes effect at the end of the next frame.
    pendingScene_ = -1;
    ++building_;
    scenes_.Find(index)->build(*this);
    --building_;
    Awaken();
}

void Engine::Frame(float realSeconds) {
    float real = std::clamp(realSeconds, 0.0f, kMaxFrameSeconds);
    Time::unscaledDeltaTime = real;
    Time::deltaTime = real * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::realtimeSinceStartup += real;

    ProcessInput();

    physicsBacklog_ += Time::deltaTime;
    int steps = 0;
    // Whole steps are taken and the rest is carried over: with a step of 0.02, a frame of 0.05
    // runs two and leaves 0.01. The small tolerance stops rounding from delaying a step that is
    // due.
    while (physicsBacklog_ >= Time::fixedDeltaTime - 1e-6 && steps < kMaxPhysicsSteps) {
        if (stepper_) stepper_->FixedStep(Time::fixedDeltaTime);
        Awaken();
        physicsBacklog_ -= Time::fixedDeltaTime;
        ++steps;
    }
    // A long stall is not caught up later: what the step cap left behind is dropped.
    if (steps == kMaxPhysicsSteps) physicsBacklog_ = std::min(physicsBacklog_, 0.0);

    UpdateAsyncLoads();
    RunStarts();
    RunUpdates();
    RunDueSteps();
    FlushRemovals();
    sceneChanged_ = pendingScene_ >= 0;
    if (sceneChanged_) ReplaceScene(pendingScene_);
    ++Time::frameCount;
}

void Engine::ProcessInput() {
    input_.BeginFrame();
    while (!inputQueue_.empty()) {
        // Copied and taken off the queue before it is handled, so a callback may queue further
        // events; this same loop handles them.
        InputEvent e = inputQueue_.front();
        inputQueue_.pop_front();
        input_.Apply(e);
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                if (!router_ || !router_->PointerDown(e.pointerId, e.pixel)) RouteWorldPointer(e);
                break;
            case InputEvent::Type::PointerMove:
                if (router_) router_->PointerMove(e.pointerId, e.pixel);
                break;
            case InputEvent::Type::PointerUp:
                if (router_) router_->PointerUp(e.pointerId, e.pixel);
                // The release goes to the world even when the router has seen it. A press the
                // router claimed was never captured, so RouteWorldPointer finds nothing and
                // returns.
                RouteWorldPointer(e);
                break;
            case InputEvent::Type::Focus:
                focused_ = e.focused;
                for (size_t i = 0; i < behaviours_.size(); ++i)
                    if (behaviours_[i]->IsActiveAndEnabled()) {
                        behaviours_[i]->OnApplicationFocus(e.focused);
                        Awaken();
                    }
                break;
            case InputEvent::Type::Quit:
                for (size_t i = 0; i < behaviours_.size(); ++i)
                    if (behaviours_[i]->IsActiveAndEnabled())
                        Deliver(behaviours_[i], &Behaviour::OnApplicationQuit);
                quitRequested_ = true;
                break;
            case InputEvent::Type::KeyDown:
                break;
        }
    }
}

void Engine::RouteWorldPointer(const InputEvent& e) {
    if (e.type == InputEvent::Type::PointerUp) {
        auto it = std::find_if(captured_.begin(), captured_.end(),
                               [&](auto& c) { return c.first == e.pointerId; });
        if (it == captured_.end()) return;
        // The release goes to the object that was pressed, wherever the pointer is now. The entry
        // is erased before the callbacks run, and an object removed in the meantime gets nothing.
        Ref<Object> target = it->second;
        captured_.erase(it);
        if (!target) return;
        for (size_t i = 0; i < target->behaviours_.size(); ++i)
            if (target->behaviours_[i]->enabled_)
                Deliver(target->behaviours_[i].get(), &Behaviour::OnPointerUp);
        return;
    }
    if (!mapper_) return;
    Vec2 world = mapper_->ScreenToWorld(e.pixel);
    // Nearest the viewer wins: smallest z, then the most recently created.
    TouchArea* best = nullptr;
    float bestZ = 0;
    for (auto& o : objects_) {
        if (!o->IsShown()) continue;
        for (auto& b : o->behaviours_) {
            auto* area = dynamic_cast<TouchArea*>(b.get());
            if (!area || !area->enabled_ || !area->Contains(world)) continue;
            float z = o->Position().z;
            // The equals sign lets a later object win a tie: with z of 1, 0 and 0 in creation
            // order, the third is chosen.
            if (!best || z <= bestZ) {
                best = area;
                bestZ = z;
            }
        }
    }
    if (!best) return;
    Object* target = best->object();
    captured_.emplace_back(e.pointerId, Ref<Object>(target));
    for (size_t i = 0; i < target->behaviours_.size(); ++i)
        if (target->behaviours_[i]->enabled_)
            Deliver(target->behaviours_[i].get(), &Behaviour::OnPointerDown);
}

void Engine::UpdateAsyncLoads() {
    for (auto& load : asyncLoads_) {
        if (load->isDone) continue;
        // Grows by 0.3 a frame, so a load with activation allowed from the start passes 0.3 and
        // 0.6 and activates on its third frame. If several activate together, the last in the list
        // sets the scene.
        load->progress = std::min(0.9f, load->progress + 0.3f);
        if (load->allowSceneActivation && load->progress >= 0.9f) {
            pendingScene_ = load->sceneIndex;
            load->progress = 1;
            load->isDone = true;
        }
    }
    std::erase_if(asyncLoads_, [](auto& l) { return l->isDone; });
}

void Engine::RunStarts() {
    if (!startsDue_) return;
    // Cleared before the loop, so a behaviour registered by a Start sets it again and the next
    // frame looks once more.
    startsDue_ = false;
    // Index loop: a Start may add behaviours, which start in this same pass.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Behaviour* b = unstarted_[i];
        // Those not ready stay in unstarted_; being shown or enabled later registers them, which
        // sets startsDue_ again.
        if (!b->started_ && b->awoken_ && b->IsActiveAndEnabled()) {
            b->started_ = true;
            Deliver(b, &Behaviour::Start);
        }
    }
    std::erase_if(unstarted_, [](Behaviour* b) { return b->started_; });
}

void Engine::RunUpdates() {
    // The count is fixed first, so behaviours added by an Update wait for the next frame.
    size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        // IsActiveAndEnabled, read in place: this runs for every behaviour every frame.
        if (!b->noUpdate_ && b->started_ && b->enabled_ && b->object_->shown_)
            Deliver(b, &Behaviour::Update);
    }
}

void Engine::RunDueSteps() {
    uint64_t lastSeq = nextStepSeq_;  // steps scheduled while running wait for a later frame
    for (;;) {
        auto due = steps_.end();
        // Searched afresh for every step, because the one just run may have added or cancelled
        // others. On equal due times the earlier entry wins, which is the one scheduled first.
        for (auto it = steps_.begin(); it != steps_.end(); ++it) {
            if (it->seq >= lastSeq || it->due > Time::time) continue;
            if (due == steps_.end() || it->due < due->due) due = it;
        }
        if (due == steps_.end()) break;
        // Moved out before it runs, since the call may change steps_ and end the iterator's
        // validity.
        Step step = std::move(*due);
        steps_.erase(due);
        if (step.life->gone) continue;
        if (step.rate > 0) {
            // Queued before running, so that a step can cancel its own repeats. The next time
            // counts from the old due time, not from now, so repeats do not drift. Its new number
            // bars it from this pass: a step due at 1.0 with a rate of 0.5, reached at 2.2, runs
            // once now and again next frame for 1.5.
            Step again = step;
            again.due += step.rate;
            again.seq = nextStepSeq_++;
            steps_.push_back(std::move(again));
        }
        step.run();
        Awaken();
    }
    std::erase_if(steps_, [](auto& s) { return s.life->gone; });
}

void Engine::FlushRemovals() {
    if (!removalsPending_) return;
    // Cleared first, so that a removal made by the callbacks below shows up as a new request.
    removalsPending_ = false;
    auto firstGone = [this] {
        return std::lower_bound(objects_.begin(), objects_.end(), firstGone_,
                                [](const auto& o, uint64_t id) { return o->id_ < id; });
    };
    // Gathered before any callback, because a callback may create objects and invalidate iterators
    // into objects_. The pointers stay good, as each object is held separately.
    std::vector<Object*> dying;
    for (auto it = firstGone(); it != objects_.end(); ++it)
        if ((*it)->life_->gone) dying.push_back(it->get());
    for (Object* o : dying)
        for (auto& b : o->behaviours_)
            if (b->enabledCalled_) {
                b->enabledCalled_ = false;
                b->OnDisable();
            }
    for (Object* o : dying)
        for (auto& b : o->behaviours_)
            if (b->awoken_) b->OnDestroy();
    // Only a surviving parent needs its child list mended; a parent that is gone is freed in this
    // same flush.
    for (Object* o : dying)
        if (o->parent_ && !o->parent_->life_->gone) {
            auto& sib = o->parent_->children_;
            sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
        }
    // The callbacks may have removed more, further ahead: those go now too.
    const auto objectsFrom = firstGone();
    // Reset only now, after objectsFrom was found with it. The largest value means that nothing is
    // gone.
    firstGone_ = UINT64_MAX;
    uint64_t firstOrder = UINT64_MAX;
    // Finds the lowest creation order among the behaviours going away. The lists are sorted by it,
    // so eraseGone can start there and leave everything ahead untouched; if no gone object has
    // behaviours, it starts at the end.
    auto earliest = [&firstOrder](const Object& o) {
        if (!o.behaviours_.empty())
            firstOrder = std::min(firstOrder, o.behaviours_.front()->order_);
    };
    if (!removalsPending_) {
        // Nothing more went: the objects gone are the dying ones, no need to scan for them.
        for (Object* o : dying) earliest(*o);
    } else {
        for (auto it = objectsFrom; it != objects_.end(); ++it)
            if ((*it)->life_->gone) earliest(**it);
    }
    auto eraseGone = [firstOrder](std::vector<Behaviour*>& list) {
        auto from =
            std::lower_bound(list.begin(), list.end(), firstOrder,
                             [](Behaviour* b, uint64_t order) { return b->order_ < order; });
        list.erase(
            std::remove_if(from, list.end(), [](Behaviour* b) { return b->object_->life_->gone; }),
            list.end());
    };
    // The pointer lists are cleared before objects_, because the test reads each behaviour's
    // object, which must still exist.
    eraseGone(behaviours_);
    eraseGone(unstarted_);
    std::erase_if(toAwaken_, [](auto& p) { return p.second->gone; });
    std::erase_if(steps_, [](auto& s) { return s.life->gone; });
    objects_.erase(
        std::remove_if(objectsFrom, objects_.end(), [](auto& o) { return o->life_->gone; }),
        objects_.end());
    // OnDestroy may have removed more objects.
    if (removalsPending_) FlushRemovals();
}

std::vector<PendingStepInfo> Engine::PendingSteps() const {
    std::vector<const Step*> live;
    // Steps of removed owners are left out, as the owner is followed below to get its object's
    // name.
    for (auto& s : steps_)
        if (!s.life->gone) live.push_back(&s);
    // Uses the same order as RunDueSteps: the earliest due time, then the lower sequence number.
    std::stable_sort(live.begin(), live.end(), [](auto* a, auto* b) {
        return a->due != b->due ? a->due < b->due : a->seq < b->seq;
    });
    std::vector<PendingStepInfo> out;
    for (auto* s : live) out.push_back({s->owner->object()->name, s->name, s->due});
    return out;
}

}  // namespace gb

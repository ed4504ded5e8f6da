#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/data/TypeInfo.h"

namespace engine {
namespace {
// Frame time is a sum of float-sized steps; a wait that lands within this of
// its frame belongs to that frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

World::World() = default;

World::~World() {
    for (auto& r : roots_) r->DestroyComponents();
    for (auto& e : routines_)
        if (e->handle) e->handle.destroy();
    roots_.clear();
}

Object* World::AddRoot(std::unique_ptr<Object> object) {
    return Adopt(std::move(object), nullptr);
}

Object* World::Adopt(std::unique_ptr<Object> object, Object* parent) {
    updateListDirty_ = true;
    Object* o = object.get();
    o->parent_ = parent;
    o->AttachTo(this);
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    if (o->ActiveInHierarchy()) o->NotifyActivation(true);
    return o;
}

Object* World::Adopt(std::unique_ptr<Object> object, Object* parent, Vec3 worldPosition) {
    object->parent_ = parent;
    object->SetWorldPosition(worldPosition);
    return Adopt(std::move(object), parent);
}

void World::Step(double dt) {
    if (!pendingScene_.empty()) PerformSceneLoad();
    ++frame_;
    time_ += dt;
    RunStarts();
    RunUpdates(static_cast<float>(dt));
    RunRoutines();
    RunInvokes();
    RunDelayedDestroys();
    FlushDestroyed();
}

void World::RunFor(double seconds, double dt) {
    assert(dt > 0 && "frames must move time on");
    const double until = time_ + seconds;
    while (time_ + kTimeSlack < until) Step(dt);
}

void World::QueueStart(Component* c) {
    if (c->startQueued_ || c->started_) return;
    c->startQueued_ = true;
    pendingStarts_.push_back(Handle<Component>(c));
}

void World::RunStarts() {
    // Starts may create components; those start in the next frame.
    auto batch = std::exchange(pendingStarts_, {});
    for (auto& h : batch) {
        Component* c = h.Get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        updateListDirty_ = true;
        c->Start();
    }
}

// Components are only freed in the destroy phase, so raw pointers gathered
// here stay valid while the per-frame work runs.
void World::RunUpdates(float dt) {
    // The list is gathered again only after the hierarchy, a switch or a start changed it.
    if (updateListDirty_) {
        updateBuffer_.clear();
        std::vector<Component*> all;
        for (auto& r : roots_) r->GetComponentsInChildren(all);
        for (Component* c : all)
            if (c->wantsUpdate_ && c->started_ && c->enabled_) updateBuffer_.push_back(c);
        updateListDirty_ = false;
    }
    for (size_t i = 0; i < updateBuffer_.size(); ++i) {
        Component* c = updateBuffer_[i];
        // A handler earlier in this frame may have switched this one off.
        if (updateListDirty_ && (!c->IsActiveAndEnabled() || c->object_->destroyMarked_)) continue;
        c->Update(dt);
    }
}

void World::StartRoutine(Component* owner, Routine routine) {
    auto entry = std::make_unique<RoutineEntry>(RoutineEntry{owner, routine.Release(), 0, frame_});
    RoutineEntry& e = *entry;
    routines_.push_back(std::move(entry));
    ResumeRoutine(e);
}

void World::ResumeRoutine(RoutineEntry& e) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.cancelled || e.handle.done()) {
        e.handle.destroy();
        e.handle = {};
        return;
    }
    e.resumeAt = time_ + e.handle.promise().wait.seconds;
    e.startFrame = frame_;
}

void World::StopRoutinesOf(Component* owner) {
    for (auto& e : routines_) {
        if (e->owner != owner || !e->handle || e->cancelled) continue;
        e->cancelled = true;
        if (!e->running) {
            e->handle.destroy();
            e->handle = {};
        }
    }
}

void World::RunRoutines() {
    size_t count = routines_.size();  // routines started during this phase wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *routines_[i];
        if (!e.handle || e.cancelled || e.owner->GetObject()->IsMarkedForDestroy()) continue;
        if (e.startFrame >= frame_ || time_ + kTimeSlack < e.resumeAt) continue;
        ResumeRoutine(e);
    }
    routines_.erase(
        std::remove_if(routines_.begin(), routines_.end(), [](auto& e) { return !e->handle; }),
        routines_.end());
}

void World::Invoke(Component* owner, const std::string& method, double delaySeconds) {
    invokes_.push_back({Handle<Component>(owner), method, time_ + delaySeconds, frame_});
}

void World::RunInvokes() {
    // Calls may schedule more calls: only those due now, and not added in this frame.
    std::vector<InvokeEntry> due;
    auto keep = std::remove_if(invokes_.begin(), invokes_.end(), [&](InvokeEntry& e) {
        if (!e.owner) return true;
        if (e.startFrame >= frame_ || time_ + kTimeSlack < e.dueAt) return false;
        due.push_back(e);
        return true;
    });
    invokes_.erase(keep, invokes_.end());
    for (auto& e : due) {
        Component* c = e.owner.Get();
        if (!c) continue;
        if (!CallMethod(*c, e.method))
            LogError("Invoke: " + c->GetObject()->Path() + " has no method \"" + e.method + "\"");
    }
}

void World::Destroy(Object* object, double delaySeconds) {
    if (!object) return;
    if (delaySeconds <= 0) updateListDirty_ = true;
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({Handle<Object>(object), time_ + delaySeconds});
        return;
    }
    if (object->destroyMarked_) return;
    object->destroyMarked_ = true;
    destroyQueue_.push_back(object);
}

void World::RunDelayedDestroys() {
    auto keep =
        std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(), [&](DelayedDestroy& d) {
            Object* o = d.object.Get();
            if (!o) return true;
            if (time_ + kTimeSlack < d.dueAt) return false;
            Destroy(o);
            return true;
        });
    delayedDestroys_.erase(keep, delayedDestroys_.end());
}

void World::FlushDestroyed() {
    // OnDestroy handlers may mark more objects: keep going until the queue stays empty.
    // Handles first, so a child freed with its parent is skipped.
    while (!destroyQueue_.empty()) {
        auto batch = std::exchange(destroyQueue_, {});
        std::vector<Handle<Object>> handles(batch.begin(), batch.end());
        for (auto& h : handles)
            if (Object* o = h.Get()) DestroyNow(o);
    }
}

void World::DestroyNow(Object* object) {
    updateListDirty_ = true;
    if (object->ActiveInHierarchy())
        object->SetActive(false);  // OnDisable first, as when switched off
    object->DestroyComponents();
    auto& siblings = object->parent_ ? object->parent_->children_ : roots_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == object; });
    assert(it != siblings.end());
    siblings.erase(it);  // frees the object and its subtree
}

Object* World::Find(const std::string& nameOrPath) const {
    if (nameOrPath.find('/') != std::string::npos) {
        std::string first = nameOrPath.substr(0, nameOrPath.find('/'));
        for (auto& r : roots_)
            if (r->Name() == first && r->ActiveInHierarchy())
                if (Object* o = r->FindPath(nameOrPath.substr(first.size() + 1));
                    o && o->ActiveInHierarchy())
                    return o;
        return nullptr;
    }
    std::function<Object*(Object*)> search = [&](Object* o) -> Object* {
        if (!o->ActiveSelf()) return nullptr;
        if (o->Name() == nameOrPath) return o;
        for (auto& c : o->Children())
            if (Object* f = search(c.get())) return f;
        return nullptr;
    };
    for (auto& r : roots_)
        if (Object* f = search(r.get())) return f;
    return nullptr;
}

void World::LoadScene(const std::string& name) {
    pendingScene_ = name;
}

void World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(sceneList_.size())) {
        LogError("LoadScene: no scene at position " + std::to_string(buildIndex) +
                 " of the scene list");
        return;
    }
    pendingScene_ = sceneList_[buildIndex];
}

int World::ActiveSceneIndex() const {
    for (size_t i = 0; i < sceneList_.size(); ++i)
        if (sceneList_[i] == activeScene_) return static_cast<int>(i);
    return -1;
}

bool World::LoadSceneNow(const std::string& name) {
    pendingScene_.clear();
    return ReplaceScene(name);
}

void World::PerformSceneLoad() {
    std::string name = std::exchange(pendingScene_, {});
    ReplaceScene(name);
}

// The new scene is read completely before the old one goes, so a broken file
// leaves the running scene as it was.
bool World::ReplaceScene(const std::string& name) {
    if (!sceneSource_) {
        LogError("LoadScene: no scene source to load \"" + name + "\" from");
        return false;
    }
    std::vector<std::unique_ptr<Object>> fresh;
    std::string error = sceneSource_(name, fresh);
    if (!error.empty()) {
        LogError("LoadScene \"" + name + "\": " + error);
        return false;
    }
    for (auto& r : roots_)
        if (!r->survivesLoad) Destroy(r.get());
    FlushDestroyed();
    activeScene_ = name;
    // Before the new objects wake, so the ones that set a rate keep theirs.
    targetFrameRate_ = kDefaultFrameRate;
    vsync_ = kDefaultVSync;
    for (auto& o : fresh) AddRoot(std::move(o));
    return true;
}

}  // namespace engine

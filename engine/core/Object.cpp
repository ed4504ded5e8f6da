/*
 * Keeps the scene tree: an object owns its children and components and holds plain pointers back
 * to its parent and world. Switching and reparenting compare activity in the hierarchy before and
 * after, and call NotifyActivation to run component handlers down the subtree only when it
 * differs. Positions are stored relative to the parent and worked out on demand by walking up the
 * ancestors. Without a world, adding and switching only change data; the lifecycle waits until the
 * object is adopted.
 */
#include "engine/core/Object.h"

#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

namespace {
unsigned long transformEpoch = 1;
}
unsigned long TransformEpoch() {
    return transformEpoch;
}
void BumpTransformEpoch() {
    ++transformEpoch;
}

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() = default;

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (active_ == active) return;
    // Set before any handler runs: while the list is dirty, World::RunUpdates rechecks each
    // component, so one switched off here gets no Update later in the same frame.
    if (world_) world_->MarkUpdateListDirty();
    // Under an inactive parent both answers are false, so only the flag changes and no handler
    // runs until the parent comes on.
    bool was = ActiveInHierarchy();
    active_ = active;
    bool now = ActiveInHierarchy();
    if (world_ && was != now) NotifyActivation(now);
}

// Runs the lifecycle of this object's subtree after it became active or
// inactive in the hierarchy. Children switched off on their own stay as they are.
void Object::NotifyActivation(bool nowActive, bool isRoot) {
    if (!isRoot && !active_) return;
    // Components may add components or children while we walk: index, don't iterate.
    for (size_t i = 0; i < components_.size(); ++i) {
        // The vector may reallocate while handlers add components, but the component itself stays
        // put on the heap.
        Component* c = components_[i].get();
        if (nowActive) {
            if (!c->awoken_) {
                // Marked before the call, so a handler that switches the object off and on again
                // cannot run Awake twice. A disabled component still gets Awake.
                c->awoken_ = true;
                c->Awake();
            }
            // Awake may have switched the object off, so activity is asked again. enabledRan_
            // pairs every OnDisable with an earlier OnEnable.
            if (c->enabled_ && !c->enabledRan_ && ActiveInHierarchy()) {
                c->enabledRan_ = true;
                c->OnEnable();
                if (!c->started_) world_->QueueStart(c);
            }
        } else {
            world_->StopRoutinesOf(c);
            if (c->enabledRan_) {
                c->enabledRan_ = false;
                c->OnDisable();
            }
        }
        // The nested SetActive has already notified the whole subtree of the newer state; carrying
        // on would apply the outdated one to the rest.
        if (nowActive != ActiveInHierarchy()) return;  // a handler flipped us back
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyActivation(nowActive, false);
}

void Object::AttachTo(World* world) {
    world_ = world;
    for (auto& c : children_) c->AttachTo(world);
}

void Object::SetParent(Object* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    assert(world_ && "SetParent needs an object in the world");
    // Measured while the old parent still applies; afterwards the same local numbers mean another
    // place.
    Vec3 worldPos = WorldPosition();
    bool was = ActiveInHierarchy();
    std::unique_ptr<Object> self;
    auto& from = parent_ ? parent_->children_ : world_->roots_;
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->get() == this) {
            // Ownership is taken out first, since erasing a filled slot would destroy this very
            // object.
            self = std::move(*it);
            from.erase(it);
            break;
        }
    }
    assert(self && "object missing from its parent's children");
    parent_ = parent;
    world_->MarkUpdateListDirty();
    Touch();
    (parent ? parent->children_ : world_->roots_).push_back(std::move(self));
    if (keepWorldPosition) SetWorldPosition(worldPos);
    bool now = ActiveInHierarchy();
    if (was != now) NotifyActivation(now);
}

Object* Object::AddChild(std::unique_ptr<Object> child) {
    // Adopt attaches the subtree and starts its lifecycle. Outside a world the child is just
    // linked, and gets its world when an ancestor is adopted.
    if (world_) return world_->Adopt(std::move(child), this);
    child->parent_ = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

Object* Object::FindChild(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Empty parts and "." stay on the current object, so "A//B" equals "A/B" and an empty path returns
// this object. Among children of the same name the first wins, with no backtracking.
Object* Object::FindPath(const std::string& path) {
    Object* o = this;
    size_t start = 0;
    while (o && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty() && part != ".") o = o->FindChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return o;
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Component* Object::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    // Stored before Awake runs, so the handler can already find the component through its object.
    components_.push_back(std::move(component));
    if (world_) world_->MarkUpdateListDirty();
    if (world_ && ActiveInHierarchy()) {
        c->awoken_ = true;
        c->Awake();
        if (c->enabled_ && !c->enabledRan_) {
            c->enabledRan_ = true;
            c->OnEnable();
            world_->QueueStart(c);
        }
    }
    return c;
}

Vec2 Object::RectSize() const {
    // Both shares must be above zero, or the fixed size counts. A fill of (0.5, 1) in a 400 by 200
    // parent gives 200 by 200.
    if (rect_.fill.x > 0 && rect_.fill.y > 0 && parent_ && parent_->hasRect_) {
        Vec2 ps = parent_->RectSize();
        return {ps.x * rect_.fill.x, ps.y * rect_.fill.y};
    }
    return rect_.size;
}

// A widget's position follows its anchor in the parent's rectangle.
Vec3 Object::LocalPosition() const {
    // A centred anchor needs no parent size: the common case of tiles and panels, on hot paths.
    bool centred = rect_.anchor.x == 0.5f && rect_.anchor.y == 0.5f;
    if (hasRect_ && !centred && parent_ && parent_->hasRect_) {
        Vec2 ps = parent_->RectSize();
        // With a 400 by 200 parent, anchor (1, 0) and offset (-20, 10), the result is (200 - 20,
        // -100 + 10) = (180, -90).
        return {(rect_.anchor.x - 0.5f) * ps.x + rect_.anchoredPosition.x,
                (rect_.anchor.y - 0.5f) * ps.y + rect_.anchoredPosition.y, localPosition_.z};
    }
    if (hasRect_) return {rect_.anchoredPosition.x, rect_.anchoredPosition.y, localPosition_.z};
    return localPosition_;
}

void Object::SetLocalPosition(Vec3 p) {
    Touch();
    if (hasRect_) {
        // Undoes LocalPosition: the anchor's offset is taken off again, so (180, -90) in that
        // example is stored as (-20, 10).
        Vec2 base{0, 0};
        if (parent_ && parent_->hasRect_ && (rect_.anchor.x != 0.5f || rect_.anchor.y != 0.5f)) {
            Vec2 ps = parent_->RectSize();
            base = {(rect_.anchor.x - 0.5f) * ps.x, (rect_.anchor.y - 0.5f) * ps.y};
        }
        rect_.anchoredPosition = {p.x - base.x, p.y - base.y};
        localPosition_.z = p.z;
    } else {
        localPosition_ = p;
    }
}

Vec2 Object::WorldScale() const {
    Vec2 s{localScale_.x, localScale_.y};
    for (const Object* o = parent_; o; o = o->parent_) {
        s.x *= o->localScale_.x;
        s.y *= o->localScale_.y;
    }
    return s;
}

Vec3 Object::WorldPosition() const {
    Vec3 p = LocalPosition();
    for (const Object* o = parent_; o; o = o->parent_) {
        Vec3 s = o->localScale_;
        Vec3 op = o->LocalPosition();
        // Each step takes the point one level up: x 3 under a parent at 10 with scale 2 becomes 10
        // + 3 * 2 = 16. Rotation plays no part.
        p = {op.x + p.x * s.x, op.y + p.y * s.y, op.z + p.z * s.z};
    }
    return p;
}

Vec2 Object::PointToWorld(Vec2 p) const {
    for (const Object* o = this; o; o = o->parent_) {
        Vec3 s = o->localScale_;
        Vec3 op = o->LocalPosition();
        p = {op.x + p.x * s.x, op.y + p.y * s.y};
    }
    return p;
}

Vec2 Object::PointFromWorld(Vec2 p) const {
    // Recursion undoes the outermost ancestor first, the reverse of PointToWorld. A zero scale
    // divides by 1 instead, avoiding infinities.
    if (parent_) p = parent_->PointFromWorld(p);
    auto safe = [](float v) { return v == 0 ? 1.0f : v; };
    Vec3 op = LocalPosition();
    return {(p.x - op.x) / safe(localScale_.x), (p.y - op.y) / safe(localScale_.y)};
}

void Object::SetWorldPosition(Vec3 p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    Vec3 pp = parent_->WorldPosition();
    Vec2 ps = parent_->WorldScale();
    auto safe = [](float v) { return v == 0 ? 1.0f : v; };
    SetLocalPosition({(p.x - pp.x) / safe(ps.x), (p.y - pp.y) / safe(ps.y), p.z - pp.z});
}

void Object::DestroyComponents() {
    // Children go before their parent's components. Memory is not freed here; the world does that
    // afterwards, so OnDestroy can still reach its object and ancestors.
    for (auto& child : children_) child->DestroyComponents();
    for (auto& c : components_) {
        if (world_) world_->StopRoutinesOf(c.get());
        c->OnDestroy();
        c->life_.reset();
    }
    life_.reset();
}

}  // namespace engine

#pragma once
// Scene objects: a name, an active flag, a place in the hierarchy, a
// transform (with an optional layout rectangle for widgets) and components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Component;
class World;

// Placement of a widget inside its parent's rectangle, in layout units.
// The pivot is the centre; the anchor is a point of the parent (0..1 each way).
struct RectLayout {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 size{100, 100};
    // When set, the size is this share of the parent's size instead (a widget that fills its
    // parent).
    Vec2 fill{0, 0};
};

// Bumped by every change of any transform; caches of world positions compare against it.
unsigned long TransformEpoch();
void BumpTransformEpoch();

class Object {
public:
    explicit Object(std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Own flag, and the flag of the object together with all its ancestors.
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    // Switches the object on or off, running the lifecycle of every component below.
    void SetActive(bool active);

    Object* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    // Moves this object under a new parent (null: top level), keeping its world position
    // when keepWorldPosition is set.
    void SetParent(Object* parent, bool keepWorldPosition = true);
    // Adds a child at the end; its lifecycle starts when the object is in the world and active.
    Object* AddChild(std::unique_ptr<Object> child);
    Object* FindChild(const std::string& name) const;
    // A path of child names separated by '/', relative to this object.
    Object* FindPath(const std::string& path);
    // The object's path from its top-level ancestor, e.g. "Canvas/HUD/Score".
    std::string Path() const;

    // Components in the order they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // This object's components and those of every descendant, parent first, children in order.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        GetComponentsInChildren(all, includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // Adds a component; its lifecycle starts at once when the object is active in the hierarchy.
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // Transform. Positions are in the parent's space; world space is y up, in world units.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Touch();
    }
    float RotationZ() const { return rotationZ_; }  // degrees, counter-clockwise
    void SetRotationZ(float degrees) {
        rotationZ_ = degrees;
        Touch();
    }
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 p);
    // Product of the scales of this object and its ancestors.
    Vec2 WorldScale() const;
    // A point in this object's own space (where its children stand) in world units, and back.
    // A child's world position is exactly its local position taken to the world this way.
    Vec2 PointToWorld(Vec2 local) const;
    Vec2 PointFromWorld(Vec2 world) const;

    // Layout rectangle (widgets only).
    bool HasRect() const { return hasRect_; }
    const RectLayout& Rect() const { return rect_; }
    // The rectangle to change in place; counts as a change of the transform.
    RectLayout& EditRect() {
        Touch();
        return rect_;
    }
    void SetRect(const RectLayout& r) {
        rect_ = r;
        hasRect_ = true;
        Touch();
    }
    // The rectangle's size in layout units, following the parent for filling widgets.
    Vec2 RectSize() const;
    void SetAnchoredPosition(Vec2 p) {
        rect_.anchoredPosition = p;
        Touch();
    }

    // Multipliers that animations apply on top of the layout, for drawing only.
    Vec2 visualScale{1, 1};
    float visualAlpha = 1;
    float visualRotation = 0;  // degrees, counter-clockwise

    // Kept when another scene is loaded.
    bool survivesLoad = false;
    bool IsMarkedForDestroy() const { return destroyMarked_; }

    World* GetWorld() const { return world_; }
    LifeToken Life() const { return life_; }
    // Counts the changes of this object's own transform (not its ancestors').
    unsigned long TransformVersion() const { return transformVersion_; }

private:
    friend class World;
    friend class Component;
    void AttachTo(World* world);
    void Touch() {
        ++transformVersion_;
        BumpTransformEpoch();
    }
    void NotifyActivation(bool nowActive, bool isRoot = true);
    void DestroyComponents();

    std::string name_;
    bool active_ = true;
    Object* parent_ = nullptr;
    World* world_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    float rotationZ_ = 0;
    bool hasRect_ = false;
    RectLayout rect_{};
    bool destroyMarked_ = false;
    unsigned long transformVersion_ = 0;
    LifeToken life_ = std::make_shared<const bool>(true);
};

template <class T>
void Object::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !active_) return;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
}

}  // namespace engine

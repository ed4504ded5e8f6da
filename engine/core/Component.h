#pragma once
// The component base: behaviour attached to an object, with the lifecycle the
// frame loop runs (created, enabled, started, per frame, disabled, destroyed).
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Drawable;

class TypeInfo;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object* GetObject() const { return object_; }
    World* GetWorld() const { return object_ ? object_->GetWorld() : nullptr; }
    // The component's own switch; per-frame work runs only when it is on and the object active.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

    // Runs the routine to its first wait now; the frame loop resumes it after each wait.
    void StartRoutine(Routine routine);
    // Calls the named method of this component's type after a delay in seconds.
    void Invoke(const std::string& method, double delaySeconds);

    // The type's table of fields and methods, if it has one.
    virtual const TypeInfo* Type() const { return nullptr; }
    // The component's drawing side, if it has one: asked of every component
    // every frame, so a plain call, not a cast.
    virtual const Drawable* AsDrawable() const { return nullptr; }
    // Checked once its scene or template is read; a non-empty answer rejects the file.
    virtual std::string Validate() const { return {}; }

    LifeToken Life() const { return life_; }

protected:
    // Widgets and other components without per-frame work call this in their constructor.
    void SkipFrameWork() { wantsUpdate_ = false; }
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledRan_ = false;  // OnEnable ran and OnDisable has not
    bool wantsUpdate_ = true;
    LifeToken life_ = std::make_shared<const bool>(true);
};

}  // namespace engine

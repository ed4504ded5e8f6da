/*
 * Turns a component's own switch into lifecycle callbacks, and hands routines and delayed calls to
 * the world. Flipping the switch while the object is inactive or outside a world runs no callback
 * here.
 */
#include "engine/core/Component.h"

#include <cassert>

#include "engine/core/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_ && object_->GetWorld()) object_->GetWorld()->MarkUpdateListDirty();
    if (!object_ || !object_->GetWorld() || !object_->ActiveInHierarchy()) return;
    if (enabled) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        if (!enabledRan_) {
            // Set before the call, so a SetEnabled(false) made inside OnEnable finds it true and
            // still runs OnDisable.
            enabledRan_ = true;
            OnEnable();
            if (!started_) object_->GetWorld()->QueueStart(this);
        }
    } else if (enabledRan_) {
        enabledRan_ = false;
        OnDisable();
    }
}

void Component::StartRoutine(Routine routine) {
    assert(GetWorld() && "StartRoutine needs a component in the world");
    GetWorld()->StartRoutine(this, std::move(routine));
}

void Component::Invoke(const std::string& method, double delaySeconds) {
    assert(GetWorld() && "Invoke needs a component in the world");
    GetWorld()->Invoke(this, method, delaySeconds);
}

}  // namespace engine

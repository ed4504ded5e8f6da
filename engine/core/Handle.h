#pragma once
// A reference to a component or object that knows when its target is gone.
// Lists that outlive their entries (listeners, the selected tile) hold these.
#include <memory>

namespace engine {

// Shared by a target and every handle to it; the target resets it when destroyed.
using LifeToken = std::shared_ptr<const bool>;

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target) life_ = target->Life();
    }
    // The target, or null once it was destroyed.
    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const bool> life_;
};

}  // namespace engine

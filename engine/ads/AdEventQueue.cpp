/*
 * Guards a list of callbacks with one mutex and empties it by swapping, so no handler runs while
 * the lock is held.
 */
#include "engine/ads/AdEventQueue.h"

#include <utility>

namespace engine {

void AdEventQueue::Post(std::function<void()> event) {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(std::move(event));
}

void AdEventQueue::DeliverAll() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Leaves events_ empty at once, so no event can run twice.
        due.swap(events_);
    }
    // Outside the lock: a handler may post again.
    for (auto& event : due) event();
}

bool AdEventQueue::Empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_.empty();
}

}  // namespace engine

#pragma once
// Hands advert events over to the frame loop: a network may post from any
// thread; the frame loop delivers them in the order they were posted.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class AdEventQueue {
public:
    void Post(std::function<void()> event);
    // Runs what was posted before the call; events posted meanwhile wait for the next one.
    void DeliverAll();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> events_;
};

}  // namespace engine

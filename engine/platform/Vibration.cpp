/*
 * Records each buzz length, then passes it to the buzzer if one is set.
 */
#include "engine/platform/Vibration.h"

#include <utility>

namespace engine {
namespace {
Buzzer buzzer;
std::vector<int> recorded;
}  // namespace

void UseBuzzer(Buzzer b) {
    buzzer = std::move(b);
    // Closing a window sets a null buzzer, so that empties the record too.
    recorded.clear();
}

void Vibrate(int milliseconds) {
    recorded.push_back(milliseconds);
    if (buzzer) buzzer(milliseconds);
}

const std::vector<int>& Vibrations() {
    return recorded;
}

void ForgetVibrations() {
    recorded.clear();
}

}  // namespace engine

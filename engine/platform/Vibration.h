#pragma once
// A short buzz in the player's hand: the page's navigator.vibrate, a gamepad's rumble where
// SDL has one. The window and the page each hand in their buzzer; without one (headless) the
// buzzes are only recorded, for tests and the driver.
#include <functional>
#include <vector>

namespace engine {

using Buzzer = std::function<void(int milliseconds)>;

// The platform's buzzer; null goes back to recording only.
void UseBuzzer(Buzzer buzzer);
// Buzzes for the given time; every buzz is recorded as well.
void Vibrate(int milliseconds);
// The buzzes since the buzzer was last set or the record forgotten, by length.
const std::vector<int>& Vibrations();
void ForgetVibrations();

}  // namespace engine

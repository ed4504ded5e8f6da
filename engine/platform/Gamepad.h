#pragma once
// A gamepad plays as the keyboard does: its buttons and its left stick become
// key names (see KeyAction.h), so one input path serves both.

namespace engine {

// The key a game controller button stands for (SDL's button number): the d-pad
// the arrows, A "Return", B "Escape", Start "P"; null for the rest.
const char* KeyOfGamepadButton(int button);

// The left stick as arrow keys: one key when it leaves the middle, the next only
// after it came back, so holding it over does not race the cursor away.
class StickKeys {
public:
    // `axis` 0 is across, 1 up and down; `value` from -32768 to 32767, down positive.
    // Returns the arrow to send, or null.
    const char* Move(int axis, int value);

private:
    int held_[2] = {0, 0};  // -1, 0 or 1 per axis
};

}  // namespace engine

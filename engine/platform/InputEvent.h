#pragma once
// What the player did, in window pixels: the platform's events reduced to
// the few the game listens to.
#include <string>

namespace engine {

struct InputEvent {
    // Leave: the player turned away (the window minimised or out of focus, the page hidden).
    enum Kind { Tap, Key, Resize, Quit, Leave };
    Kind kind = Tap;
    int x = 0, y = 0;  // Tap: where, in pixels from the top left. Resize: the new size.
    std::string key;   // Key: its name, e.g. "Escape", "Space", "P"
};

}  // namespace engine

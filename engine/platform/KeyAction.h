#pragma once
// Keys, gamepad buttons and the driver's key command all become key names
// (SDL's, e.g. "Up", "Return", "Escape"); these are the actions they stand for.
#include <string>

namespace engine {

enum class KeyAction { None, Up, Down, Left, Right, Next, Press, Back, Pause };

// The action a key stands for; None for keys that only a screen knows (H, S…).
KeyAction ActionOfKey(const std::string& key);
// True for the names the game can hear: every action key, a letter or a digit.
bool IsKnownKey(const std::string& key);

}  // namespace engine

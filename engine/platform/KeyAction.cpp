#include "engine/platform/KeyAction.h"

#include <cctype>

namespace engine {

KeyAction ActionOfKey(const std::string& key) {
    if (key == "Up") return KeyAction::Up;
    if (key == "Down") return KeyAction::Down;
    if (key == "Left") return KeyAction::Left;
    if (key == "Right") return KeyAction::Right;
    if (key == "Tab") return KeyAction::Next;
    if (key == "Return" || key == "Keypad Enter" || key == "Space") return KeyAction::Press;
    // A phone's back key arrives as "AC Back"; Backspace is the back key of TV remotes.
    if (key == "Escape" || key == "AC Back" || key == "Backspace") return KeyAction::Back;
    if (key == "P") return KeyAction::Pause;
    return KeyAction::None;
}

bool IsKnownKey(const std::string& key) {
    if (ActionOfKey(key) != KeyAction::None) return true;
    return key.size() == 1 && (std::isupper(static_cast<unsigned char>(key[0])) ||
                               std::isdigit(static_cast<unsigned char>(key[0])));
}

}  // namespace engine

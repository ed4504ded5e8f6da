/*
 * Turns controller buttons and left stick motion into key names. Buttons map without any state;
 * the stick remembers per axis which direction it last sent.
 */
#include "engine/platform/Gamepad.h"

#include <SDL.h>

namespace engine {

const char* KeyOfGamepadButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "Up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "Down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "Left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "Right";
        case SDL_CONTROLLER_BUTTON_A:
            return "Return";
        case SDL_CONTROLLER_BUTTON_B:
            return "Escape";
        case SDL_CONTROLLER_BUTTON_START:
            return "P";
        default:
            return nullptr;
    }
}

const char* StickKeys::Move(int axis, int value) {
    // Two thresholds, so a stick resting near one of them does not chatter.
    constexpr int kPush = 20000, kRelease = 8000;
    if (axis < 0 || axis > 1) return nullptr;
    int& held = held_[axis];
    if (held != 0) {
        // The product is large only while the stick stays on the held side: held -1 and value
        // -9000 give 9000, still held. A jump to 20000 gives -20000, which releases and sends the
        // opposite arrow in the same call.
        if (value * held >= kRelease) return nullptr;
        held = 0;
    }
    if (value > -kPush && value < kPush) return nullptr;
    held = value > 0 ? 1 : -1;
    if (axis == 0) return held > 0 ? "Right" : "Left";
    return held > 0 ? "Down" : "Up";
}

}  // namespace engine

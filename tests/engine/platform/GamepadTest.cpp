#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Gamepad.h"
#include "engine/platform/KeyAction.h"

namespace engine {
namespace {

TEST(Gamepad, ButtonsAreTheKeysOfTheirActions) {
    struct Case {
        int button;
        KeyAction action;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyAction::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyAction::Down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyAction::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyAction::Right},
        {SDL_CONTROLLER_BUTTON_A, KeyAction::Press},
        {SDL_CONTROLLER_BUTTON_B, KeyAction::Back},
        {SDL_CONTROLLER_BUTTON_START, KeyAction::Pause},
    };
    for (const Case& c : cases) {
        const char* key = KeyOfGamepadButton(c.button);
        ASSERT_NE(key, nullptr) << c.button;
        EXPECT_EQ(ActionOfKey(key), c.action) << key;
    }
    EXPECT_EQ(KeyOfGamepadButton(SDL_CONTROLLER_BUTTON_X), nullptr);
}

// The stick sends one arrow per push: nothing while held, nothing near the middle, and the
// next arrow only after it came back (or swung straight over to the other side).
TEST(Gamepad, StickSendsOneArrowPerPush) {
    struct Move {
        int axis, value;
        const char* key;  // null: none
    } moves[] = {
        {0, 5000, nullptr},  {0, 25000, "Right"}, {0, 32000, nullptr}, {0, 15000, nullptr},
        {0, 25000, nullptr}, {0, 2000, nullptr},  {0, 25000, "Right"}, {0, -30000, "Left"},
        {1, -30000, "Up"},   {1, 0, nullptr},     {1, 30000, "Down"},  {2, 30000, nullptr},
    };
    StickKeys stick;
    for (const Move& m : moves) {
        const char* key = stick.Move(m.axis, m.value);
        EXPECT_EQ(std::string(key ? key : "-"), std::string(m.key ? m.key : "-"))
            << "axis " << m.axis << " at " << m.value;
    }
}

}  // namespace
}  // namespace engine

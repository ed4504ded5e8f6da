/*
 * Drives a Window with hand-made SDL events and checks the InputEvents that PollEvents makes of
 * them. The fixture opens a window for each test; the test then pushes events onto SDL's queue and
 * polls once to collect the result. That queue belongs to the whole process, not to the window, so
 * leftovers would be counted by the next poll.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Window.h"

namespace engine {
namespace {

// Runs on SDL's dummy video driver: a real window object, no display.
class WindowTest : public ::testing::Test {
protected:
    // SDL reads this variable when its video part starts, so it must be set before the first
    // Window::Open; the 1 replaces a value already in the environment.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    void SetUp() override {
        std::string error;
        window_ = Window::Open("onet test", 320, 480, error);
        ASSERT_TRUE(window_) << error;
        // Opening a window can queue window events of its own. They are taken out here, because
        // the tests count events exactly.
        std::vector<InputEvent> startup;
        window_->PollEvents(startup);
    }

    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error. A failed ASSERT leaves Push, not the test that called it.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event MouseUp(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x, e.button.y = y;
        return e;
    }
    static SDL_Event KeyDown(SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }

    std::unique_ptr<Window> window_;
};

TEST_F(WindowTest, OpensAtTheAskedSize) {
    EXPECT_NE(window_->Renderer(), nullptr);
    EXPECT_EQ(window_->Width(), 320);
    EXPECT_EQ(window_->Height(), 480);
}

TEST_F(WindowTest, MouseAndFingerReleasesAreTaps) {
    Push(MouseUp(10, 20));
    Push(MouseUp(30, 40, SDL_TOUCH_MOUSEID));  // the mouse copy of a finger
    SDL_Event finger{};
    finger.type = SDL_FINGERUP;
    // SDL gives finger positions as fractions of the window: 0.5 of 320 is x 160 and 0.25 of 480
    // is y 120.
    finger.tfinger.x = 0.5f, finger.tfinger.y = 0.25f;
    Push(finger);

    std::vector<InputEvent> events;
    EXPECT_TRUE(window_->PollEvents(events));
    // Three releases make two taps: SDL's mouse copy of a finger is dropped, or one touch would
    // tap twice.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputEvent::Tap);
    EXPECT_EQ(events[0].x, 10);
    EXPECT_EQ(events[0].y, 20);
    EXPECT_EQ(events[1].kind, InputEvent::Tap);
    EXPECT_EQ(events[1].x, 160);
    EXPECT_EQ(events[1].y, 120);
}

// A held key presses once; a held arrow walks the focus on.
TEST_F(WindowTest, KeysArriveByNameOncePerPressArrowsAgainWhileHeld) {
    Push(KeyDown(SDLK_ESCAPE));
    Push(KeyDown(SDLK_SPACE));
    Push(KeyDown(SDLK_p));
    Push(KeyDown(SDLK_p, true));
    Push(KeyDown(SDLK_DOWN));
    Push(KeyDown(SDLK_DOWN, true));
    std::vector<InputEvent> events;
    window_->PollEvents(events);
    // Six key events go in and five come out: the repeat of P is dropped, the repeat of Down is
    // kept.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].key, "Escape");
    EXPECT_EQ(events[1].key, "Space");
    EXPECT_EQ(events[2].key, "P");
    EXPECT_EQ(events[3].key, "Down");
    EXPECT_EQ(events[4].key, "Down");
    for (const InputEvent& e : events) EXPECT_EQ(e.kind, InputEvent::Key);
}

// A gamepad's buttons and stick arrive as the keys they stand for.
TEST_F(WindowTest, GamepadButtonsAndStickArriveAsKeys) {
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    Push(button);
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's vertical axis grows downwards and ends at 32767, so this is a firm push down.
    stick.caxis.value = 30000;
    Push(stick);
    std::vector<InputEvent> events;
    window_->PollEvents(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].key, "Escape");
    EXPECT_EQ(events[1].key, "Down");
}

TEST_F(WindowTest, ResizingReportsTheNewSize) {
    // The size is changed behind the Window's back, so it can learn of it from SDL's event alone.
    SDL_Window* sdl = SDL_RenderGetWindow(window_->Renderer());
    SDL_SetWindowSize(sdl, 400, 300);
    std::vector<InputEvent> events;
    window_->PollEvents(events);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, InputEvent::Resize);
    EXPECT_EQ(events.back().x, 400);
    EXPECT_EQ(events.back().y, 300);
    EXPECT_EQ(window_->Width(), 400);
}

// Minimised, out of focus or hidden, the window says the player left; coming back does not.
TEST_F(WindowTest, LeavingTheWindowIsOneEvent) {
    const struct {
        SDL_WindowEventID event;
        bool leaves;
    } cases[] = {
        {SDL_WINDOWEVENT_MINIMIZED, true},     {SDL_WINDOWEVENT_FOCUS_LOST, true},
        {SDL_WINDOWEVENT_HIDDEN, true},        {SDL_WINDOWEVENT_RESTORED, false},
        {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_EXPOSED, false},
    };
    for (const auto& c : cases) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = c.event;
        Push(e);
        std::vector<InputEvent> events;
        window_->PollEvents(events);
        const bool left = events.size() == 1 && events[0].kind == InputEvent::Leave;
        EXPECT_EQ(left, c.leaves) << "window event " << int(c.event);
        // A wrong event would also make left false, so a case that does not leave must yield no
        // event at all.
        if (!c.leaves) {
            EXPECT_TRUE(events.empty()) << "window event " << int(c.event);
        }
    }
    Window::PostLeave();
    std::vector<InputEvent> events;
    window_->PollEvents(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, InputEvent::Leave);
}

TEST_F(WindowTest, QuitEndsPolling) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    std::vector<InputEvent> events;
    // False tells the caller to stop, yet the Quit event is still delivered.
    EXPECT_FALSE(window_->PollEvents(events));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, InputEvent::Quit);
}

}  // namespace
}  // namespace engine

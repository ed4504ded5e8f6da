/*
 * Owns the SDL window, its renderer and the open gamepads, and turns SDL's event queue into
 * InputEvents. Open starts the subsystems and undoes them on failure; the destructor releases
 * everything in reverse order. PollEvents also keeps state up to date: it opens and closes pads,
 * feeds the stick and marks the picture as lost, which TakeLostPicture reads and clears. Pad input
 * leaves as key names, the same way as the keyboard's.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <cmath>
#include <utility>

#include "engine/platform/KeyAction.h"
#include "engine/platform/SoftwareGl.h"
#include "engine/platform/Vibration.h"

namespace engine {
namespace {

// A page counts as left when the browser hides it, not when focus moves to
// the browser's own bar; a desktop window when it is minimised or loses focus.
bool IsLeaving(Uint8 windowEvent) {
#ifdef __EMSCRIPTEN__
    return windowEvent == SDL_WINDOWEVENT_HIDDEN;
#else
    return windowEvent == SDL_WINDOWEVENT_HIDDEN || windowEvent == SDL_WINDOWEVENT_MINIMIZED ||
           windowEvent == SDL_WINDOWEVENT_FOCUS_LOST;
#endif
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int w, int h, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // The message is copied before the cleanup, whose own SDL calls could replace it.
        error = std::string("window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Vertical sync is switched per scene (SetVSync); the frame loop paces itself besides.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer && DrawsOnSoftwareGl(renderer)) {
        // Straight into the window's own pixels, not through GL once more.
        SDL_DestroyRenderer(renderer);
        // Null leads into the software attempt below, the same path as when no accelerated
        // renderer could be made.
        renderer = nullptr;
        // Must be set before the software renderer takes the window's surface, or SDL may back
        // that surface with an accelerated one.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        // SDL counts subsystem starts, so each way out after a successful start needs its matching
        // quit.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // A gamepad is welcome, not needed: without the subsystem the keys still play.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) SDL_Log("no gamepads: %s", SDL_GetError());
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Window>(new Window(window, renderer));
}

// The buzzer holds `this`, so it must not outlive the window; the destructor takes it back.
Window::Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
    UseBuzzer([this](int milliseconds) { Rumble(milliseconds); });
}

// Both motors at half strength: a nudge, not a jolt. A pad without motors says no, and
// that is all right.
void Window::Rumble(int milliseconds) {
    for (SDL_GameController* pad : gamepads_)
        SDL_GameControllerRumble(pad, 0x7FFF, 0x7FFF, static_cast<Uint32>(milliseconds));
}

Window::~Window() {
    // Goes first, so that no buzz reaches a pad closed below.
    UseBuzzer(nullptr);
    for (SDL_GameController* pad : gamepads_) SDL_GameControllerClose(pad);
    // Open carries on when this subsystem fails to start, so it may not be there to quit.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Window::Present() {
    SDL_RenderPresent(renderer_);
}

// PollEvents later turns this event into a Leave, since IsLeaving accepts HIDDEN on every
// platform. No window id is needed because PollEvents does not look at it.
void Window::PostLeave() {
    SDL_Event hidden{};
    hidden.type = SDL_WINDOWEVENT;
    hidden.window.event = SDL_WINDOWEVENT_HIDDEN;
    SDL_PushEvent(&hidden);
}

// Starts out true, so the first call asks for a drawing even before any event.
bool Window::TakeLostPicture() {
    return std::exchange(lostPicture_, false);
}

// Switching off gives false even when it succeeds: the result says whether presents will wait, not
// whether the call worked.
bool Window::SetVSync(bool on) {
    return SDL_RenderSetVSync(renderer_, on ? 1 : 0) == 0 && on;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    // Asks about the display the window is on now, so the answer can change once it is moved.
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

// `x`, `y` are in window units; taps are reported in drawable pixels.
void Window::AddTap(std::vector<InputEvent>& events, float x, float y) const {
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    // With a window 800 units wide and 1600 pixels drawable, sx is 2 and a tap at x 100 is
    // reported at 200. A zero window size falls back to a scale of 1.
    float sx = windowW > 0 ? float(Width()) / windowW : 1;
    float sy = windowH > 0 ? float(Height()) / windowH : 1;
    InputEvent tap;
    tap.kind = InputEvent::Tap;
    tap.x = int(std::lround(x * sx));
    tap.y = int(std::lround(y * sy));
    events.push_back(tap);
}

bool Window::PollEvents(std::vector<InputEvent>& events) {
    bool running = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                events.push_back({InputEvent::Quit, 0, 0, ""});
                // The loop goes on to empty the queue, so events after the quit are still
                // appended.
                running = false;
                break;
            case SDL_MOUSEBUTTONUP:
                // A finger also sends a mouse copy of itself; the finger counts.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    AddTap(events, float(e.button.x), float(e.button.y));
                break;
            case SDL_FINGERUP: {
                int windowW = 0, windowH = 0;
                SDL_GetWindowSize(window_, &windowW, &windowH);
                // SDL gives finger positions as fractions from 0 to 1; AddTap expects window
                // units.
                AddTap(events, e.tfinger.x * windowW, e.tfinger.y * windowH);
                break;
            }
            case SDL_KEYDOWN: {
                // Holding an arrow walks the focus on; holding Enter presses once.
                std::string key = SDL_GetKeyName(e.key.keysym.sym);
                KeyAction action = ActionOfKey(key);
                bool walks = action == KeyAction::Up || action == KeyAction::Down ||
                             action == KeyAction::Left || action == KeyAction::Right ||
                             action == KeyAction::Next;
                if (!e.key.repeat || walks) events.push_back({InputEvent::Key, 0, 0, key});
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // Here `which` is a device index, but in the removal event it is an instance id,
                // which is why removal compares ids instead of indexes.
                if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                    gamepads_.push_back(pad);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                for (auto it = gamepads_.begin(); it != gamepads_.end(); ++it) {
                    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) ==
                        e.cdevice.which) {
                        SDL_GameControllerClose(*it);
                        gamepads_.erase(it);
                        // Erasing invalidates the iterator, so the loop must end here before it is
                        // advanced.
                        break;
                    }
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                if (const char* key = KeyOfGamepadButton(e.cbutton.button))
                    events.push_back({InputEvent::Key, 0, 0, key});
                break;
            case SDL_CONTROLLERAXISMOTION: {
                // Other axes, such as the right stick and the triggers, become -1, for which Move
                // returns null.
                int axis = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX   ? 0
                           : e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY ? 1
                                                                       : -1;
                if (const char* key = stick_.Move(axis, e.caxis.value))
                    events.push_back({InputEvent::Key, 0, 0, key});
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    events.push_back({InputEvent::Resize, Width(), Height(), ""});
                if (IsLeaving(e.window.event)) events.push_back({InputEvent::Leave, 0, 0, ""});
                // Set for every kind of window event, not only those handled above, so a mere
                // focus change also leads to a redraw.
                lostPicture_ = true;
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                lostPicture_ = true;
                break;
            default:
                break;
        }
    }
    return running;
}

}  // namespace engine

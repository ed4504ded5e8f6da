#pragma once
// The game's window: a resizable SDL window with a renderer drawing into it,
// and its events (mouse, touch, keyboard and gamepads) turned into input events.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Gamepad.h"
#include "engine/platform/InputEvent.h"

struct SDL_Window;
struct SDL_Renderer;
struct _SDL_GameController;

namespace engine {

class Window {
public:
    // Opens a window of w x h; null (with `error` set) if there is no display
    // or no renderer. Prefers an accelerated renderer, falls back to software.
    static std::unique_ptr<Window> Open(const std::string& title, int w, int h, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // What draws into the window; hand it to engine::Renderer.
    SDL_Renderer* Renderer() { return renderer_; }
    // The drawable size in pixels (more than the window size on high-density screens).
    int Width() const;
    int Height() const;
    // Shows what was drawn since the last call.
    void Present();
    // Asks the renderer to wait for the display at each present; true when it
    // will (not every renderer can).
    bool SetVSync(bool on);
    // The display's refresh rate in frames per second; 0 when it does not say.
    int RefreshRate() const;
    // Appends the events waiting since the last call; false once the player
    // asked to quit (a Quit event is appended too).
    bool PollEvents(std::vector<InputEvent>& events);
    // Says the player left, as if the window had been hidden: for a page, which
    // learns it from the browser outside the window's own events.
    static void PostLeave();
    // True once after the system lost what the window showed (uncovered,
    // restored, resized, or the renderer's textures reset): draw again.
    bool TakeLostPicture();
    // A buzz on every gamepad plugged in that can rumble; the window's buzzer (Vibration.h).
    void Rumble(int milliseconds);

private:
    Window(SDL_Window* window, SDL_Renderer* renderer);
    void AddTap(std::vector<InputEvent>& events, float x, float y) const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool lostPicture_ = true;
    std::vector<_SDL_GameController*> gamepads_;  // open while plugged in
    StickKeys stick_;
};

}  // namespace engine

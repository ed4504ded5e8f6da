#include "app/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/GameSession.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Drawable.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/ui/HitTest.h"
#include "game/control/GameManager.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "app/web/PageHooks.h"
#endif

namespace onet {
namespace {

// The pause key does what the pause button does; Escape too, as phones have a back key.
void HandleKey(const std::string& key) {
    if ((key == "Escape" || key == "P" || key == "Space") && GameManager::Instance &&
        GameManager::Instance->State != GameState::Menu)
        GameManager::Instance->Pause();
}

// What the loop keeps from one frame to the next.
struct WindowFrame {
    GameSession& session;
    std::unique_ptr<engine::Window> window;
    engine::Renderer renderer;
    engine::DrawList list;
    std::vector<engine::InputEvent> events;
    Uint64 last = SDL_GetPerformanceCounter();
};

// Reads input, steps the game by the time since the last frame and draws it;
// false once the player closed the window.
bool RunFrame(WindowFrame& f) {
    engine::World& world = f.session.World();
    f.events.clear();
    bool running = f.window->PollEvents(f.events);
    world.SetScreenSize(f.window->Width(), f.window->Height());
    for (auto& e : f.events) {
        if (e.kind == engine::InputEvent::Tap)
            engine::TapAtPixel(world, {static_cast<float>(e.x), static_cast<float>(e.y)});
        else if (e.kind == engine::InputEvent::Key)
            HandleKey(e.key);
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - f.last) / SDL_GetPerformanceFrequency();
    f.last = now;
    // A frame after a stall (a dragged window) counts as a short one, so timers don't jump.
    f.session.Step(std::min(dt, 0.1));
    engine::BuildDrawList(world, f.list);
    f.renderer.Draw(f.list, f.window->Width(), f.window->Height());
    f.window->Present();
    return running;
}

}  // namespace

int RunWindow(GameSession& session) {
    std::string error;
    // A phone-shaped window that fits the display: the screen size the game sees is the window's.
    int w = session.Settings().screenWidth, h = session.Settings().screenHeight;
    SDL_DisplayMode display;
    if (SDL_Init(SDL_INIT_VIDEO) == 0 && SDL_GetDesktopDisplayMode(0, &display) == 0) {
        float fit = std::min(0.9f * display.w / w, 0.9f * display.h / h);
        if (fit < 1) w = static_cast<int>(w * fit), h = static_cast<int>(h * fit);
    }
    auto window = engine::Window::Open("onet", w, h, error);
    if (!window) {
        std::fprintf(stderr, "onet: no window (%s); try --headless\n", error.c_str());
        return 1;
    }
    SDL_Renderer* sdlRenderer = window->Renderer();
    auto frame = std::unique_ptr<WindowFrame>(
        new WindowFrame{session, std::move(window), engine::Renderer(sdlRenderer), {}, {}});
#ifdef __EMSCRIPTEN__
    // The browser calls one frame at a time, at the display's rate. The frame
    // and the session live on for as long as the page does.
    ConnectToPage(session);
    emscripten_set_main_loop_arg([](void* f) { RunFrame(*static_cast<WindowFrame*>(f)); },
                                 frame.release(), 0, true);
    return 0;
#else
    while (RunFrame(*frame)) {
        // Frame pacing: as fast as asked, up to the target rate.
        Uint64 now = frame->last;
        int target = std::max(1, session.World().TargetFrameRate());
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / SDL_GetPerformanceFrequency();
        double budget = 1.0 / target - spent;
        if (budget > 0.001) SDL_Delay(static_cast<Uint32>(budget * 1000));
    }
    return 0;
#endif
}

}  // namespace onet

#include "app/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "app/GameSession.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Drawable.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/ui/HitTest.h"
#include "game/control/GameManager.h"

namespace onet {
namespace {

// The pause key does what the pause button does; Escape too, as phones have a back key.
void HandleKey(const std::string& key) {
    if ((key == "Escape" || key == "P" || key == "Space") && GameManager::Instance &&
        GameManager::Instance->State != GameState::Menu)
        GameManager::Instance->Pause();
}

}  // namespace

int RunWindow(GameSession& session) {
    engine::World& world = session.World();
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
    engine::Renderer renderer(window->Renderer());
    engine::DrawList list;
    std::vector<engine::InputEvent> events;
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    while (running) {
        events.clear();
        running = window->PollEvents(events);
        world.SetScreenSize(window->Width(), window->Height());
        for (auto& e : events) {
            if (e.kind == engine::InputEvent::Tap)
                engine::TapAtPixel(world, {static_cast<float>(e.x), static_cast<float>(e.y)});
            else if (e.kind == engine::InputEvent::Key)
                HandleKey(e.key);
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / SDL_GetPerformanceFrequency();
        last = now;
        // A frame after a stall (a dragged window) counts as a short one, so timers don't jump.
        session.Step(std::min(dt, 0.1));
        engine::BuildDrawList(world, list);
        renderer.Draw(list, window->Width(), window->Height());
        window->Present();
        // Frame pacing: as fast as asked, up to the target rate.
        int target = std::max(1, world.TargetFrameRate());
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / SDL_GetPerformanceFrequency();
        double budget = 1.0 / target - spent;
        if (budget > 0.001) SDL_Delay(static_cast<Uint32>(budget * 1000));
    }
    return 0;
}

}  // namespace onet

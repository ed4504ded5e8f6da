#include "engine/platform/Display.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace engine {
namespace {
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}
}  // namespace

bool HasDisplay() {
    const bool chosen = IsSet("SDL_VIDEODRIVER");
#if defined(__unix__) && !defined(__APPLE__) && !defined(__EMSCRIPTEN__)
    // Without these the desktop drivers have nothing to connect to, and
    // probing them only prints their complaints.
    if (!chosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return false;
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string driver = SDL_GetCurrentVideoDriver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return chosen || (driver != "offscreen" && driver != "dummy");
}

bool DesktopSize(int& width, int& height) {
    SDL_DisplayMode display;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDesktopDisplayMode(0, &display) != 0) return false;
    width = display.w;
    height = display.h;
    return true;
}

}  // namespace engine

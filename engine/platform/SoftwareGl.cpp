/*
 * Tells whether an SDL renderer ends up in a CPU rasteriser by searching GL's renderer name for
 * known ones. A step that fails counts as no.
 */
#include "engine/platform/SoftwareGl.h"

#include <SDL.h>

#include <string>

namespace engine {

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast"})
        if (glRenderer.find(name) != std::string_view::npos) return true;
    return false;
}

bool DrawsOnSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    // Searching backwards from position 0 tests the prefix, so "opengl" and "opengles2" both pass.
    if (std::string_view(info.name).rfind("opengl", 0) != 0) return false;
    // The renderer's context is the current one right after it is made.
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name && IsSoftwareRasteriser(reinterpret_cast<const char*>(name));
}

}  // namespace engine

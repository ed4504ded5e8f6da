/*
 * Ties SDL and SDL_ttf objects to their release calls, so resetting or dropping a handle frees
 * what it owns.
 */
#pragma once
// Owning pointers for the SDL objects the renderer keeps.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace engine {

// The pointer's type picks the overload, and unique_ptr skips the call for null.
struct SdlDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

}  // namespace engine

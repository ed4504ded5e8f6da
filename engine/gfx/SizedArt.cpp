#include "engine/gfx/SizedArt.h"

#include <cstdio>

namespace engine {
namespace {
constexpr std::size_t kBudgetBytes = 48u << 20;
// Sizes asked for once are forgotten past this many, so the set stays small.
constexpr std::size_t kAskedOnceLimit = 4096;
}  // namespace

SizedArtCache::SizedArtCache(SDL_Renderer* renderer)
    : renderer_(renderer), canPaint_(SDL_RenderTargetSupported(renderer)), cache_(kBudgetBytes) {}

SDL_Texture* SizedArtCache::Find(const std::string& key, int w, int h, SDL_Color tint,
                                 const Painter& paint) {
    if (!canPaint_ || w <= 0 || h <= 0) return nullptr;
    char look[48];
    std::snprintf(look, sizeof look, "@%dx%d#%02X%02X%02X%02X", w, h, tint.r, tint.g, tint.b,
                  tint.a);
    std::string sized = key + look;
    if (TexturePtr* texture = cache_.Find(sized)) return texture->get();
    if (askedOnce_.size() >= kAskedOnceLimit) askedOnce_.clear();
    if (askedOnce_.insert(sized).second) return nullptr;
    askedOnce_.erase(sized);
    TexturePtr texture = Paint(w, h, tint, paint);
    if (!texture) return nullptr;
    return cache_.Insert(sized, std::move(texture), std::size_t(w) * h * 4).get();
}

TexturePtr SizedArtCache::Paint(int w, int h, SDL_Color tint, const Painter& paint) {
    // The software renderer's own format, so copies take SDL's fast path.
    TexturePtr texture{
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h)};
    if (!texture) return nullptr;
    // Painting may happen in the middle of drawing into a layer, whose clip
    // SDL forgets on a change of target.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (SDL_SetRenderTarget(renderer_, texture.get()) != 0) return nullptr;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    paint({0, 0, w, h}, tint);
    SDL_SetRenderTarget(renderer_, previous);
    if (previous && clipped) SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace engine

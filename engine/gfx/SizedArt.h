#pragma once
// Pictures painted once at the size they are shown. A nine-sliced frame is
// nine scaled copies per draw, a text line a scaled copy too, and a board
// draws the same frame and the same sizes of pictures a hundred times a
// frame; a picture already at its size, tint included, is a plain copy, the
// fastest draw there is. A size is kept from the second time it is asked
// for, so a picture that grows or fades through an animation never fills
// the cache with sizes shown for one frame.
#include <functional>
#include <string>
#include <unordered_set>

#include "engine/gfx/LruCache.h"
#include "engine/gfx/SdlHandles.h"

namespace engine {

class SizedArtCache {
public:
    // Draws the picture over the whole of `area` with `tint` and no blending
    // (onto a cleared texture; blending would darken soft edges).
    using Painter = std::function<void(const SDL_Rect& area, SDL_Color tint)>;

    explicit SizedArtCache(SDL_Renderer* renderer);

    // The picture that `key` names, painted at w x h with `tint`; null the
    // first time that size and tint are asked for, or where the renderer
    // can't paint into a texture (then the caller draws it itself).
    SDL_Texture* Find(const std::string& key, int w, int h, SDL_Color tint, const Painter& paint);

private:
    TexturePtr Paint(int w, int h, SDL_Color tint, const Painter& paint);

    SDL_Renderer* renderer_;
    bool canPaint_;
    LruCache<TexturePtr> cache_;
    std::unordered_set<std::string> askedOnce_;
};

}  // namespace engine

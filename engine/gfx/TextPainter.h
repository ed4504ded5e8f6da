#pragma once
// Draws text items: each line rendered once in white at a ladder size, kept
// as a texture, then tinted and scaled to the line height.
#include <string>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/FontSet.h"
#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/Viewport.h"

namespace engine {

class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, FontSet& fonts);

    void Draw(const Viewport& viewport, const DrawText& text);

private:
    const ArtLevel* Line(const std::string& line, bool bold, SizedFont font);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    LruCache<ArtLevel> cache_;
};

}  // namespace engine

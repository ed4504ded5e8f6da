#pragma once
// Draws text items: each line rendered once in white at a ladder size, kept
// as a texture, then tinted and scaled to the line height.
#include <string>
#include <vector>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/FontSet.h"
#include "engine/gfx/SizedArt.h"
#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/Viewport.h"

namespace engine {

class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, FontSet& fonts, SizedArtCache& sized);

    void Draw(const Viewport& viewport, const DrawText& text);

private:
    static std::string Key(const std::string& line, bool bold, SizedFont font);
    // The line rendered in white at the font's size, made on first use.
    const ArtLevel* Line(const std::string& key, const std::string& line, SizedFont font);
    float RoomToGrow(const DrawText& text, const std::vector<std::string>& lines, float lineHeight,
                     float boxWidth, float boxHeight);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    SizedArtCache& sized_;
    LruCache<ArtLevel> cache_;
};

}  // namespace engine

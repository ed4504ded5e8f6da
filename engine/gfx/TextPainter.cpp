/*
 * Draws text line by line from cached white textures. Draw splits the text, lets RoomToGrow
 * enlarge the line height if the item allows it, then fetches a font and scales its lines to that
 * height. Line supplies the white texture, and the sized cache is asked for a painting of it at
 * the exact pixel size and colour. When that gives none, the white texture is tinted and scaled
 * straight to the screen. Both caches use the same key for a line.
 */
#include "engine/gfx/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gfx/Mesh.h"
#include "engine/gfx/ReportOnce.h"

namespace engine {
namespace {
// Counters and clocks make a new string most frames; this keeps the last
// few hundred lines.
constexpr std::size_t kBudgetBytes = 16u << 20;

// Gives at least one line, and keeps empty ones: "a\n\nb" becomes "a", "" and "b", so blank lines
// still take up height.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

void Tint(SDL_Texture* texture, SDL_Color colour) {
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
}

float LineLeft(TextAlign align, float boxCentre, float boxWidth, float lineWidth) {
    switch (align) {
        case TextAlign::Left:
            return boxCentre - boxWidth / 2;
        case TextAlign::Right:
            return boxCentre + boxWidth / 2 - lineWidth;
        case TextAlign::Center:
            break;
    }
    return boxCentre - lineWidth / 2;
}
}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, FontSet& fonts, SizedArtCache& sized)
    : renderer_(renderer), fonts_(fonts), sized_(sized), cache_(kBudgetBytes) {}

std::string TextPainter::Key(const std::string& line, bool bold, SizedFont font) {
    // Named, not a temporary: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + temporary.
    const std::string size = std::to_string(font.pointSize);
    // Bold "Hi" at size 24 gives "b24|Hi". The bar keeps digits at the start of a line apart from
    // the size.
    return (bold ? "b" : "r") + size + "|" + line;
}

const ArtLevel* TextPainter::Line(const std::string& key, const std::string& line, SizedFont font) {
    if (ArtLevel* art = cache_.Find(key)) return art;
    SurfacePtr surface{TTF_RenderUTF8_Blended(font.font, line.c_str(), {255, 255, 255, 255})};
    if (!surface) {
        LogErrorOnce("text \"" + line + "\": " + TTF_GetError());
        // Failures are not cached, so the next draw of this line tries again.
        return nullptr;
    }
    TexturePtr texture{SDL_CreateTextureFromSurface(renderer_, surface.get())};
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    std::size_t bytes = std::size_t(surface->w) * surface->h * 4 + key.size();
    return &cache_.Insert(key, ArtLevel{std::move(texture), surface->w, surface->h}, bytes);
}

// How far the line height may grow, up to `growth`, with every line still inside the box.
float TextPainter::RoomToGrow(const DrawText& text, const std::vector<std::string>& lines,
                              float lineHeight, float boxWidth, float boxHeight) {
    SizedFont font = fonts_.Text(text.bold, lineHeight);
    if (!font.font) return 1;
    // Fonts come in fixed sizes, so measured widths are scaled to the height really wanted.
    const float scale = lineHeight / TTF_FontHeight(font.font);
    float widest = 0;
    for (const std::string& line : lines) {
        int w = 0, h = 0;
        if (!line.empty()) TTF_SizeUTF8(font.font, line.c_str(), &w, &h);
        widest = std::max(widest, w * scale);
    }
    float room = text.growth;
    if (widest > 0) room = std::min(room, boxWidth / widest);
    room = std::min(room, boxHeight / (lines.size() * lineHeight));
    // The tighter limit wins but text is not shrunk here. With growth 1.5, a widest line of 100 in
    // a box 120 wide allows 1.2, and two lines of 20 in a height of 50 allow 1.25, so the result
    // is 1.2.
    return std::max(1.f, room);
}

void TextPainter::Draw(const Viewport& viewport, const DrawText& text) {
    float lineHeight = viewport.ToPixels(text.fontSize);
    if (lineHeight < 1 || text.text.empty() || text.color.a <= 0) return;
    const float boxWidth = viewport.ToPixels(text.size.x);
    const std::vector<std::string> lines = SplitLines(text.text);
    if (text.growth > 1)
        lineHeight *= RoomToGrow(text, lines, lineHeight, boxWidth, viewport.ToPixels(text.size.y));
    // Fetched after growing, since the larger height may call for another font size.
    SizedFont font = fonts_.Text(text.bold, lineHeight);
    if (!font.font) return;
    const float scale = lineHeight / TTF_FontHeight(font.font);
    const SDL_Color colour = ToSdlColor(text.color);
    const Vec2 centre = viewport.ToPixels(text.center);

    // Centres the whole block: three lines of 20 around y 100 start at 70.
    const float top = centre.y - lines.size() * lineHeight / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const std::string key = Key(lines[i], text.bold, font);
        const ArtLevel* art = Line(key, lines[i], font);
        if (!art) continue;
        SDL_Texture* texture = art->texture.get();
        float w = art->width * scale, h = art->height * scale;
        float x = std::round(LineLeft(text.align, centre.x, boxWidth, w));
        float y = std::round(top + i * lineHeight);
        SDL_Rect at{int(x), int(y), int(std::lround(w)), int(std::lround(h))};
        auto paint = [this, texture](const SDL_Rect& area, SDL_Color tint) {
            Tint(texture, tint);
            // Copies colour and alpha unmixed, so the edges are not blended twice when the
            // painting is drawn. Blending is restored afterwards because the direct draw below
            // uses the same texture.
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(renderer_, texture, nullptr, &area);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        };
        if (SDL_Texture* painted = sized_.Find(key, at.w, at.h, colour, paint)) {
            SDL_RenderCopy(renderer_, painted, nullptr, &at);
            continue;
        }
        // The texture is shared by draws in other colours, so the tint is set anew before use.
        Tint(texture, colour);
        SDL_RenderCopy(renderer_, texture, nullptr, &at);  // where its painting would go
    }
}

}  // namespace engine

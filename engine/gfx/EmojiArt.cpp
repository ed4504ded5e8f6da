/*
 * Paints an emoji as a square picture, with a lettered disc as the fallback. PaintEmoji decodes
 * the first code point, asks the emoji font for it, then renders and trims the glyph. A missing
 * font, malformed text, an absent glyph or a failed or blank rendering leads to PaintDisc instead.
 */
#include "engine/gfx/EmojiArt.h"

#include <algorithm>
#include <cstdint>

#include "engine/gfx/Sdf.h"
#include "engine/gfx/ShapeCanvas.h"

namespace engine {
namespace {

struct CodePoint {
    Uint32 value = 0;  // 0 when malformed
    std::size_t bytes = 0;
};

// Decodes UTF-8. For the bytes C3 A9 the length is 2, the mask 0x1f leaves 3 from the lead, and 3
// shifted by six bits plus 0x29 gives 0xE9. Empty text, a stray continuation byte or a truncated
// sequence returns value 0 with 0 bytes.
CodePoint FirstCodePoint(const std::string& text) {
    if (text.empty()) return {};
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
    bool badLead = (lead & 0xc0) == 0x80 || lead >= 0xf8;
    if (badLead || length > text.size()) return {};
    Uint32 cp = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return {};
        cp = (cp << 6) | (byte(i) & 0x3f);
    }
    return {cp, length};
}

// Takes ownership of the surface and accepts null from a failed rendering. The fixed byte order is
// what lets TrimToSquare read alpha at the fourth byte of each pixel.
SurfacePtr ToRgba(SDL_Surface* s) {
    SurfacePtr owned{s};
    if (!owned) return nullptr;
    return SurfacePtr{SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0)};
}

// The glyph cut to its visible pixels and centred on a square.
SurfacePtr TrimToSquare(SDL_Surface& glyph) {
    int left = glyph.w, right = -1, top = glyph.h, bottom = -1;
    for (int y = 0; y < glyph.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(glyph.pixels) + y * glyph.pitch;
        for (int x = 0; x < glyph.w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // No visible pixel was found, so the bounds are still at their starting values.
    if (right < 0) return nullptr;
    SDL_Rect src{left, top, right - left + 1, bottom - top + 1};
    int side = std::max(src.w, src.h);
    SurfacePtr square{SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!square) return nullptr;
    // A 30 by 50 glyph goes on a square of side 50, at x 10 and y 0.
    SDL_Rect dst{(side - src.w) / 2, (side - src.h) / 2, src.w, src.h};
    // Copies pixels with their alpha as they are; blending onto the transparent square would
    // darken soft edges.
    SDL_SetSurfaceBlendMode(&glyph, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&glyph, &src, square.get(), &dst);
    return square;
}

Color DiscColour(const std::string& text) {
    static constexpr Color palette[] = {Hex(0xE5484D), Hex(0xF76B15), Hex(0xFFC53D), Hex(0x46A758),
                                        Hex(0x12A594), Hex(0x0090FF), Hex(0x6E56CF), Hex(0xD6409F)};
    // The same text gets the same colour each time; the unsigned multiplication may wrap.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return palette[hash % 8];
}

SurfacePtr PaintDisc(FontSet& fonts, const std::string& text) {
    ShapeCanvas canvas(128);
    canvas.FillColor([](Vec2 p) { return sdf::Circle(p, {64, 64}, 60); }, DiscColour(text));
    SurfacePtr disc = canvas.ToSurface();
    SizedFont font = fonts.Text(true, 80);
    // Without a text font the disc stays plain.
    if (!disc || !font.font) return disc;
    CodePoint first = FirstCodePoint(text);
    bool drawable = first.value != 0 && TTF_GlyphIsProvided32(font.font, first.value);
    const std::string letter = drawable ? text.substr(0, first.bytes) : std::string(1, '?');
    SurfacePtr glyph =
        ToRgba(TTF_RenderUTF8_Blended(font.font, letter.c_str(), {255, 255, 255, 255}));
    if (glyph) {
        // Only shrinks: a 160 by 80 glyph becomes 80 by 40 and lands at 24, 44.
        float scale = std::min(1.0f, 80.0f / std::max(glyph->w, glyph->h));
        int w = static_cast<int>(glyph->w * scale), h = static_cast<int>(glyph->h * scale);
        SDL_Rect dst{(128 - w) / 2, (128 - h) / 2, w, h};
        SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitScaled(glyph.get(), nullptr, disc.get(), &dst);
    }
    return disc;
}

}  // namespace

SurfacePtr PaintEmoji(FontSet& fonts, const std::string& text) {
    TTF_Font* font = fonts.Emoji();
    Uint32 cp = FirstCodePoint(text).value;
    if (!font || cp == 0 || !TTF_GlyphIsProvided32(font, cp)) return PaintDisc(fonts, text);
    // Only the first code point was checked, but the whole text is rendered.
    SurfacePtr glyph = ToRgba(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
    SurfacePtr square = glyph ? TrimToSquare(*glyph) : nullptr;
    return square ? std::move(square) : PaintDisc(fonts, text);
}

}  // namespace engine

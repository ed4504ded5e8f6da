/*
 * Turns a sprite name into a chain of textures at halving sizes and picks the one to draw from. On
 * a cache miss, Get calls Paint, which chooses the emoji or shape painter by the name's prefix,
 * and Upload, which measures the sharpest surface and makes the textures. The result moves into a
 * cache with a byte budget, so the references Get hands out point into that cache.
 */
#include "engine/gfx/SpriteArt.h"

#include <algorithm>

#include "engine/gfx/EmojiArt.h"
#include "engine/gfx/Mipmaps.h"
#include "engine/gfx/ReportOnce.h"
#include "engine/gfx/UiShapes.h"

namespace engine {
namespace {
constexpr std::size_t kBudgetBytes = 64u << 20;
constexpr int kSmallestLevel = 16;
constexpr std::string_view kEmoji = "emoji:";
constexpr std::string_view kUi = "ui:";

bool StartsWith(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// Shapes are painted afresh at every size: crisper than shrinking.
std::vector<SurfacePtr> PaintShapeLevels(const UiShape& shape) {
    std::vector<SurfacePtr> chain;
    // A 128 pixel shape gives paintings of 128, 64, 32 and 16.
    for (int pixels = shape.pixels; pixels >= kSmallestLevel; pixels /= 2) {
        ShapeCanvas canvas(pixels);
        shape.paint(canvas);
        SurfacePtr surface = canvas.ToSurface();
        if (!surface) break;
        chain.push_back(std::move(surface));
    }
    return chain;
}

std::size_t Bytes(const SpriteArt& art) {
    // The flat 64 gives art without levels a cost too, so unknown names also count against the
    // budget.
    std::size_t bytes = 64;
    for (const ArtLevel& l : art.levels) bytes += std::size_t(l.width) * l.height * 4;
    return bytes;
}
}  // namespace

const ArtLevel& SpriteArt::LevelFor(float pixelW, float pixelH) const {
    // With slicing the corners decide: they are drawn at `slice` of the
    // shorter side, from `slice` of the picture.
    float needW = slice > 0 ? std::min(pixelW, pixelH) : pixelW;
    float needH = slice > 0 ? needW : pixelH;
    // Needs at least one level, so check Known() first. With slice 0.25 and a 200 x 40 target the
    // need is 40, and of 128, 64, 32 and 16 the 64 is chosen.
    const ArtLevel* best = &levels.front();
    for (const ArtLevel& l : levels) {
        if (l.width < needW || l.height < needH) break;
        best = &l;
    }
    return *best;
}

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer), fonts_(fonts), cache_(kBudgetBytes) {}

const SpriteArt& SpriteLibrary::Get(const Sprite& sprite) {
    if (SpriteArt* art = cache_.Find(sprite.name)) return *art;
    SpriteArt art = Paint(sprite.name);
    if (!art.Known())
        LogErrorOnce("unknown sprite \"" + sprite.name + "\": drawn as a magenta box");
    // Counted before the move below, which empties the levels.
    std::size_t bytes = Bytes(art);
    return cache_.Insert(sprite.name, std::move(art), bytes);
}

SpriteArt SpriteLibrary::Paint(const std::string& name) {
    if (StartsWith(name, kEmoji)) {
        SurfacePtr emoji = PaintEmoji(fonts_, name.substr(kEmoji.size()));
        return Upload(HalvingChain(std::move(emoji), kSmallestLevel), 0);
    }
    if (StartsWith(name, kUi)) {
        if (const UiShape* shape = FindUiShape(std::string_view(name).substr(kUi.size())))
            return Upload(PaintShapeLevels(*shape), shape->slice);
    }
    // An unknown prefix and an unknown shape name both end here, as art without levels.
    return {};
}

SpriteArt SpriteLibrary::Upload(std::vector<SurfacePtr> chain, float slice) {
    SpriteArt art;
    art.slice = slice;
    if (!chain.empty()) {
        art.opaque = MeasureOpaqueArea(*chain.front());
        art.visible = MeasureVisibleArea(*chain.front());
    }
    for (SurfacePtr& surface : chain) {
        TexturePtr texture{SDL_CreateTextureFromSurface(renderer_, surface.get())};
        if (!texture) {
            LogErrorOnce(std::string("texture upload failed: ") + SDL_GetError());
            // Larger levels already uploaded stay usable, and the chain keeps its order without a
            // gap.
            break;
        }
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        art.levels.push_back({std::move(texture), surface->w, surface->h});
    }
    return art;
}

}  // namespace engine

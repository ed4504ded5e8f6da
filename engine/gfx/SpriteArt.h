#pragma once
// Sprite names turned into textures, painted once and kept while in use.
#include <string>
#include <vector>

#include "engine/gfx/FontSet.h"
#include "engine/gfx/LruCache.h"
#include "engine/gfx/OpaqueArea.h"
#include "engine/gfx/SdlHandles.h"
#include "engine/gfx/Sprite.h"

namespace engine {

struct ArtLevel {
    TexturePtr texture;
    int width = 0, height = 0;
};

struct SpriteArt {
    std::vector<ArtLevel> levels;  // sharpest first, each half the one before
    float slice = 0;               // see UiShape::slice
    OpaqueArea opaque;             // of the unsliced picture
    OpaqueArea visible{0, 0, 1, 1};
    bool Known() const { return !levels.empty(); }
    // The smallest painting that still has a texel per pixel when drawn
    // `pixelW` x `pixelH` (the sharpest one if none has).
    const ArtLevel& LevelFor(float pixelW, float pixelH) const;
};

class SpriteLibrary {
public:
    SpriteLibrary(SDL_Renderer* renderer, FontSet& fonts);

    // The art for `sprite`, valid until the next call. An unknown name gives
    // art with no levels and one error-log line the first time it is seen.
    const SpriteArt& Get(const Sprite& sprite);

private:
    SpriteArt Paint(const std::string& name);
    SpriteArt Upload(std::vector<SurfacePtr> chain, float slice);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    LruCache<SpriteArt> cache_;
};

}  // namespace engine

#pragma once
// The fonts one renderer draws with, opened when first needed and kept.
// Text is rendered at a ladder of sizes and scaled down a little, never up by
// much, so it stays sharp at any screen size.
#include <map>
#include <utility>

#include "engine/gfx/FontPaths.h"
#include "engine/gfx/SdlHandles.h"

namespace engine {

struct SizedFont {
    TTF_Font* font = nullptr;
    int pointSize = 0;
};

class FontSet {
public:
    explicit FontSet(FontPaths paths);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // DejaVu Sans at the smallest ladder size whose line height reaches
    // `pixelHeight` (the largest if none does); font null if it won't open.
    SizedFont Text(bool bold, float pixelHeight);
    // The colour emoji font at its one size; null when it won't open.
    TTF_Font* Emoji();

private:
    TTF_Font* Open(bool bold, int pointSize);

    FontPaths paths_;
    bool ready_ = false;
    std::map<std::pair<bool, int>, FontPtr> text_;
    FontPtr emoji_;
    bool emojiTried_ = false;
};

}  // namespace engine

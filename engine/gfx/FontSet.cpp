/*
 * Opens fonts through SDL_ttf on first request and keeps them until the set is destroyed. Text
 * climbs the size ladder through Open, which caches by weight and size, while Emoji keeps its
 * single font apart. If SDL_ttf fails to start, ready_ stays false and both hand out null.
 */
#include "engine/gfx/FontSet.h"

#include "engine/gfx/ReportOnce.h"

namespace engine {
namespace {
constexpr int kLadder[] = {10, 14, 20, 28, 40, 56, 80, 112, 160};
// The emoji font holds bitmaps of this size only.
constexpr int kEmojiSize = 109;
}  // namespace

FontSet::FontSet(FontPaths paths) : paths_(std::move(paths)) {
    ready_ = TTF_Init() == 0;
    if (!ready_) LogErrorOnce(std::string("SDL_ttf: ") + TTF_GetError());
}

FontSet::~FontSet() {
    // Fonts have to be closed while SDL_ttf is still running; left to the members' own
    // destructors, that would happen after TTF_Quit.
    text_.clear();
    emoji_.reset();
    if (ready_) TTF_Quit();
}

TTF_Font* FontSet::Open(bool bold, int pointSize) {
    auto key = std::make_pair(bold, pointSize);
    auto it = text_.find(key);
    if (it != text_.end()) return it->second.get();
    const std::string& path = bold ? paths_.bold : paths_.regular;
    TTF_Font* font = ready_ ? TTF_OpenFont(path.c_str(), pointSize) : nullptr;
    if (!font && ready_) LogErrorOnce("font " + path + ": " + TTF_GetError());
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    text_[key].reset(font);  // a failed open is remembered too, so it's tried once
    return font;
}

SizedFont FontSet::Text(bool bold, float pixelHeight) {
    SizedFont found;
    for (int size : kLadder) {
        TTF_Font* font = Open(bold, size);
        if (!font) return {};
        // Kept before the height test, so a request taller than the last rung still gets size 160.
        found = {font, size};
        if (TTF_FontHeight(font) >= pixelHeight) break;
    }
    return found;
}

TTF_Font* FontSet::Emoji() {
    if (!emojiTried_ && ready_) {
        emojiTried_ = true;
        emoji_.reset(TTF_OpenFont(paths_.emoji.c_str(), kEmojiSize));
        if (!emoji_) LogErrorOnce("emoji font " + paths_.emoji + ": " + TTF_GetError());
    }
    return emoji_.get();
}

}  // namespace engine

#pragma once
// Where the renderer finds its fonts.
#include <string>

namespace engine {

struct FontPaths {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // A bitmap font with one fixed size; its glyphs are scaled to fit.
    std::string emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
};

}  // namespace engine

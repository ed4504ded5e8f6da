#include "engine/gfx/SpriteNames.h"

#include <string_view>

#include "engine/gfx/UiShapes.h"

namespace engine {

bool IsDrawableSpriteName(const std::string& name) {
    constexpr std::string_view emoji = "emoji:", ui = "ui:";
    std::string_view n = name;
    // Any emoji text draws: a glyph the font lacks becomes a lettered disc.
    if (n.substr(0, emoji.size()) == emoji) return n.size() > emoji.size();
    if (n.substr(0, ui.size()) == ui) return FindUiShape(n.substr(ui.size())) != nullptr;
    return false;
}

}  // namespace engine

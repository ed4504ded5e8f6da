#pragma once
// Tile pictures come from the system's colour emoji font.
#include <string>

#include "engine/gfx/FontSet.h"
#include "engine/gfx/SdlHandles.h"

namespace engine {

// The emoji `text` on a transparent square (RGBA32), trimmed of the font's
// empty margins. When the font or the glyph is missing: a coloured disc with
// the first letter, a different colour per text so pictures stay tellable
// apart. Null only if SDL can't make surfaces.
SurfacePtr PaintEmoji(FontSet& fonts, const std::string& text);

}  // namespace engine

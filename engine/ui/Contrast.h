#pragma once
// How well a colour stands out from the one behind it, measured the way the web's
// accessibility guidelines do (relative luminance of sRGB; 4.5 is the bar for text).
#include "engine/core/Math.h"

namespace engine {

// The colour's relative luminance, 0 (black) to 1 (white); alpha is ignored.
float RelativeLuminance(Color c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
float ContrastRatio(Color a, Color b);
// `top` painted over `below` with its alpha.
Color Over(Color top, Color below);

}  // namespace engine

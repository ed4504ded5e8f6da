/*
 * Computes luminance and contrast from gamma-encoded colours, undoing the sRGB curve per channel
 * before weighting.
 */
#include "engine/ui/Contrast.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

float RelativeLuminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float ContrastRatio(Color a, Color b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Over an opaque colour the result stays opaque: a top alpha of 0.25 gives 0.25 + 1 * 0.75 = 1.
Color Over(Color top, Color below) {
    const float a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
            top.b * a + below.b * (1 - a), a + below.a * (1 - a)};
}

}  // namespace engine

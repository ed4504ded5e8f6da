/*
 * Fits the largest area of an allowed shape into a window and centres it, counting sizes below 1
 * as 1.
 */
#include "engine/platform/PlayArea.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelBox PlayAreaIn(int windowW, int windowH) {
    PixelBox area{0, 0, std::max(1, windowW), std::max(1, windowH)};
    float shape = static_cast<float>(area.w) / area.h;
    // A 1000 x 800 window has shape 1.25, so the width becomes 600 and x 200.
    if (shape > kWidestPlayArea)
        area.w = std::max(1, static_cast<int>(std::lround(area.h * kWidestPlayArea)));
    else if (shape < kNarrowestPlayArea)
        area.h = std::max(1, static_cast<int>(std::lround(area.w / kNarrowestPlayArea)));
    area.x = (std::max(1, windowW) - area.w) / 2;
    area.y = (std::max(1, windowH) - area.h) / 2;
    return area;
}

}  // namespace engine

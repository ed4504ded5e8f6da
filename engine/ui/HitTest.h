#pragma once
// Which button a tap reaches: the topmost tap-catching widget under the point
// (the last one drawn), then up its ancestors to the first enabled button.
#include "engine/core/Math.h"

namespace engine {

class Button;
class World;

Button* ButtonAt(const World& world, Vec2 worldPoint);
// Taps at a screen pixel; true when a button took it.
bool TapAtPixel(World& world, Vec2 pixel);

}  // namespace engine

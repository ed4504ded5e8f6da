#pragma once
// Which button a tap reaches: the topmost tap-catching widget under the point
// (the last one drawn), then up its ancestors to the first enabled button.
#include "engine/core/Math.h"

namespace engine {

class Button;
class World;

Button* ButtonAt(const World& world, Vec2 worldPoint);
// A tap or click at a world point: the button there is pressed and takes the keys'
// focus, whose ring hides until the next key. Returns the button, or null.
Button* TapAt(World& world, Vec2 worldPoint);
// The same at a window pixel.
Button* TapAtPixel(World& world, Vec2 pixel);

}  // namespace engine

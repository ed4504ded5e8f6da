#pragma once
// Where on the screen a person would touch to reach a tile or a button: the one
// place the autoplay turns objects into screen pixels. Its taps then go through
// the window's own path (pixel to world, hit-test, click).
#include "engine/core/Math.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace onet {

class OnetItem;

// The pixel at the centre of a tile as it stands now.
engine::Vec2 TilePixel(const engine::World& world, const OnetItem& tile);
// The pixel at the centre of an object's rectangle on screen.
engine::Vec2 ObjectPixel(const engine::World& world, const engine::Object& object);
// A touch at that pixel, as the window delivers one; true when a button took it.
bool TouchAt(engine::World& world, engine::Vec2 pixel);

}  // namespace onet

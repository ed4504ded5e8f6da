/*
 * Maps world-space centres to window pixels through the canvas, and passes a pixel to the same tap
 * call the window loop makes.
 */
#include "app/TapPoints.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Widget.h"
#include "game/tiles/OnetItem.h"

namespace onet {

engine::Vec2 TilePixel(const engine::World& world, const OnetItem& tile) {
    return engine::Canvas::WorldToWindowPixel(world, tile.Centre());
}

engine::Vec2 ObjectPixel(const engine::World& world, const engine::Object& object) {
    return engine::Canvas::WorldToWindowPixel(world, engine::WorldRectOf(object).center);
}

bool TouchAt(engine::World& world, engine::Vec2 pixel) {
    // The tapped object itself is dropped; null becomes false.
    return engine::TapAtPixel(world, pixel) != nullptr;
}

}  // namespace onet

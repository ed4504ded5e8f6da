#include "engine/core/ScreenWatch.h"

#include "engine/core/World.h"

namespace engine {

void ScreenWatch::Seen(const World& world) {
    width_ = world.ScreenWidth();
    height_ = world.ScreenHeight();
}

bool ScreenWatch::Changed(const World& world) {
    if (world.ScreenWidth() == width_ && world.ScreenHeight() == height_) return false;
    Seen(world);
    return true;
}

}  // namespace engine

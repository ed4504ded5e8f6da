/*
 * Compares the world's play area with the remembered size, which starts at zero, so a first check
 * normally reports a change.
 */
#include "engine/core/ScreenWatch.h"

#include "engine/core/World.h"

namespace engine {

void ScreenWatch::Seen(const World& world) {
    width_ = world.PlayAreaWidth();
    height_ = world.PlayAreaHeight();
}

bool ScreenWatch::Changed(const World& world) {
    if (world.PlayAreaWidth() == width_ && world.PlayAreaHeight() == height_) return false;
    Seen(world);
    return true;
}

}  // namespace engine

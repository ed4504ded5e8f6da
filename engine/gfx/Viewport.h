#pragma once
// Where the world lands in the window: `worldWidth` units span the width of a
// pixel box (the play area), the origin sits at the box's centre, and world y
// grows upwards while pixel y grows downwards. Drawing maps the world to
// window pixels with it, and taps come back through its inverse.
#include "engine/core/Math.h"
#include "engine/platform/PlayArea.h"

namespace engine {

struct Viewport {
    float pixelsPerUnit = 1;
    float centreX = 0;
    float centreY = 0;

    static Viewport For(float worldWidth, const PixelBox& area) {
        Viewport v;
        v.pixelsPerUnit = worldWidth > 0 ? area.w / worldWidth : 1;
        v.centreX = area.x + area.w * 0.5f;
        v.centreY = area.y + area.h * 0.5f;
        return v;
    }

    // A world point in pixels.
    Vec2 ToPixels(Vec2 world) const {
        return {centreX + world.x * pixelsPerUnit, centreY - world.y * pixelsPerUnit};
    }
    // A world length in pixels.
    float ToPixels(float length) const { return length * pixelsPerUnit; }
    // A window pixel in the world.
    Vec2 ToWorld(Vec2 pixel) const {
        return {(pixel.x - centreX) / pixelsPerUnit, (centreY - pixel.y) / pixelsPerUnit};
    }
};

}  // namespace engine

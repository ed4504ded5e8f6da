#pragma once
// Where the world lands on the screen: `worldWidth` units span the pixel
// width, the origin sits at the centre, and world y grows upwards while
// pixel y grows downwards.
#include "engine/core/Math.h"

namespace engine {

struct Viewport {
    float pixelsPerUnit = 1;
    float halfWidth = 0;
    float halfHeight = 0;

    static Viewport For(float worldWidth, int pixelW, int pixelH) {
        Viewport v;
        v.pixelsPerUnit = worldWidth > 0 ? pixelW / worldWidth : 1;
        v.halfWidth = pixelW * 0.5f;
        v.halfHeight = pixelH * 0.5f;
        return v;
    }

    // A world point in pixels.
    Vec2 ToPixels(Vec2 world) const {
        return {halfWidth + world.x * pixelsPerUnit, halfHeight - world.y * pixelsPerUnit};
    }
    // A world length in pixels.
    float ToPixels(float length) const { return length * pixelsPerUnit; }
};

}  // namespace engine

/*
 * Converts the canvas's premultiplied float pixels to straight-alpha bytes in a new SDL surface.
 */
#include "engine/gfx/ShapeCanvas.h"

#include <cstdint>

namespace engine {

namespace {
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255));
}
}  // namespace

SurfacePtr ShapeCanvas::ToSurface() const {
    SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, pixels_, pixels_, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!surface) return nullptr;
    for (int y = 0; y < pixels_; ++y) {
        // Steps by pitch, which is in bytes and may exceed pixels_ * 4.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < pixels_; ++x) {
            const float* px = &rgba_[(y * pixels_ + x) * 4];
            float a = px[3];
            // Undoes the premultiplication: 0.25 stored at alpha 0.5 becomes 0.5. Zero alpha gives
            // transparent black instead of dividing by zero.
            float inv = a > 0 ? 1 / a : 0;
            row[x * 4 + 0] = ToByte(px[0] * inv);
            row[x * 4 + 1] = ToByte(px[1] * inv);
            row[x * 4 + 2] = ToByte(px[2] * inv);
            row[x * 4 + 3] = ToByte(a);
        }
    }
    return surface;
}

}  // namespace engine

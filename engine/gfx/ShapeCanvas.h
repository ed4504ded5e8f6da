#pragma once
// A square picture painted from signed distances, anti-aliased over one
// pixel. Painting happens in design units (0..128 across, y down) so a shape
// looks the same at every pixel size it is painted at.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gfx/SdlHandles.h"

namespace engine {

inline Color Mix(Color a, Color b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// 0xRRGGBB plus an alpha.
constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
            alpha};
}

class ShapeCanvas {
public:
    static constexpr float kUnits = 128;

    explicit ShapeCanvas(int pixels)
        : pixels_(pixels), unitsPerPixel_(kUnits / pixels), rgba_(pixels * pixels * 4, 0.0f) {}

    int Pixels() const { return pixels_; }

    // Lays `shade(p)` over the inside of `distance(p)`.
    template <typename Sdf, typename Shade>
    void Fill(Sdf distance, Shade shade) {
        ForEachPixel([&](Vec2 p, float* px) {
            float coverage = Clamp01(0.5f - distance(p) / unitsPerPixel_);
            if (coverage > 0) Blend(px, shade(p), coverage);
        });
    }

    template <typename Sdf>
    void FillColor(Sdf distance, Color colour) {
        Fill(distance, [colour](Vec2) { return colour; });
    }

    // A soft halo that fades out over `radius` units from the shape's edge.
    template <typename Sdf>
    void Glow(Sdf distance, Color colour, float radius) {
        ForEachPixel([&](Vec2 p, float* px) {
            float t = 1 - Clamp01(distance(p) / radius);
            if (t > 0) Blend(px, colour, t * t);
        });
    }

    // The picture as an RGBA32 surface with straight alpha; null if SDL fails.
    SurfacePtr ToSurface() const;

private:
    template <typename Visit>
    void ForEachPixel(Visit visit) {
        for (int y = 0; y < pixels_; ++y) {
            for (int x = 0; x < pixels_; ++x) {
                Vec2 p{(x + 0.5f) * unitsPerPixel_, (y + 0.5f) * unitsPerPixel_};
                visit(p, &rgba_[(y * pixels_ + x) * 4]);
            }
        }
    }

    // Source-over on premultiplied colour.
    static void Blend(float* px, Color c, float coverage) {
        float a = Clamp01(c.a * coverage);
        px[0] = c.r * a + px[0] * (1 - a);
        px[1] = c.g * a + px[1] * (1 - a);
        px[2] = c.b * a + px[2] * (1 - a);
        px[3] = a + px[3] * (1 - a);
    }

    int pixels_;
    float unitsPerPixel_;
    std::vector<float> rgba_;  // premultiplied
};

}  // namespace engine

#pragma once
// The root of the widgets: 1080 layout units wide, as tall as the screen's
// aspect ratio makes it, 100 layout units to one world unit, centred on the origin.
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/gfx/Viewport.h"

namespace engine {

class Canvas : public Component {
    ONET_COMPONENT(Canvas)
public:
    static constexpr float kWidth = 1080;
    static constexpr float kWorldPerLayout = 0.01f;

    // Fits the canvas to the current screen size.
    void Fit();
    // The world's units across the canvas: what the window's play area shows.
    static constexpr float kWorldWidth = kWidth * kWorldPerLayout;
    // Where the world lands in the window's play area, for drawing and for taps.
    static Viewport ViewportIn(const World& world);
    // Window pixels to world units and back, through the play area.
    static Vec2 WindowPixelToWorld(const World& world, Vec2 pixel);
    static Vec2 WorldToWindowPixel(const World& world, Vec2 point);

protected:
    void Awake() override { Fit(); }
    void Update(float) override { Fit(); }
};

}  // namespace engine

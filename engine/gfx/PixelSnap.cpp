/*
 * Rounds a draw list to what its target can show. SnapToPixels derives the viewport from the
 * list's play area, or from the whole target if that is empty, and SnapQuad takes each quad to
 * pixels, rounds its edges and converts back to world units. Texts and lines only get their
 * colours rounded.
 */
#include "engine/gfx/PixelSnap.h"

#include <cmath>

#include "engine/gfx/Viewport.h"

namespace engine {
namespace {

float ToByte(float v) {
    return std::floor(Clamp01(v) * 255 + 0.5f) / 255;
}

Color Snapped(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// The quad's pixel edges, as the renderer rounds them, turned back into world units.
void SnapQuad(DrawQuad& quad, const Viewport& view) {
    quad.color = Snapped(quad.color);
    // The edges of turned quads and radial sweeps don't follow pixel rows and columns, so these
    // keep their geometry and only the colour above is rounded.
    if (std::fabs(quad.rotation) > 0.01f || quad.fill == FillMethod::Radial) return;
    const Vec2 centre = view.ToPixels(quad.center);
    const float w = std::fabs(view.ToPixels(quad.size.x)),
                h = std::fabs(view.ToPixels(quad.size.y));
    const float x0 = std::round(centre.x - w * 0.5f), x1 = std::round(centre.x + w * 0.5f);
    const float y0 = std::round(centre.y - h * 0.5f), y1 = std::round(centre.y + h * 0.5f);
    const float perPixel = 1 / view.pixelsPerUnit;
    // At 100 pixels per unit, a width of 1.004 centred on pixel 300 has edges 249.8 and 350.2,
    // which round to 250 and 350: width 1. The y subtraction is reversed because pixel rows run
    // downwards.
    quad.center = {((x0 + x1) * 0.5f - view.centreX) * perPixel,
                   (view.centreY - (y0 + y1) * 0.5f) * perPixel};
    quad.size = {std::copysign((x1 - x0) * perPixel, quad.size.x),
                 std::copysign((y1 - y0) * perPixel, quad.size.y)};
    if (quad.fill == FillMethod::Horizontal && x1 > x0) {
        // A 200-pixel bar filled to 0.503 shows 100.6 pixels, rounded to 101, so the amount
        // becomes 0.505.
        const float shown = std::round((x1 - x0) * Clamp01(quad.fillAmount));
        quad.fillAmount = shown / (x1 - x0);
    }
}

}  // namespace

void SnapToPixels(DrawList& list, int pixelW, int pixelH) {
    PixelBox area = list.area.w > 0 && list.area.h > 0 ? list.area : PixelBox{0, 0, pixelW, pixelH};
    const Viewport view = Viewport::For(list.worldWidth, area);
    // SnapQuad divides by this scale.
    if (view.pixelsPerUnit <= 0) return;
    for (DrawItem& item : list.items) {
        if (auto* quad = std::get_if<DrawQuad>(&item))
            SnapQuad(*quad, view);
        else if (auto* text = std::get_if<DrawText>(&item))
            text->color = Snapped(text->color);
        else
            std::get<DrawLine>(item).color = Snapped(std::get<DrawLine>(item).color);
    }
}

}  // namespace engine

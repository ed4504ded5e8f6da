/*
 * Keeps the root rectangle matched to the shape of the play area, and converts between window
 * pixels and world units through one viewport mapping.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/data/Schema.h"

namespace engine {

void Canvas::Fit() {
    World* w = GetWorld();
    if (!w) return;
    // A play area of 750 by 1500 gives 1080 * 1500 / 750 = 2160 units. The max keeps a width of 0
    // out of the division.
    float height = kWidth * w->PlayAreaHeight() / std::max(1, w->PlayAreaWidth());
    Object* o = GetObject();
    const RectLayout& now = o->Rect();
    // Fit runs every frame, so the layout is written only when something differs.
    if (!o->HasRect() || now.size.x != kWidth || now.size.y != height ||
        o->LocalScale().x != kWorldPerLayout) {
        RectLayout r;
        r.size = {kWidth, height};
        o->SetRect(r);
        o->SetLocalScale({kWorldPerLayout, kWorldPerLayout, 1});
    }
}

Viewport Canvas::ViewportIn(const World& world) {
    return Viewport::For(kWorldWidth, world.PlayArea());
}

Vec2 Canvas::WindowPixelToWorld(const World& world, Vec2 pixel) {
    return ViewportIn(world).ToWorld(pixel);
}

Vec2 Canvas::WorldToWindowPixel(const World& world, Vec2 point) {
    return ViewportIn(world).ToPixels(point);
}

ONET_TYPE_TABLE(Canvas)

void Canvas::Describe(Schema<Canvas>&) {}

}  // namespace engine

#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/data/Schema.h"

namespace engine {

void Canvas::Fit() {
    World* w = GetWorld();
    if (!w) return;
    float height = kWidth * w->ScreenHeight() / std::max(1, w->ScreenWidth());
    Object* o = GetObject();
    const RectLayout& now = o->Rect();
    if (!o->HasRect() || now.size.x != kWidth || now.size.y != height ||
        o->LocalScale().x != kWorldPerLayout) {
        RectLayout r;
        r.size = {kWidth, height};
        o->SetRect(r);
        o->SetLocalScale({kWorldPerLayout, kWorldPerLayout, 1});
    }
}

Vec2 Canvas::ScreenToWorld(const World& world, Vec2 pixel) {
    const PixelBox& area = world.PlayArea();
    float ppu = area.w / (kWidth * kWorldPerLayout);
    return {(pixel.x - area.x - area.w / 2.0f) / ppu, (area.y + area.h / 2.0f - pixel.y) / ppu};
}

Vec2 Canvas::WorldToScreen(const World& world, Vec2 point) {
    const PixelBox& area = world.PlayArea();
    float ppu = area.w / (kWidth * kWorldPerLayout);
    return {area.x + area.w / 2.0f + point.x * ppu, area.y + area.h / 2.0f - point.y * ppu};
}

ONET_TYPE_TABLE(Canvas)

void Canvas::Describe(Schema<Canvas>&) {}

}  // namespace engine

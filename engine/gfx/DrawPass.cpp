#include "engine/core/World.h"
#include "engine/gfx/Drawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {
void DrawObject(const Object& o, DrawContext& ctx) {
    if (!o.ActiveSelf() || o.IsMarkedForDestroy()) return;
    float saved = ctx.alpha;
    if (auto* g = o.GetComponent<CanvasGroup>(); g && g->IsEnabled()) ctx.alpha *= g->alpha;
    for (auto& c : o.Components())
        if (auto* d = dynamic_cast<const Drawable*>(c.get()); d && c->IsEnabled()) d->Draw(ctx);
    for (auto& child : o.Children()) DrawObject(*child, ctx);
    ctx.alpha = saved;
}
}  // namespace

void BuildDrawList(const World& world, DrawList& out) {
    out.items.clear();
    out.worldWidth = Canvas::kWorldWidth;
    out.worldHeight = out.worldWidth * world.PlayAreaHeight() / std::max(1, world.PlayAreaWidth());
    out.area = world.PlayArea();
    DrawContext ctx{out, 1};
    for (auto& r : world.Roots()) DrawObject(*r, ctx);
}

}  // namespace engine

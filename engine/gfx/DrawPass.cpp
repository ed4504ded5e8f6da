#include "engine/core/World.h"
#include "engine/gfx/Drawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {
void DrawObject(const Object& o, DrawContext& ctx) {
    if (!o.ActiveSelf() || o.IsMarkedForDestroy()) return;
    float saved = ctx.alpha;
    const TypeInfo* group = &CanvasGroup::Info();
    for (auto& c : o.Components())
        if (c->Type() == group) {
            if (c->IsEnabled()) ctx.alpha *= static_cast<const CanvasGroup&>(*c).alpha;
            break;
        }
    for (auto& c : o.Components())
        if (const Drawable* d = c->AsDrawable(); d && c->IsEnabled()) d->Draw(ctx);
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

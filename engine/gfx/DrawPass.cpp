/*
 * Flattens the world's object trees into a draw list for one frame. DrawObject walks each root
 * depth first, carrying the accumulated group opacity in the context, and the focus ring is added
 * last so it lies over everything else.
 */
#include "engine/core/World.h"
#include "engine/gfx/Drawable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {
void DrawObject(const Object& o, DrawContext& ctx) {
    // Returning here drops the whole subtree, children included.
    if (!o.ActiveSelf() || o.IsMarkedForDestroy()) return;
    float saved = ctx.alpha;
    const TypeInfo* group = &CanvasGroup::Info();
    // The group is looked up before anything draws, so it also fades drawables listed ahead of it
    // on the same object. Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    for (auto& c : o.Components())
        if (c->Type() == group) {
            if (c->IsEnabled()) ctx.alpha *= static_cast<const CanvasGroup&>(*c).alpha;
            break;
        }
    for (auto& c : o.Components())
        if (const Drawable* d = c->AsDrawable(); d && c->IsEnabled()) d->Draw(ctx);
    for (auto& child : o.Children()) DrawObject(*child, ctx);
    // Siblings visited next must not inherit this object's opacity.
    ctx.alpha = saved;
}

// The keys' focus: a ring around the focused button, dark under light so it shows on
// any colour, and thick enough to tell from a picked tile's frame by its shape alone.
void DrawFocusRing(const World& world, DrawList& out) {
    if (!world.Focus().shown) return;
    Button* focused = FocusedButton(world);
    if (!focused) return;
    WorldRect r = WorldRectOf(*focused->GetObject());
    float margin = 0.06f;
    float hw = r.size.x / 2 + margin, hh = r.size.y / 2 + margin;
    Vec2 c = r.center;
    std::vector<Vec2> ring{{c.x - hw, c.y - hh},
                           {c.x + hw, c.y - hh},
                           {c.x + hw, c.y + hh},
                           {c.x - hw, c.y + hh},
                           {c.x - hw, c.y - hh}};
    out.items.push_back(DrawLine{ring, 0.16f, Color{0.05f, 0.05f, 0.1f, 1}});
    out.items.push_back(DrawLine{ring, 0.08f, Color{1, 0.92f, 0.3f, 1}});
}
}  // namespace

void BuildDrawList(const World& world, DrawList& out) {
    out.items.clear();
    out.worldWidth = Canvas::kWorldWidth;
    // Height follows the play area's proportions; the lower bound of 1 avoids dividing by a zero
    // width.
    out.worldHeight = out.worldWidth * world.PlayAreaHeight() / std::max(1, world.PlayAreaWidth());
    out.area = world.PlayArea();
    DrawContext ctx{out, 1};
    for (auto& r : world.Roots()) DrawObject(*r, ctx);
    DrawFocusRing(world, out);
}

}  // namespace engine

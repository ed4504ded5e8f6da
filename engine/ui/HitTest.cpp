/*
 * Finds the button under a point by walking the whole hierarchy for the topmost catching object
 * and then climbing its parents. Taps go on from there to the focus and the click.
 */
#include "engine/ui/HitTest.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {
// Parents are visited before children and siblings in order, so the last match is the one on top.
// Children are tried even when the point misses their parent.
void Visit(const Object& o, Vec2 p, const Object*& top) {
    if (!o.ActiveSelf() || o.IsMarkedForDestroy()) return;
    auto* image = o.GetComponent<Image>();
    bool catches = (image && image->IsEnabled() && image->raycastTarget) ||
                   (!image && o.GetComponent<Button>() && o.HasRect());
    if (catches && WorldRectOf(o, false).Contains(p)) top = &o;
    for (auto& c : o.Children()) Visit(*c, p, top);
}
}  // namespace

Button* ButtonAt(const World& world, Vec2 p) {
    const Object* top = nullptr;
    for (auto& r : world.Roots()) Visit(*r, p, top);
    for (const Object* o = top; o; o = o->Parent()) {
        auto* b = o->GetComponent<Button>();
        // A button that is not interactable ends the climb with null, so the tap does not pass to
        // a button further up.
        if (b && b->IsActiveAndEnabled()) return b->interactable ? b : nullptr;
    }
    return nullptr;
}

Button* TapAt(World& world, Vec2 worldPoint) {
    Button* b = ButtonAt(world, worldPoint);
    // Done before the click, whose handlers may replace the scene.
    HideFocus(world, b ? b->GetObject() : nullptr);
    if (b) b->Click();
    return b;
}

Button* TapAtPixel(World& world, Vec2 pixel) {
    return TapAt(world, Canvas::WindowPixelToWorld(world, pixel));
}

}  // namespace engine

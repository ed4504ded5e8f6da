/*
 * Walks from an object up through its parents, multiplying the scale or alpha that animations set
 * at each level, so a parent's animation carries over to its children.
 */
#include "engine/ui/Widget.h"

#include <cmath>

namespace engine {

WorldRect WorldRectOf(const Object& o, bool withAnimation) {
    Vec2 scale = o.WorldScale();
    Vec2 size = o.HasRect() ? o.RectSize() : Vec2{1, 1};
    Vec2 anim{1, 1};
    if (withAnimation)
        for (const Object* a = &o; a; a = a->Parent())
            anim = {anim.x * a->visualScale.x, anim.y * a->visualScale.y};
    // A mirrored object has a negative scale; fabs keeps the size positive, or Contains would have
    // its bounds swapped and match nothing.
    return {o.WorldPosition().XY(),
            {std::fabs(size.x * scale.x * anim.x), std::fabs(size.y * scale.y * anim.y)}};
}

float VisualAlphaOf(const Object& o) {
    float a = 1;
    for (const Object* p = &o; p; p = p->Parent()) a *= p->visualAlpha;
    return a;
}

}  // namespace engine

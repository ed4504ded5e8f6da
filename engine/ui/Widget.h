#pragma once
// Geometry shared by the widgets: the world rectangle an object's layout
// rectangle covers, including what animations add on top.
#include "engine/core/Object.h"

namespace engine {

struct WorldRect {
    Vec2 center;
    Vec2 size;
    bool Contains(Vec2 p) const {
        return p.x >= center.x - size.x / 2 && p.x <= center.x + size.x / 2 &&
               p.y >= center.y - size.y / 2 && p.y <= center.y + size.y / 2;
    }
};

// The object's rectangle in world units (a unit box scaled, for objects without a layout
// rectangle).
WorldRect WorldRectOf(const Object& o, bool withAnimation = true);
// The alpha animations give the object and its ancestors.
float VisualAlphaOf(const Object& o);

}  // namespace engine

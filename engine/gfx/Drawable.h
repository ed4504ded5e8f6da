#pragma once
// Components that put something on the screen implement this; the draw pass
// visits them in hierarchy order (parents first, so children draw on top).
#include "engine/gfx/DrawList.h"

namespace engine {

struct DrawContext {
    DrawList& list;
    float alpha = 1;  // product of the group opacities above
};

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(DrawContext& ctx) const = 0;
};

class World;
// Builds the frame's draw list from every active, enabled drawable of the world.
void BuildDrawList(const World& world, DrawList& out);

}  // namespace engine

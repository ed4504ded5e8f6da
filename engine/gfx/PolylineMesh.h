#pragma once
// Thick lines through points, as triangles.
#include <vector>

#include "engine/gfx/Mesh.h"

namespace engine {

// A band `width` pixels wide along the points (pixels), with a round disc at
// every point so corners and ends look smooth. Fewer than two points: empty.
Mesh PolylineMesh(const std::vector<Vec2>& points, float width, SDL_Color colour);

}  // namespace engine

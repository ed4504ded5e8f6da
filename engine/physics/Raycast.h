#pragma once
// The ray query: from a point along a direction, the first enabled box met,
// never the box that contains the start point.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class BoxCollider;
class World;

struct RayHit {
    BoxCollider* collider = nullptr;
    Vec2 point;  // where the ray enters the box
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// Axis directions take a fast path; others use the general slab test.
RayHit Raycast(const World& world, Vec2 origin, Vec2 direction);

// The colliders a world's ray queries see (enabled and active ones), in the order
// they were switched on. Reading them changes nothing.
const std::vector<BoxCollider*>& CollidersOf(const World& world);

}  // namespace engine

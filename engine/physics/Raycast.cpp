#include "engine/physics/Raycast.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

std::vector<BoxCollider*>& CollidersOf(const World& world) {
    static std::map<const World*, std::vector<BoxCollider*>> byWorld;
    return byWorld[&world];
}

const BoxCollider::Box& BoxCollider::WorldBox() const {
    unsigned long epoch = TransformEpoch();
    if (boxEpoch_ != epoch) {
        const Object* o = GetObject();
        Vec2 s = o->WorldScale();
        Vec2 c = o->WorldPosition().XY() + Vec2{offset.x * s.x, offset.y * s.y};
        float hx = std::fabs(size.x * s.x) / 2, hy = std::fabs(size.y * s.y) / 2;
        box_ = {c.x - hx, c.x + hx, c.y - hy, c.y + hy, c};
        boxEpoch_ = epoch;
    }
    return box_;
}

void BoxCollider::OnEnable() { CollidersOf(*GetWorld()).push_back(this); }

void BoxCollider::OnDisable() {
    auto& list = CollidersOf(*GetWorld());
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void BoxCollider::OnDestroy() {
    if (!GetWorld()) return;
    auto& list = CollidersOf(*GetWorld());
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

RayHit Raycast(const World& world, Vec2 o, Vec2 d) {
    RayHit best;
    float bestT = std::numeric_limits<float>::infinity();
    for (BoxCollider* c : CollidersOf(world)) {
        const BoxCollider::Box& b = c->WorldBox();
        if (o.x >= b.minX && o.x <= b.maxX && o.y >= b.minY && o.y <= b.maxY) continue;
        float t;
        if (d.y == 0 && d.x != 0) {
            if (o.y < b.minY || o.y > b.maxY) continue;
            t = d.x > 0 ? (b.minX - o.x) / d.x : (b.maxX - o.x) / d.x;
        } else if (d.x == 0 && d.y != 0) {
            if (o.x < b.minX || o.x > b.maxX) continue;
            t = d.y > 0 ? (b.minY - o.y) / d.y : (b.maxY - o.y) / d.y;
        } else {
            float t0 = -std::numeric_limits<float>::infinity(), t1 = std::numeric_limits<float>::infinity();
            auto slab = [&](float oc, float dc, float lo, float hi) {
                if (dc == 0) return oc >= lo && oc <= hi;
                float a = (lo - oc) / dc, z = (hi - oc) / dc;
                if (a > z) std::swap(a, z);
                t0 = std::max(t0, a);
                t1 = std::min(t1, z);
                return t0 <= t1;
            };
            if (!slab(o.x, d.x, b.minX, b.maxX) || !slab(o.y, d.y, b.minY, b.maxY)) continue;
            t = t0;
        }
        if (t < 0 || t >= bestT) continue;
        bestT = t;
        best.collider = c;
    }
    if (best.collider) {
        best.distance = bestT;
        best.point = o + d * bestT;
    }
    return best;
}

}  // namespace engine

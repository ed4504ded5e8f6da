#pragma once
// Signed distances to simple shapes (negative inside), the building blocks of
// the pictures the renderer paints itself. Units are whatever the caller's
// points are in.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"

namespace engine::sdf {

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Circle(Vec2 p, Vec2 centre, float radius) {
    return Distance(p, centre) - radius;
}

// A rectangle of half extents `half` whose corners are rounded by `radius`.
inline float RoundBox(Vec2 p, Vec2 centre, Vec2 half, float radius) {
    Vec2 q{std::fabs(p.x - centre.x) - half.x + radius,
           std::fabs(p.y - centre.y) - half.y + radius};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Distance to the segment a-b (a capsule of radius 0).
inline float Segment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    float len2 = Dot(ba, ba);
    float h = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * h).Length();
}

// A closed polygon, any winding, convex or not.
inline float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    float d = Dot(p - v[0], p - v[0]);
    float sign = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        float len2 = Dot(e, e);
        Vec2 b = w - e * (len2 > 0 ? std::clamp(Dot(w, e) / len2, 0.0f, 1.0f) : 0.0f);
        d = std::min(d, Dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

// The band of half thickness `half` around a shape's outline.
inline float Outline(float d, float half) {
    return std::fabs(d) - half;
}
inline float Union(float a, float b) {
    return std::min(a, b);
}
inline float Subtract(float a, float cut) {
    return std::max(a, -cut);
}
inline float Intersect(float a, float b) {
    return std::max(a, b);
}

}  // namespace engine::sdf

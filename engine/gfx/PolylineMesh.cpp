/*
 * Builds a thick line as one mesh: a four-cornered band for each pair of neighbouring points,
 * then, from 3 pixels wide up, a disc on each point. Every piece adds vertices of its own, so its
 * triangles count from the index its first Add returned.
 */
#include "engine/gfx/PolylineMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;

void AddSegment(Mesh& mesh, Vec2 a, Vec2 b, float half, SDL_Color colour) {
    Vec2 d = b - a;
    float length = d.Length();
    // Repeated points have no direction, and dividing by their zero length would spoil the
    // vertices.
    if (length <= 0) return;
    // The direction turned a quarter and scaled to half the width: from (0, 0) to (10, 0) with
    // `half` 2 it is (0, 2), so the band spans y -2..2.
    Vec2 n{-d.y / length * half, d.x / length * half};
    int i = mesh.Add(a + n, colour);
    mesh.Add(b + n, colour);
    mesh.Add(b - n, colour);
    mesh.Add(a - n, colour);
    mesh.Triangle(i, i + 1, i + 2);
    mesh.Triangle(i, i + 2, i + 3);
}

void AddDisc(Mesh& mesh, Vec2 centre, float radius, SDL_Color colour) {
    // Enough sides that the outline looks round at this size.
    int sides = std::clamp(static_cast<int>(radius * 1.5f), 8, 32);
    int middle = mesh.Add(centre, colour);
    for (int k = 0; k < sides; ++k) {
        float a = k * 2 * kPi / sides;
        mesh.Add({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, colour);
    }
    // The modulo closes the rim: with 8 sides, the last triangle joins rim vertex 7 to rim vertex
    // 0.
    for (int k = 0; k < sides; ++k)
        mesh.Triangle(middle, middle + 1 + k, middle + 1 + (k + 1) % sides);
}

}  // namespace

Mesh PolylineMesh(const std::vector<Vec2>& points, float width, SDL_Color colour) {
    Mesh mesh;
    if (points.size() < 2 || width <= 0) return mesh;
    const float half = width / 2;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        AddSegment(mesh, points[i], points[i + 1], half, colour);
    // Thin lines need no discs: the gaps at their corners are under a pixel.
    if (width >= 3)
        for (Vec2 p : points) AddDisc(mesh, p, half, colour);
    return mesh;
}

}  // namespace engine

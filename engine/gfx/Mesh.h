/*
 * Collects vertices and the index triples that join them into triangles, and converts colours
 * between floats and bytes. Vertices are added first, and the indices Add returns are then passed
 * to Triangle, so triangles can share corners.
 */
#pragma once
// Triangles in pixels, ready for SDL_RenderGeometry.
#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    int Add(Vec2 position, SDL_Color colour, Vec2 uv = {}) {
        vertices.push_back({{position.x, position.y}, colour, {uv.x, uv.y}});
        return static_cast<int>(vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    bool Empty() const { return indices.empty(); }
};

// A colour (components 0..1) in bytes.
inline SDL_Color ToSdlColor(Color c) {
    // Clamping keeps the cast in range and the half rounds to nearest: 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

inline Color FromSdlColor(SDL_Color c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

}  // namespace engine

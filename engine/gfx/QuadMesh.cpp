#include "engine/gfx/QuadMesh.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;

// Maps points of the unit rectangle (-0.5..0.5, y up) onto the screen.
struct Placement {
    Vec2 centre, size;
    float cosA, sinA;

    explicit Placement(const PixelRect& r)
        : centre(r.centre),
          size(r.size),
          cosA(std::cos(r.rotation * kPi / 180)),
          sinA(std::sin(r.rotation * kPi / 180)) {}

    Vec2 ToScreen(Vec2 unit) const {
        float x = unit.x * size.x, y = unit.y * size.y;
        // Counter-clockwise with y up, then flipped into pixel rows.
        return {centre.x + x * cosA - y * sinA, centre.y - (x * sinA + y * cosA)};
    }
    static Vec2 ToUv(Vec2 unit) { return {unit.x + 0.5f, 0.5f - unit.y}; }
};

Mesh Box(const Placement& at, float right, SDL_Color colour) {
    Mesh mesh;
    const Vec2 corners[] = {{-0.5f, 0.5f}, {right, 0.5f}, {right, -0.5f}, {-0.5f, -0.5f}};
    for (Vec2 c : corners) mesh.Add(at.ToScreen(c), colour, Placement::ToUv(c));
    mesh.Triangle(0, 1, 2);
    mesh.Triangle(0, 2, 3);
    return mesh;
}

// Where the ray from the centre at `angle` (clockwise from up) leaves the
// unit square.
Vec2 EdgePoint(float angle) {
    Vec2 d{std::sin(angle), std::cos(angle)};
    float reach = 0.5f / std::fmax(std::fabs(d.x), std::fabs(d.y));
    return d * reach;
}

// A fan from the centre. Between two corners the edge is straight, so the
// corners and the two ends of the sweep are all the fan needs.
Mesh Sweep(const Placement& at, float amount, SDL_Color colour) {
    Mesh mesh;
    const float end = amount * 2 * kPi;
    int centre = mesh.Add(at.ToScreen({0, 0}), colour, Placement::ToUv({0, 0}));
    int previous = -1;
    auto addEdge = [&](float angle) {
        Vec2 p = EdgePoint(angle);
        int index = mesh.Add(at.ToScreen(p), colour, Placement::ToUv(p));
        if (previous >= 0) mesh.Triangle(centre, previous, index);
        previous = index;
    };
    addEdge(0);
    for (int corner = 0; corner < 4; ++corner) {
        float angle = (corner * 2 + 1) * kPi / 4;
        if (angle < end) addEdge(angle);
    }
    addEdge(end);
    return mesh;
}

}  // namespace

Mesh QuadMesh(const PixelRect& rect, FillMethod fill, float amount, SDL_Color colour) {
    Placement at(rect);
    amount = Clamp01(amount);
    switch (fill) {
        case FillMethod::Horizontal:
            return amount > 0 ? Box(at, amount - 0.5f, colour) : Mesh{};
        case FillMethod::Radial:
            return amount > 0 ? Sweep(at, amount, colour) : Mesh{};
        case FillMethod::None:
            break;
    }
    return Box(at, 0.5f, colour);
}

}  // namespace engine

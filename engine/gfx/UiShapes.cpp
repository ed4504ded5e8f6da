/*
 * Paints the built-in shapes from signed distance functions, which are negative inside a shape and
 * positive outside. Coordinates run over a square of about 128 units with y growing downwards,
 * whatever the canvas size, so a painter works unchanged at each level. Within a painter, later
 * fills cover earlier ones, so the order of calls is the stacking order. Subtracting from a
 * distance grows a shape, and adding to it pulls the outline inwards. The table at the end ties
 * names to painters, and FindUiShape looks them up there.
 */
#include "engine/gfx/UiShapes.h"

#include <cmath>

#include "engine/gfx/Sdf.h"

namespace engine {
namespace {

using sdf::Circle;
using sdf::Outline;
using sdf::RoundBox;

constexpr float kPi = 3.14159265f;
constexpr Vec2 kMid{64, 64};

// With y pointing down, positive degrees turn clockwise on screen: (10, 0) about the origin by 90
// becomes (0, 10).
Vec2 Rotate(Vec2 p, Vec2 centre, float degrees) {
    float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    Vec2 d = p - centre;
    return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

// A vertical gradient from `top` at y0 to `bottom` at y1.
auto Vertical(Color top, Color bottom, float y0, float y1) {
    // Captures by value because the function outlives this call. y0 and y1 must differ, or the
    // division fails.
    return [=](Vec2 p) { return Mix(top, bottom, (p.y - y0) / (y1 - y0)); };
}

std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner, int points) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and alternates outer and inner corners. Five points make ten corners,
        // 36 degrees apart.
        float a = -kPi / 2 + i * kPi / points;
        float r = i % 2 == 0 ? outer : inner;
        v.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return v;
}

// A four-pointed star with hollow sides.
std::vector<Vec2> SparklePoints(Vec2 centre, float radius) {
    std::vector<Vec2> v;
    for (int i = 0; i < 64; ++i) {
        float t = i * 2 * kPi / 64, c = std::cos(t), s = std::sin(t);
        // Cubing pulls the sides in: the tips lie at the full radius, but at 45 degrees both parts
        // are about 0.354, only half the radius from the centre.
        v.push_back({centre.x + radius * c * c * c, centre.y + radius * s * s * s});
    }
    return v;
}

// --- tiles -----------------------------------------------------------------

// The tile's face sits above a darker edge, so a board reads as raised pieces.
void PaintTile(ShapeCanvas& c) {
    auto edge = [](Vec2 p) { return RoundBox(p, {64, 65}, {61, 60}, 20); };
    auto face = [](Vec2 p) { return RoundBox(p, {64, 60}, {60, 56}, 19); };
    // Grown by 1.2 and painted first, so just a soft fringe shows around the edge.
    c.FillColor([&](Vec2 p) { return edge(p) - 1.2f; }, Hex(0x5E4626, 0.55f));
    c.Fill(edge, Vertical(Hex(0xC9A874), Hex(0x8E6C3E), 90, 126));
    c.Fill(face, Vertical(Hex(0xFFFEF8), Hex(0xEFE3C8), 4, 116));
    // Bevel: a light rim at the top of the face, a shaded one at its foot.
    c.Fill([&](Vec2 p) { return Outline(face(p) + 2.5f, 2.5f); },
           Vertical(Hex(0xFFFFFF, 0.9f), Hex(0xB8996A, 0.45f), 8, 112));
}

// High contrast: the same tile ringed by a thick near-black edge, so each piece stands
// apart from its neighbours and from a dark board.
void PaintTileStrong(ShapeCanvas& c) {
    PaintTile(c);
    // Must match the face in PaintTile, or the ring no longer follows the tile's border.
    auto face = [](Vec2 p) { return RoundBox(p, {64, 60}, {60, 56}, 19); };
    c.FillColor([&](Vec2 p) { return Outline(face(p) + 3, 4.5f); }, Hex(0x120C04));
}

void PaintTilePicked(ShapeCanvas& c) {
    PaintTile(c);
    auto face = [](Vec2 p) { return RoundBox(p, {64, 60}, {60, 56}, 19); };
    c.FillColor(face, Hex(0xFFF0A0, 0.30f));
    // A warm glow inside the border, fading towards the middle.
    c.Fill(face, [&](Vec2 p) {
        // Full strength down to 5 units inside the border, gone at 17. At a depth of 11, t is 0.5
        // and the alpha 0.6 * 0.25 = 0.15.
        float t = 1 - Clamp01((-face(p) - 5) / 12);
        return Hex(0xFFD23F, 0.6f * t * t);
    });
    // The wide band goes first and the thin pale line on top, both centred 3 units inside the
    // face.
    c.FillColor([&](Vec2 p) { return Outline(face(p) + 3, 3.2f); }, Hex(0xFFB400));
    c.FillColor([&](Vec2 p) { return Outline(face(p) + 3, 1.0f); }, Hex(0xFFF4C0, 0.9f));
}

void PaintEmpty(ShapeCanvas& c) {
    auto cell = [](Vec2 p) { return RoundBox(p, kMid, {58, 58}, 18); };
    // Nearly transparent, so whatever lies behind the cell shows through.
    c.FillColor(cell, Hex(0xFFFFFF, 0.07f));
    c.FillColor([&](Vec2 p) { return Outline(cell(p) + 1.5f, 1.5f); }, Hex(0xFFFFFF, 0.22f));
}

// --- frames and bars ---------------------------------------------------------

void PaintPanel(ShapeCanvas& c) {
    auto panel = [](Vec2 p) { return RoundBox(p, kMid, {62, 62}, 26); };
    c.Fill(panel, Vertical(Hex(0x2A3558, 0.92f), Hex(0x151B2E, 0.92f), 2, 126));
    c.FillColor([&](Vec2 p) { return Outline(panel(p) + 1.5f, 1.5f); }, Hex(0xFFFFFF, 0.18f));
    // The inner line fades to nothing at y 40, so only the upper part catches light.
    c.Fill([&](Vec2 p) { return Outline(panel(p) + 4.5f, 1.0f); },
           Vertical(Hex(0xFFFFFF, 0.10f), Hex(0xFFFFFF, 0.0f), 4, 40));
}

// A pill: the renderer keeps its round ends and stretches the middle.
// White so a tint gives it its colour; the foot is shaded for depth.
void PaintButton(ShapeCanvas& c) {
    // The rim reaches down to y 127 and the face to 121, which leaves a grey foot 6 units deep.
    auto rim = [](Vec2 p) { return Circle(p, {64, 66}, 61); };
    auto face = [](Vec2 p) { return Circle(p, {64, 62}, 59); };
    c.FillColor([&](Vec2 p) { return rim(p) - 1; }, Hex(0x000000, 0.25f));
    c.FillColor(rim, Hex(0xA9A9A9));
    c.Fill(face, Vertical(Hex(0xFFFFFF), Hex(0xDCDCDC), 3, 121));
    // p.y - 44 is negative above y 44, so the intersection keeps only the upper arc.
    c.Fill([&](Vec2 p) { return sdf::Intersect(Outline(face(p) + 3, 2), p.y - 44); },
           Vertical(Hex(0xFFFFFF, 0.9f), Hex(0xFFFFFF, 0.0f), 4, 44));
}

void PaintBar(ShapeCanvas& c) {
    c.FillColor([](Vec2 p) { return Circle(p, kMid, 63); }, Hex(0xFFFFFF));
}

// --- icons -------------------------------------------------------------------

void PaintCircle(ShapeCanvas& c) {
    c.FillColor([](Vec2 p) { return Circle(p, kMid, 62); }, Hex(0xFFFFFF));
}

void PaintRing(ShapeCanvas& c) {
    c.FillColor([](Vec2 p) { return Outline(Circle(p, kMid, 54), 8); }, Hex(0xFFFFFF));
}

void PaintStar(ShapeCanvas& c) {
    // Centred at 68, below the middle, because a five-pointed star reaches further up than down.
    // The 4 taken off the distance below rounds the tips.
    const auto outer = StarPoints({64, 68}, 58, 25, 5);
    const auto inner = StarPoints({64, 68}, 44, 19, 5);
    auto star = [&](Vec2 p) { return sdf::Polygon(p, outer) - 4; };
    c.FillColor([&](Vec2 p) { return star(p) - 1.5f; }, Hex(0x9A5800, 0.9f));
    c.Fill(star, Vertical(Hex(0xFFE680), Hex(0xFF9F0A), 10, 120));
    c.Fill([&](Vec2 p) { return sdf::Polygon(p, inner) - 2; },
           Vertical(Hex(0xFFF6C8, 0.8f), Hex(0xFFC93A, 0.0f), 20, 90));
}

void PaintLock(ShapeCanvas& c) {
    auto shackle = [](Vec2 p) {
        // The cut at y 74 lies below the body's top at 56, so the body, painted later, hides the
        // open ends.
        return sdf::Intersect(Outline(RoundBox(p, {64, 56}, {27, 40}, 27), 7.5f), p.y - 74);
    };
    auto body = [](Vec2 p) { return RoundBox(p, {64, 88}, {42, 32}, 11); };
    auto keyhole = [](Vec2 p) {
        return sdf::Union(Circle(p, {64, 82}, 8.5f), RoundBox(p, {64, 96}, {4, 11}, 3));
    };
    c.FillColor([&](Vec2 p) { return shackle(p) - 2; }, Hex(0x4A505C));
    c.Fill(shackle, Vertical(Hex(0xE8ECF2), Hex(0x9AA3B0), 14, 70));
    c.FillColor([&](Vec2 p) { return body(p) - 2; }, Hex(0x8A5200));
    c.Fill(body, Vertical(Hex(0xFFD866), Hex(0xE59A12), 56, 120));
    c.Fill([&](Vec2 p) { return sdf::Intersect(Outline(body(p) + 3, 1.5f), p.y - 75); },
           Vertical(Hex(0xFFF6D0, 0.9f), Hex(0xFFF6D0, 0.0f), 58, 75));
    c.FillColor(keyhole, Hex(0x5A3300));
}

void PaintBomb(ShapeCanvas& c) {
    const Vec2 centre{58, 78};
    auto ball = [&](Vec2 p) { return Circle(p, centre, 44); };
    // Turning the sample point by -45 degrees about the cap's centre makes the cap itself appear
    // turned by +45.
    auto cap = [](Vec2 p) { return RoundBox(Rotate(p, {88, 44}, -45), {88, 44}, {12, 9}, 3); };
    auto fuse = [](Vec2 p) {
        // A short curve out of the cap, as a few straight pieces.
        Vec2 a{94, 38}, b{104, 18}, m{114, 34};
        float d = 1e9f;
        Vec2 prev = a;
        for (int i = 1; i <= 8; ++i) {
            float t = i / 8.0f, u = 1 - t;
            // A quadratic curve from a to b, pulled towards m. Halfway, at t 0.5, it passes
            // through (106.5, 31).
            Vec2 q = a * (u * u) + m * (2 * u * t) + b * (t * t);
            d = std::min(d, sdf::Segment(p, prev, q));
            prev = q;
        }
        // The distance to the nearest piece less 3.2 gives a stroke with round ends and joints.
        return d - 3.2f;
    };
    // Painted from back to front: the cap covers the fuse's lower end, and the ball covers the
    // cap's foot.
    c.FillColor([&](Vec2 p) { return fuse(p) - 1.5f; }, Hex(0x3A2A14));
    c.FillColor(fuse, Hex(0xD9B27A));
    c.FillColor([&](Vec2 p) { return cap(p) - 2; }, Hex(0x101218));
    c.Fill(cap, Vertical(Hex(0x8E96A6), Hex(0x555C6B), 32, 56));
    c.FillColor([&](Vec2 p) { return ball(p) - 2; }, Hex(0x05060A));
    c.Fill(ball, [&](Vec2 p) {
        // Lightest around a point up and left of the centre, which makes the flat disc look round.
        return Mix(Hex(0x4A5266), Hex(0x12151D), Distance(p, {40, 60}) / 70);
    });
    c.FillColor([](Vec2 p) { return Circle(p, {38, 58}, 9); }, Hex(0xFFFFFF, 0.45f));
    const auto spark = SparklePoints({104, 17}, 15);
    c.Glow([](Vec2 p) { return Circle(p, {104, 17}, 3); }, Hex(0xFFB020, 0.8f), 14);
    c.FillColor([&](Vec2 p) { return sdf::Polygon(p, spark); }, Hex(0xFFF2A8));
}

void PaintSparkle(ShapeCanvas& c) {
    const auto big = SparklePoints(kMid, 60);
    // The glow comes first so that the star stays crisp on top.
    c.Glow([](Vec2 p) { return Circle(p, kMid, 6); }, Hex(0xFFF3B0, 0.75f), 34);
    c.FillColor([&](Vec2 p) { return sdf::Polygon(p, big); }, Hex(0xFFFFFF));
}

}  // namespace

const std::vector<UiShape>& UiShapes() {
    // Built once on first use and never changed, so pointers from FindUiShape stay valid. A slice
    // of 0.49 leaves only 2 percent of the side to stretch between the round ends.
    static const std::vector<UiShape> shapes{
        {"tile", 128, 0.25f, PaintTile},
        {"tile_picked", 128, 0.25f, PaintTilePicked},
        {"empty", 128, 0.25f, PaintEmpty},
        {"panel", 128, 0.25f, PaintPanel},
        {"button", 128, 0.49f, PaintButton},
        {"bar", 128, 0.49f, PaintBar},
        {"circle", 256, 0, PaintCircle},
        {"ring", 256, 0, PaintRing},
        {"star", 256, 0, PaintStar},
        {"lock", 256, 0, PaintLock},
        {"bomb", 256, 0, PaintBomb},
        {"sparkle", 256, 0, PaintSparkle},
        {"tile_strong", 128, 0.25f, PaintTileStrong},
    };
    return shapes;
}

// Matches the whole name, case included, by walking the table. Callers must handle null.
const UiShape* FindUiShape(std::string_view name) {
    for (const UiShape& s : UiShapes())
        if (name == s.name) return &s;
    return nullptr;
}

}  // namespace engine

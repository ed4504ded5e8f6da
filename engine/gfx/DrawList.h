#pragma once
// What one frame draws, in world units (y up, origin at the screen's centre),
// in drawing order. The world produces it; a backend turns it into pixels.
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gfx/Sprite.h"
#include "engine/platform/PlayArea.h"

namespace engine {

enum class FillMethod { None, Horizontal, Radial };

// A picture stretched over a rectangle.
struct DrawQuad {
    Vec2 center;
    Vec2 size;           // world units
    float rotation = 0;  // degrees, counter-clockwise
    Sprite sprite;       // empty: a plain rectangle of `color`
    Color color;         // tint (multiplied with the picture), alpha included
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;  // 0..1: share shown, from the left or clockwise from the top
    bool operator==(const DrawQuad&) const = default;
};

enum class TextAlign { Left, Center, Right };

// A text inside a box; '\n' breaks lines.
struct DrawText {
    Vec2 center;
    Vec2 size;  // the box, world units
    std::string text;
    float fontSize = 0.5f;  // line height, world units
    Color color;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    float growth = 1;  // the line height may grow up to this factor while the text fits its box
    bool operator==(const DrawText&) const = default;
};

// A line through points.
struct DrawLine {
    std::vector<Vec2> points;
    float width = 0.1f;  // world units
    Color color;
    bool operator==(const DrawLine&) const = default;
};

using DrawItem = std::variant<DrawQuad, DrawText, DrawLine>;

struct DrawList {
    // The visible part of the world: worldWidth units across, centred on the origin.
    float worldWidth = 10.8f;
    float worldHeight = 19.2f;
    // Where that view lands on the target, in its pixels; the rest of the target
    // is cleared and left empty. An empty box means the whole target.
    PixelBox area;
    Color clear{0.08f, 0.10f, 0.16f, 1};
    std::vector<DrawItem> items;
    // Equal lists make equal pictures: a window need not draw a frame again.
    bool operator==(const DrawList&) const = default;
};

}  // namespace engine

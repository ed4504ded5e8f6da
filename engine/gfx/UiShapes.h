#pragma once
// The "ui:" pictures: frames, buttons, bars and icons the renderer paints
// itself instead of loading art.
#include <string_view>
#include <vector>

#include "engine/gfx/ShapeCanvas.h"

namespace engine {

struct UiShape {
    const char* name;  // the part after "ui:"
    int pixels;        // size of the sharpest painting
    // Share of the picture's side kept unstretched at each corner when drawn
    // into a rectangle of another shape (a frame or pill keeps its round
    // corners); 0 stretches the whole picture.
    float slice;
    void (*paint)(ShapeCanvas&);
};

// Every shape, in the order a preview shows them.
const std::vector<UiShape>& UiShapes();
// The shape called `name` (without "ui:"), or null.
const UiShape* FindUiShape(std::string_view name);

}  // namespace engine

/*
 * Computes a centred block of fixed-size cells and writes each child's layout from its index,
 * touching only children that are out of place.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/data/Schema.h"

namespace engine {

void GridLayout::Apply() {
    Object* o = GetObject();
    std::vector<Object*> cells;
    // Children left out here take up no cell, so hiding one closes the gap and moves the later
    // ones up.
    for (auto& c : o->Children())
        if (c->ActiveSelf() && c->HasRect() && !c->IsMarkedForDestroy()) cells.push_back(c.get());
    if (cells.empty()) return;
    int cols = std::max(1, constraintCount);
    float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
    Vec2 parentSize = o->HasRect() ? o->RectSize() : Vec2{blockW, 0};
    // Three columns of 100 with spacing 10 make a block of 320: left is -160 and the cell centres
    // fall at -110, 0 and 110.
    float left = -blockW / 2;
    float top = parentSize.y / 2 - paddingTop;
    for (size_t i = 0; i < cells.size(); ++i) {
        // With 3 columns, index 4 lands in row 1, column 1. Rows go down, so r is subtracted from
        // top.
        int r = static_cast<int>(i) / cols, c = static_cast<int>(i) % cols;
        RectLayout want = cells[i]->Rect();
        want.anchor = {0.5f, 0.5f};
        want.size = cellSize;
        want.anchoredPosition = {left + c * (cellSize.x + spacing.x) + cellSize.x / 2,
                                 top - r * (cellSize.y + spacing.y) - cellSize.y / 2};
        // Only real moves count as changes: caches of world positions stay valid otherwise.
        const RectLayout& now = cells[i]->Rect();
        if (now.anchor != want.anchor || now.size != want.size ||
            now.anchoredPosition != want.anchoredPosition)
            cells[i]->SetRect(want);
    }
}

ONET_TYPE_TABLE(GridLayout)

void GridLayout::Describe(Schema<GridLayout>& s) {
    s.Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("constraintCount", &GridLayout::constraintCount)
        .Field("paddingTop", &GridLayout::paddingTop);
}

}  // namespace engine

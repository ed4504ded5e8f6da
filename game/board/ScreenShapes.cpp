/*
 * Measures the play area's height against its width and finds the layout row for that ratio by
 * walking a constant table from the top.
 */
#include "game/board/ScreenShapes.h"

#include "engine/core/World.h"

namespace onet {
namespace {
// Enough for the fixed boards to fill the room a 9:21 phone leaves them.
constexpr float kGrow = 1.5f;
// Bounds must keep falling from row to row: a lower one placed earlier would also catch the taller
// screens.
constexpr ScreenShape kScreenShapes[] = {
    {2.3, "9:21", 0, 0, false, kGrow},   {2.201, "9:20", 0, 0, false, kGrow},
    {2.101, "9:19", 0, 0, false, kGrow}, {1.901, "9:18", 0, 0, false, kGrow},
    {1.801, "9:17", 0, 0, false, 1},     {1.701, "9:16", 0, 0, false, 1},
    {1.601, "3:5", 625, 77, false, 1},   {1.501, "10:16", 600, 73, false, 1},
    {1.401, "2:3", 560, 65, true, 1},    {1.301, "3:4", 495, 60, true, 1},
};
}  // namespace

float ScreenRatio(const engine::World& w) {
    return static_cast<float>(w.PlayAreaHeight()) / static_cast<float>(w.PlayAreaWidth());
}

const ScreenShape* ShapeFor(float ratio) {
    // A ratio of 2.0 fails 2.3, 2.201 and 2.101, then takes the 1.901 row; 1.3 passes no row and
    // gives null.
    for (const ScreenShape& shape : kScreenShapes)
        if (static_cast<double>(ratio) > shape.above) return &shape;
    return nullptr;
}

}  // namespace onet

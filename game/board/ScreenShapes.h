#pragma once
// The shapes of screen the play screen lays itself out for, tried from the tallest down: the
// first row whose test holds applies. Taller screens keep the board's own settings and the
// display's panels where the display put them, and from 9:18 on their board grows into the
// room to spare between the panels, so its tiles are as large as the screen allows; wider
// ones move the top panel down, get smaller cells and, from 2:3 on, two more columns.
namespace engine {
class World;
}

namespace onet {

struct ScreenShape {
    double above;  // the screen's height / width must be strictly greater
    const char* label;
    float popUpY;    // 0: the top panel stays where the display put it
    float cellSize;  // for 16 rows; 0: the board's own
    bool moreColumns;
    float boardGrowsUpTo = 1;  // how many times its size the board may grow to fill its room
};

// The screen's height over its width.
float ScreenRatio(const engine::World& world);

// The row a screen of this ratio takes; null when none holds.
const ScreenShape* ShapeFor(float ratio);

}  // namespace onet

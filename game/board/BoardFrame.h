#pragma once
// The room a board has on the screen, and fitting its grid into it. On short
// screens the cells the board asks for can make a grid taller than the space
// between the display's top panel and its bottom bar; such a grid is moved,
// and scaled down when it must, until it lies inside.
#include <vector>

#include "engine/ui/Widget.h"

namespace onet {

class OnetItem;

// The board's rectangle, less what the display's panels at the top and bottom cover (each
// placed for the current screen first), with a small gap to each; world units.
engine::WorldRect BoardFrame(const engine::World& world, const engine::Object& board);

// The room between the display's panels (each placed for the current screen first, with a
// small gap to each), as wide as the board's rectangle; world units.
engine::WorldRect RoomBetweenPanels(const engine::World& world, const engine::Object& board);

// The smallest rectangle holding every one of the tiles, in world units; empty without tiles.
engine::WorldRect BlockOf(const std::vector<OnetItem*>& tiles);

// Scales the board about its centre (never up) and moves it so that `block`, a part of
// the board in world units, lies inside `frame`; a block that already fits is left where it is.
void FitBlockToFrame(engine::Object& board, const engine::WorldRect& block,
                     const engine::WorldRect& frame);

// On a screen with room to spare: grows the board about its centre, at most `most` times,
// until `block` fills `frame` across or down with `sideRoom` left at each side (the ring's
// columns), and centres the block there. A block that can't grow is left as it is.
void GrowBlockIntoFrame(engine::Object& board, const engine::WorldRect& block, float sideRoom,
                        const engine::WorldRect& frame, float most);

// The same for the block of the board's tiles.
void FitBoardToFrame(engine::Object& board, const std::vector<OnetItem*>& tiles,
                     const engine::WorldRect& frame);

// A link's path as it is drawn: a corner in the ring above or below the grid is kept
// `halfWidth` clear of the display's panels, so a line through the ring never covers the
// score card and clock or the bottom bar. Where the gap is narrower the line runs over the
// edge of the grid's outer tiles instead.
std::vector<engine::Vec2> PathClearOfPanels(const engine::World& world,
                                            std::vector<engine::Vec2> path, float halfWidth);

}  // namespace onet

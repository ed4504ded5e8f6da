#pragma once
// The keys on a bare board: a cursor that walks from tile to tile. It is the
// keys' focus put on a tile, so Enter picks the tile as a tap would.
#include "engine/platform/KeyAction.h"

namespace engine {
class World;
}

namespace onet {

class HandleGameplay;

// Arrows move the cursor to the nearest tile in play that way, over empty cells;
// Tab to the next tile in the board's order. The first key, with no tile under the
// cursor, puts it beside the tile it was on if that one has just gone, else on the top
// row's leftmost tile.
// Enter with the cursor on a tile is left to the focus, which presses it. True when
// the key was used here.
bool MoveBoardCursor(engine::World& world, const HandleGameplay& board, engine::KeyAction action);
// Whether a tap could reach a tile in play: false under a panel or an advert.
bool BoardReachable(const engine::World& world, const HandleGameplay& board);

}  // namespace onet

#pragma once
// Whether a board at rest still has a move: two tiles of one picture that a link of at most three
// segments through free cells and the ring can join. The answer is the same as asking every
// tile's hint search, only much cheaper, so the board can ask it after every link.
#include "game/board/CellGrid.h"

namespace onet {

// True when some pair of tiles with the same picture can be linked.
bool AnyMoveExists(const CellGrid& grid);

}  // namespace onet

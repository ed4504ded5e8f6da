#pragma once
// What the autoplay sees on a board: the pairs that link now, found with the
// board's own link search (no hint is spent and nothing on the board changes),
// and which of them would strand a locked tile.
#include <vector>

namespace onet {

class HandleGameplay;
class OnetItem;

struct PairMove {
    OnetItem* first = nullptr;   // tapped first: the waiting tile
    OnetItem* second = nullptr;  // tapped second: the search runs from here
};

// Every pair of tiles in play, with the same picture, that a link joins now.
std::vector<PairMove> LinkablePairs(HandleGameplay& board);

// Whether a link joins the pair now.
bool Links(HandleGameplay& board, const PairMove& move);

// True when linking the pair leaves its picture with tiles that can never all be
// matched: a locked tile needs two links, and a tile can't link with itself, so
// what is left of a picture must not be one tile owing more links than the rest.
bool StrandsALock(const HandleGameplay& board, const PairMove& move);

}  // namespace onet

#include "app/AutoplayMoves.h"

#include <algorithm>

#include "game/board/HandleGameplay.h"
#include "game/tiles/LinkSearch.h"
#include "game/tiles/OnetItem.h"

namespace onet {
namespace {

std::vector<OnetItem*> TilesInPlay(const HandleGameplay& board) {
    std::vector<OnetItem*> tiles;
    for (OnetItem* t : board.onetItems)
        if (t->IsEnabled() && !t->GetObject()->IsMarkedForDestroy()) tiles.push_back(t);
    return tiles;
}

// Links a tile still owes before it leaves: two while locked, one otherwise.
int LinksOwed(const OnetItem& tile) {
    return tile.IsLocked() ? 2 : 1;
}

}  // namespace

bool Links(HandleGameplay& board, const PairMove& move) {
    if (board.Pitch() <= 0 || move.first == move.second || move.first->ID != move.second->ID)
        return false;
    SearchScratch scratch;
    // As the second tap runs it: from the second tile to the waiting one.
    return CheckCollideSearch(board.CurrentProber(), board.Geometry(), move.second->Centre(),
                              move.second->ID, move.first->Centre(), move.first->index, scratch)
        .found;
}

std::vector<PairMove> LinkablePairs(HandleGameplay& board) {
    std::vector<PairMove> pairs;
    std::vector<OnetItem*> tiles = TilesInPlay(board);
    for (size_t a = 0; a < tiles.size(); ++a)
        for (size_t b = a + 1; b < tiles.size(); ++b)
            if (Links(board, {tiles[a], tiles[b]})) pairs.push_back({tiles[a], tiles[b]});
    return pairs;
}

bool StrandsALock(const HandleGameplay& board, const PairMove& move) {
    // An explosion mark takes the rest of the picture with it: nothing is left to strand.
    if (move.first->IsExplosion() || move.second->IsExplosion()) return false;
    int total = 0, most = 0;
    for (OnetItem* t : TilesInPlay(board)) {
        if (t->ID != move.first->ID) continue;
        int owed = LinksOwed(*t) - (t == move.first || t == move.second ? 1 : 0);
        total += owed;
        most = std::max(most, owed);
    }
    return most > total - most;
}

}  // namespace onet

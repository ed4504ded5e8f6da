#pragma once
// The fixed positions the benchmarks measure: the board files of a folder, and each one set up
// on a real board of the game (templates, world, frame loop), the way a level reaches play.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/store/Store.h"
#include "game/board/BoardFile.h"
#include "game/board/HandleGameplay.h"
#include "game/tiles/OnetItem.h"

namespace onet::bench {

// Every "*.txt" of the folder as a Large board, by file name. A file that cannot be read is
// reported on standard error, with its place, and left out.
std::vector<BoardFile> ReadLargeBoards(const std::string& folder);

// One board file's position on a Large board of the game: tiles at rest on their cells, the
// pitch measured, play started (corner cells recorded), then each cell given the file's
// picture or taken off the board. Owns its world; one position at a time, as the board and the
// game controller publish themselves in static slots.
class FixedPosition {
public:
    // Null with the reason when the game could not set the position up.
    static std::unique_ptr<FixedPosition> Build(const BoardFile& file, std::string& error);
    ~FixedPosition();
    FixedPosition(const FixedPosition&) = delete;
    FixedPosition& operator=(const FixedPosition&) = delete;

    HandleGameplay& Board() const { return *board_; }
    // The tile standing in grid cell (r, c), or null for a free cell.
    OnetItem* TileAt(int r, int c) const;
    // The grid cell a tile stands in.
    void CellOf(const OnetItem& tile, int& r, int& c) const;

private:
    FixedPosition() = default;
    std::string SetUp(const BoardFile& file);
    std::string StepUntilFrozen();
    std::string Lay(const BoardFile& file);

    std::unique_ptr<engine::Store> store_;
    std::unique_ptr<engine::TemplateLibrary> templates_;
    std::unique_ptr<engine::World> world_;
    HandleGameplay* board_ = nullptr;
    int rows_ = 0, cols_ = 0;
    std::vector<OnetItem*> cells_;  // row by row
};

}  // namespace onet::bench

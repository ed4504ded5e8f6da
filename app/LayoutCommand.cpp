/*
 * Reads a requested layout and lays it on a board in two separate passes. ParseLayout checks the
 * command against a grid size and stops at the first problem. ApplyLayout then compares the result
 * with the live board and looks up the tiles before it changes one, so a refused layout leaves the
 * board as it was. Throughout, an empty string means success and other text is the reason for
 * refusal.
 */
#include "app/LayoutCommand.h"

#include <algorithm>
#include <climits>

#include "app/ScriptArgs.h"
#include "game/board/HandleGameplay.h"
#include "game/tiles/OnetItem.h"

namespace onet {
namespace {

using Json = nlohmann::json;
using Cells = std::vector<std::pair<int, int>>;

// A plain search through the list, so a cell listed twice counts the same as once.
bool Has(const Cells& cells, int row, int col) {
    return std::find(cells.begin(), cells.end(), std::make_pair(row, col)) != cells.end();
}

// The pictures, one list per row of the board.
std::string ReadIds(const Json& c, BoardLayout& out) {
    // Indexing a const JSON value with a key it lacks is undefined, so contains has to come first.
    if (!c.contains("ids") || !c["ids"].is_array()) return "\"ids\" must be a list of rows";
    const Json& ids = c["ids"];
    // Together with the check on row length this makes the list exactly rows × cols long, which
    // BoardLayout::Id relies on when it indexes without a check.
    if (static_cast<int>(ids.size()) != out.rows)
        return "the board has " + std::to_string(out.rows) + " rows, \"ids\" has " +
               std::to_string(ids.size());
    for (int r = 0; r < out.rows; ++r) {
        const Json& row = ids[static_cast<size_t>(r)];
        if (!row.is_array() || static_cast<int>(row.size()) != out.cols)
            return "row " + std::to_string(r) + " must list " + std::to_string(out.cols) +
                   " pictures";
        for (const Json& v : row) {
            const std::optional<long long> id = args::WholeValue(v, -1, INT_MAX);
            if (!id)
                return "row " + std::to_string(r) + ": pictures are whole numbers from 0 to " +
                       std::to_string(INT_MAX) + ", or -1 for no tile";
            // Row after row: with 3 columns, the picture of row 1, column 2 lands at index 1 * 3 +
            // 2 = 5.
            out.ids.push_back(static_cast<int>(*id));
        }
    }
    return {};
}

// An optional list of [row, col] cells of the board under key.
std::string ReadCells(const Json& c, const char* key, int rows, int cols, Cells& out) {
    // The key is optional: without it no cell gets this mark.
    if (!c.contains(key)) return {};
    const std::string name = std::string("\"") + key + "\"";
    if (!c[key].is_array()) return name + " must be a list of [row, col]";
    for (const Json& rc : c[key]) {
        // Shape and type are checked before the range, so a malformed entry and a cell off the
        // board get different messages. On a board of 4 rows and 5 columns [3, 4] passes, while
        // [4, 0] is reported as no cell.
        if (!rc.is_array() || rc.size() != 2 || !rc[0].is_number_integer() ||
            !rc[1].is_number_integer())
            return name + " entries are [row, col]";
        const std::optional<long long> r = args::WholeValue(rc[0], 0, rows - 1),
                                       k = args::WholeValue(rc[1], 0, cols - 1);
        if (!r || !k) return name + ": no cell " + rc.dump();
        out.push_back({static_cast<int>(*r), static_cast<int>(*k)});
    }
    return {};
}

}  // namespace

bool BoardLayout::Locked(int row, int col) const {
    return Has(locked, row, col);
}

bool BoardLayout::Explosion(int row, int col) const {
    return Has(explosion, row, col);
}

bool BoardLayout::TakesTilesOff() const {
    return std::find(ids.begin(), ids.end(), -1) != ids.end();
}

std::optional<BoardLayout> ParseLayout(const Json& command, int rows, int cols,
                                       std::string& error) {
    BoardLayout layout;
    layout.rows = rows;
    layout.cols = cols;
    // Each reader runs only while the error is still empty, so the first problem is the one
    // reported, and text left in error by the caller is overwritten.
    error = ReadIds(command, layout);
    if (error.empty()) error = ReadCells(command, "locked", rows, cols, layout.locked);
    if (error.empty()) error = ReadCells(command, "explosion", rows, cols, layout.explosion);
    if (!error.empty()) return std::nullopt;
    return layout;
}

std::string ApplyLayout(HandleGameplay& board, const BoardLayout& layout) {
    // The layout carries the size it was parsed for, which need not be the size of this board.
    if (layout.rows != board.Rows() || layout.cols != board.Columns())
        return "the layout is " + std::to_string(layout.rows) + " × " +
               std::to_string(layout.cols) + ", the board " + std::to_string(board.Rows()) + " × " +
               std::to_string(board.Columns());
    if (layout.TakesTilesOff() && !board.LayoutFrozen())
        return "tiles can only be taken off once the board has frozen its layout (one second "
               "after it starts)";
    // Which tile stands in which cell now, looked up before any tile moves or goes.
    std::vector<OnetItem*> grid;
    for (int r = 0; r < layout.rows; ++r)
        for (int k = 0; k < layout.cols; ++k) {
            OnetItem* tile = board.TileAt(r, k);
            // Only a cell that is to show a picture needs a tile; -1 on an empty cell asks for
            // nothing.
            if (layout.Id(r, k) >= 0 && !tile)
                return "no tile in play at row " + std::to_string(r) + ", col " + std::to_string(k);
            // Empty cells are added as null too, so that r * cols + k finds the right tile in the
            // second pass.
            grid.push_back(tile);
        }
    const std::vector<engine::Sprite>& sprites = board.itemSprites;
    for (int r = 0; r < layout.rows; ++r)
        for (int k = 0; k < layout.cols; ++k) {
            OnetItem* tile = grid[static_cast<size_t>(r * layout.cols + k)];
            // A null here belongs to a -1 cell, as the first pass refused the others.
            if (!tile) continue;
            const int id = layout.Id(r, k);
            if (id < 0) {
                board.TakeOff(tile);
                continue;
            }
            // Only the sprite index wraps around: with 10 sprites, picture 12 shows sprite 2, yet
            // Init still gets 12 as the id. Without sprites the modulo would divide by zero, so an
            // empty sprite is used.
            const engine::Sprite sprite = sprites.empty()
                                              ? engine::Sprite{}
                                              : sprites[static_cast<size_t>(id) % sprites.size()];
            tile->Init(sprite, id, layout.Locked(r, k), layout.Explosion(r, k));
        }
    return {};
}

}  // namespace onet

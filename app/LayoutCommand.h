#pragma once
// The driver's layout command in two steps: reading what it asks for, which needs nothing but
// the board's size, and laying that on the board, which first checks the board can take it.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace onet {

class HandleGameplay;

// A picture for every cell of the grid, or -1 to take its tile off, and the cells whose
// tiles carry a lock or an explosion mark.
struct BoardLayout {
    int rows = 0, cols = 0;
    std::vector<int> ids;  // row by row
    std::vector<std::pair<int, int>> locked, explosion;

    int Id(int row, int col) const { return ids[static_cast<size_t>(row * cols + col)]; }
    bool Locked(int row, int col) const;
    bool Explosion(int row, int col) const;
    bool TakesTilesOff() const;
};

// The layout `command` asks of a rows × cols board: {"ids": [[...], ...], "locked": [[r, c]],
// "explosion": [[r, c]]}; nullopt with error saying which part is wrong.
std::optional<BoardLayout> ParseLayout(const nlohmann::json& command, int rows, int cols,
                                       std::string& error);

// Gives every tile its picture and marks, and takes off those marked -1; "" when done, else
// why not, with the board untouched. Tiles taken off are destroyed at the world's next flush.
std::string ApplyLayout(HandleGameplay& board, const BoardLayout& layout);

}  // namespace onet

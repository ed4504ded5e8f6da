#pragma once
// A fixed position written as text: one grid row per line, top row first, cells separated by
// spaces; "." is a free cell, a whole number the picture of the tile standing there. Benchmarks
// and tests set boards up from these, so the same positions are measured every time.
#include <string>
#include <vector>

namespace onet {

struct BoardFile {
    std::string name;  // the file's name without folder and ".txt"
    int rows = 0, cols = 0;
    std::vector<int> ids;  // row by row: the picture in each cell, -1 for a free cell

    int Id(int r, int c) const { return ids[static_cast<size_t>(r * cols + c)]; }
};

// The size a board must have; 0 rows or columns takes whatever the file has (every row must
// still be as wide as the first).
struct BoardShape {
    int rows = 0, cols = 0;
};

// Reads a board from text; `file` names it in messages. Returns "" on success, else one line
// naming the file, line and column of the first fault; `out` is then left empty.
std::string ReadBoardText(const std::string& text, const std::string& file, BoardShape shape,
                          BoardFile& out);
// The same from a file on disk; the board is named after the file.
std::string ReadBoardFile(const std::string& path, BoardShape shape, BoardFile& out);

}  // namespace onet

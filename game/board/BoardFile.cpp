/*
 * Parses a board from text into its size and a flat list of picture numbers, stopping at the first
 * fault. ReadBoardFile loads the text and passes it to ReadBoardText, which clears the result,
 * splits the text into lines and lets ReadRows check and collect the cells. Errors travel back as
 * strings, with an empty one for success, and any failure resets the result so that rows read
 * before the fault don't reach the caller.
 */
#include "game/board/BoardFile.h"

#include <climits>
#include <filesystem>
#include <sstream>

#include "engine/data/RegularFile.h"
#include "game/board/BoardRules.h"

namespace onet {
namespace {

struct Token {
    std::string text;
    int column = 0;  // 1-based, where the token starts
};

// The carriage return counts as space because getline removes only the newline; lines ending in
// both would otherwise carry it into their last cell.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Runs of spaces count as one separator, so no token is empty. "3 . 12" gives cells at columns 1,
// 3 and 5.
std::vector<Token> SplitCells(const std::string& line) {
    std::vector<Token> cells;
    size_t k = 0;
    while (k < line.size()) {
        if (IsSpace(line[k])) {
            ++k;
            continue;
        }
        size_t start = k;
        while (k < line.size() && !IsSpace(line[k])) ++k;
        cells.push_back({line.substr(start, k - start), static_cast<int>(start) + 1});
    }
    return cells;
}

// One column past the last visible character: where a missing cell would have stood.
int EndColumn(const std::string& line) {
    size_t end = line.size();
    while (end > 0 && IsSpace(line[end - 1])) --end;
    // For "3 ." end is 3 and the result is 5: column 4 is left for the separating space.
    return static_cast<int>(end) + 2;
}

std::string Place(const std::string& file, int line, int column) {
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
}

// "." → -1, digits → the picture; false for anything else or a number past int.
bool ParseCell(const std::string& token, int& id, std::string& why) {
    if (token == ".") {
        id = -1;
        return true;
    }
    long long value = 0;
    for (char c : token) {
        if (c < '0' || c > '9') {
            why = "\"" + token +
                  "\" is neither \".\" nor a picture number (a whole number, 0 or more)";
            return false;
        }
        value = value * 10 + (c - '0');
        // Testing after each digit stops the number long before it could overflow long long,
        // however many digits the token has.
        if (value > INT_MAX) {
            why = "picture number " + token + " is too large";
            return false;
        }
    }
    id = static_cast<int>(value);
    return true;
}

// Only blank lines at the end are dropped. One between rows stays, and ReadRows reports it as a
// row with no cells.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Blank lines at the end are the file's trailing newlines, not rows.
    while (!lines.empty() && SplitCells(lines.back()).empty()) lines.pop_back();
    return lines;
}

// Appends to out.ids, so the caller must pass an empty board. A zero in the shape leaves that
// dimension to the file.
std::string ReadRows(const std::vector<std::string>& lines, const std::string& file,
                     BoardShape shape, BoardFile& out) {
    int width = shape.cols;
    for (size_t k = 0; k < lines.size(); ++k) {
        const int lineNo = static_cast<int>(k) + 1;
        if (shape.rows > 0 && lineNo > shape.rows)
            return Place(file, lineNo, 1) + "more than " + std::to_string(shape.rows) + " rows";
        const std::vector<Token> cells = SplitCells(lines[k]);
        if (cells.empty()) return Place(file, lineNo, 1) + "a row with no cells";
        // Only the first row can set the width: it has at least one cell, so width is above zero
        // from then on.
        if (width == 0) width = static_cast<int>(cells.size());
        if (k == 0) {
            // The size is checked once, before any cell is stored; later rows must match the
            // width, so they can't enlarge the board. The product is taken in long long, since two
            // large int values could overflow.
            const long long rows =
                shape.rows > 0 ? shape.rows : static_cast<long long>(lines.size());
            if (rows * width > kMaxTiles)
                return Place(file, 1, 1) + "a board of " + std::to_string(rows) + " × " +
                       std::to_string(width) + " cells has more than the " +
                       std::to_string(kMaxTiles) + " a board may have";
        }
        const std::string expected = shape.cols > 0 ? "the board has " + std::to_string(width)
                                                    : "the first row has " + std::to_string(width);
        const int count = static_cast<int>(cells.size());
        // The message points at the first cell too many: with a width of 3, that is cells[3], the
        // fourth.
        if (count > width)
            return Place(file, lineNo, cells[static_cast<size_t>(width)].column) + "the row has " +
                   std::to_string(count) + " cells, " + expected + " columns";
        if (count < width)
            return Place(file, lineNo, EndColumn(lines[k])) + "the row has " +
                   std::to_string(count) + " cells, " + expected + " columns";
        for (const Token& cell : cells) {
            int id = -1;
            std::string why;
            if (!ParseCell(cell.text, id, why)) return Place(file, lineNo, cell.column) + why;
            out.ids.push_back(id);
        }
    }
    out.rows = static_cast<int>(lines.size());
    out.cols = width;
    if (out.rows == 0) return Place(file, 1, 1) + "no rows";
    if (shape.rows > 0 && out.rows < shape.rows)
        return Place(file, out.rows + 1, 1) + "only " + std::to_string(out.rows) +
               " rows, the board has " + std::to_string(shape.rows);
    return {};
}

}  // namespace

std::string ReadBoardText(const std::string& text, const std::string& file, BoardShape shape,
                          BoardFile& out) {
    out = BoardFile{};
    out.name = file;
    std::string error = ReadRows(Lines(text), file, shape, out);
    if (!error.empty()) out = BoardFile{};
    return error;
}

std::string ReadBoardFile(const std::string& path, BoardShape shape, BoardFile& out) {
    std::string text;
    if (std::string why = engine::ReadRegularFile(path, text); !why.empty()) {
        out = BoardFile{};
        return path + ": " + why;
    }
    std::string error = ReadBoardText(text, path, shape, out);
    // Messages use the whole path, but a board that was read is named by the stem:
    // "boards/first.txt" becomes "first".
    if (error.empty()) out.name = std::filesystem::path(path).stem().string();
    return error;
}

}  // namespace onet

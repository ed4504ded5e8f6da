// The board-file reader, free to take the file's own shape and held to a fixed one.
#include <cstdint>
#include <string>

#include "game/board/BoardFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    onet::BoardFile board;
    onet::ReadBoardText(text, "fuzz.txt", {}, board);
    if (!board.ids.empty()) board.Id(board.rows - 1, board.cols - 1);
    onet::ReadBoardText(text, "fuzz.txt", {16, 9}, board);
    return 0;
}

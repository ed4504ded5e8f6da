// Writes the six level sets of the play screen, assets/levels/<Set>.json, from
// the difficulty tables below, and prints one report line per level.
//   make_levels [ASSETS_DIR]
// The JSON files are what the game reads and what a designer tunes by hand;
// running this again starts them afresh from the tables.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/board/BoardRules.h"
#include "game/board/MatrixDefault.h"

namespace {

using Json = nlohmann::ordered_json;

// The board template's frame, in layout units, and its gap between cells.
constexpr int kBoardWidth = 1080, kBoardHeight = 1400, kSpacing = 4, kMinPadding = 30;
constexpr int kPictures = 48;  // pictures listed in templates/Board

enum class Grid { Custom, Large, Medium, Small };
const char* const kGridNames[] = {"Custom", "Large", "Medium", "Small"};
enum class Fall { Up, Down, Right, Left, None };
const char* const kFallNames[] = {"Up", "Down", "Right", "Left", "None"};

struct Level {
    Grid grid;
    int rows, cols;  // Custom only
    int size;        // Custom only
    int pictures;
    int timer;
    Fall gravity;
    int bombs = 0;  // explosion marks (Explosion and TimeChallenge boards)
    int locks = 0;  // locked pairs (Explosion boards)
};

struct LevelSet {
    std::string file;  // also the object name in the play screen
    std::string modeName;
    std::string message;
    std::string boardMode;
    int hint, swap;
    std::vector<Level> levels;
};

Level C(int rows, int cols, int size, int pictures, int timer, Fall g = Fall::None, int bombs = 0,
        int locks = 0) {
    return {Grid::Custom, rows, cols, size, pictures, timer, g, bombs, locks};
}
Level F(Grid grid, int pictures, int timer, Fall g = Fall::None, int bombs = 0, int locks = 0) {
    return {grid, 0, 0, 0, pictures, timer, g, bombs, locks};
}

constexpr Grid S = Grid::Small, M = Grid::Medium, L = Grid::Large;
constexpr Fall Up = Fall::Up, Down = Fall::Down, Left = Fall::Left, Right = Fall::Right;

std::vector<LevelSet> Sets() {
    // One level a line: C(rows, columns, cell size, pictures, timer[, fall, bombs, locks]) for a
    // grid of its own, F(size, pictures, timer[, fall, bombs, locks]) for a fixed one.
    // clang-format off
    return {
        {"ClassicEasy", "Classic Easy", "Link two matching tiles with at most two turns.", "ClassicEasy", 9, 15, {
            C(6, 4, 130, 6, 180),
            C(6, 5, 130, 8, 190),
            C(8, 4, 125, 9, 200),
            C(8, 5, 120, 10, 220),
            C(8, 6, 115, 12, 240),
            C(10, 6, 110, 12, 250),
            C(10, 6, 110, 14, 240),
            C(10, 7, 105, 15, 260),
            C(12, 6, 100, 15, 270),
            F(S, 16, 300),
            C(10, 8, 100, 16, 290),
            F(S, 18, 280),
            C(10, 7, 105, 15, 270, Down),
            C(12, 6, 100, 16, 280, Up),
            C(10, 8, 100, 17, 290, Left),
            F(S, 18, 300, Right),
            C(12, 8, 95, 18, 320),
            C(12, 8, 95, 20, 310, Down),
            F(M, 20, 360, Left),
            F(M, 22, 350, Up),
        }},
        {"ClassicMedium", "Classic Medium", "Bigger boards and a shorter clock.", "ClassicMedium", 7, 10, {
            C(10, 6, 110, 14, 240),
            C(10, 7, 105, 16, 240),
            C(10, 8, 100, 18, 250),
            F(S, 20, 260),
            C(12, 8, 95, 20, 270),
            C(12, 8, 95, 22, 260, Down),
            F(M, 22, 300),
            C(14, 8, 85, 24, 290),
            F(M, 24, 290, Up),
            C(12, 9, 95, 26, 300, Left),
            F(M, 26, 280),
            C(14, 8, 85, 26, 280, Right),
            F(L, 26, 330),
            F(M, 28, 270, Down),
            C(14, 9, 85, 28, 300, Up),
            F(L, 28, 320, Left),
            F(L, 30, 310),
            C(16, 9, 79, 30, 300, Right),
            F(L, 32, 300, Down),
            F(L, 32, 290, Up),
        }},
        {"ClassicHard", "Classic Hard", "Full boards, many pictures, a tight clock.", "ClassicHard", 5, 7, {
            F(S, 20, 240),
            C(12, 8, 95, 22, 240),
            F(M, 24, 260, Down),
            C(14, 8, 85, 26, 250),
            F(M, 26, 250, Left),
            F(L, 28, 300),
            C(14, 9, 85, 28, 280, Up),
            F(L, 30, 290, Right),
            C(16, 8, 79, 30, 270),
            F(L, 32, 280, Down),
            C(16, 9, 79, 32, 280, Left),
            F(L, 34, 270),
            F(L, 34, 260, Up),
            C(16, 10, 79, 36, 300, Right),
            F(L, 36, 250, Down),
            C(16, 10, 79, 38, 280, Left),
            F(L, 36, 240, Right),
            C(16, 10, 79, 40, 270, Up),
            F(L, 40, 240, Down),
            C(16, 10, 79, 44, 260, Left),
        }},
        {"ArcadeNoMistake", "Arcade NoMistake", "No mistakes: one wrong pair ends the game.", "NoMistake", 5, 5, {
            C(6, 4, 130, 6, 150),
            C(8, 4, 125, 8, 160),
            C(8, 6, 115, 10, 180),
            C(10, 6, 110, 12, 200),
            C(10, 6, 110, 14, 200, Down),
            F(S, 16, 240),
            C(10, 8, 100, 18, 240, Left),
            F(S, 20, 240, Up),
            F(M, 22, 280, Right),
            F(M, 24, 270, Down),
        }},
        {"ArcadeExplosion", "Arcade Explosion", "Locks take two links; bombs clear a picture.", "Explosion", 6, 8, {
            C(8, 6, 115, 10, 240, Fall::None, 2, 1),
            C(10, 6, 110, 12, 240, Fall::None, 2, 2),
            F(S, 14, 260, Fall::None, 3, 2),
            C(10, 8, 100, 16, 260, Down, 3, 3),
            F(S, 18, 260, Fall::None, 4, 3),
            C(12, 8, 95, 18, 270, Left, 4, 4),
            F(M, 20, 300, Fall::None, 5, 4),
            F(M, 22, 290, Up, 5, 5),
            F(L, 24, 320, Right, 6, 5),
            F(L, 26, 300, Down, 6, 6),
        }},
        // The clock refills with every tile that vanishes, so the timer is the time allowed per link.
        {"ArcadeTimeChallenge", "Arcade TimeChallenge", "Every link refills the clock: keep going!", "TimeChallenge", 5, 5, {
            C(8, 6, 115, 10, 30, Fall::None, 1),
            C(10, 6, 110, 12, 28, Fall::None, 2),
            F(S, 14, 26, Fall::None, 2),
            C(10, 8, 100, 16, 24, Down, 3),
            F(S, 18, 22, Fall::None, 3),
            C(12, 8, 95, 18, 20, Right, 4),
            F(M, 20, 18, Fall::None, 4),
            F(M, 22, 16, Left, 5),
            F(L, 24, 15, Up, 5),
            F(L, 26, 14, Down, 6),
        }},
    };
    // clang-format on
}

struct GridShape {
    int rows, cols, size;
};

// A returned shape rather than out-parameters: the optimiser can see every path sets it.
GridShape GridOf(const Level& l) {
    using onet::MatrixDefault;
    switch (l.grid) {
        case Grid::Large:
            return {MatrixDefault::LargeRow, MatrixDefault::LargeColumn, static_cast<int>(MatrixDefault::LargeSize)};
        case Grid::Medium:
            return {MatrixDefault::MediumRow, MatrixDefault::MediumColumn, static_cast<int>(MatrixDefault::MediumSize)};
        case Grid::Small:
            return {MatrixDefault::SmallRow, MatrixDefault::SmallColumn, static_cast<int>(MatrixDefault::SmallSize)};
        case Grid::Custom:
            break;
    }
    return {l.rows, l.cols, l.size};
}

std::string LevelName(size_t k) {
    std::string number = std::to_string(k + 1);
    return "Level" + std::string(number.size() < 2 ? 1 : 0, '0') + number;
}

// The grid block stands centred in the board's frame.
int Padding(int rows, int size) {
    int pad = static_cast<int>((kBoardHeight - (rows * size + (rows - 1) * kSpacing)) / 2);
    return std::max(pad, kMinPadding);
}

Json Board(const LevelSet& set, const Level& l, size_t k) {
    const auto [rows, cols, size] = GridOf(l);
    Json hg;
    hg["Mode"] = set.boardMode;
    hg["_ArcadeGravityDirection"] = kFallNames[static_cast<int>(l.gravity)];
    hg["matrixSize"] = kGridNames[static_cast<int>(l.grid)];
    if (l.grid == Grid::Custom) {
        hg["rowItems"] = l.rows;
        hg["columnItem"] = l.cols;
        hg["sizeOfItem"] = l.size;
    }
    hg["maxTypeOfItems"] = l.pictures;
    hg["timer"] = l.timer;
    if (set.boardMode == "Explosion" || set.boardMode == "TimeChallenge") {
        hg["ArcadeExplosionItems"] = l.bombs;
        hg["ArcadeExplosionItemsLockedCouple"] = l.locks;
    }
    Json board;
    board["template"] = "templates/Board";
    board["name"] = LevelName(k);
    board["active"] = false;
    board["set"] = {{"HandleGameplay", hg}, {"GridLayout", {{"paddingTop", Padding(rows, size)}}}};
    return board;
}

Json SetFile(const LevelSet& set) {
    Json levels = Json::array();
    Json children = Json::array();
    for (size_t k = 0; k < set.levels.size(); ++k) {
        levels.push_back(LevelName(k));
        children.push_back(Board(set, set.levels[k], k));
    }
    Json mode = {{"type", "GameMode_Classic"}, {"GameModeName", set.modeName},
                 {"Message", set.message},     {"Hint", set.hint},
                 {"Swap", set.swap},           {"Levels", levels}};
    return {{"name", set.file},
            {"rect", {{"fill", {1, 1}}}},
            {"components", {mode}},
            {"children", children}};
}

// Objects one key a line, lists of plain values on one line: a level reads as a block.
void Write(std::string& out, const Json& j, int depth) {
    std::string pad(static_cast<size_t>(depth) * 2, ' '),
        inner(static_cast<size_t>(depth + 1) * 2, ' ');
    bool flat = j.is_array() &&
                std::all_of(j.begin(), j.end(), [](const Json& e) { return e.is_primitive(); });
    bool small = j.is_object() && j.size() <= 2 &&
                 std::all_of(j.begin(), j.end(),
                             [](const Json& e) { return e.is_primitive() || e.is_array(); });
    if (small) {
        out += "{";
        size_t n = 0;
        for (auto& [key, value] : j.items()) {
            out += (n++ ? ", " : "") + Json(key).dump() + ": ";
            Write(out, value, depth + 1);
        }
        out += "}";
    } else if (j.is_object() && !j.empty()) {
        out += "{\n";
        size_t n = 0;
        for (auto& [key, value] : j.items()) {
            out += inner + Json(key).dump() + ": ";
            Write(out, value, depth + 1);
            out += ++n < j.size() ? ",\n" : "\n";
        }
        out += pad + "}";
    } else if (j.is_array() && !flat) {
        out += "[\n";
        for (size_t n = 0; n < j.size(); ++n) {
            out += inner;
            Write(out, j[n], depth + 1);
            out += n + 1 < j.size() ? ",\n" : "\n";
        }
        out += pad + "]";
    } else if (j.is_array()) {
        out += "[";
        for (size_t n = 0; n < j.size(); ++n) out += (n ? ", " : "") + j[n].dump();
        out += "]";
    } else {
        out += j.dump();
    }
}

void Report(const LevelSet& set) {
    for (size_t k = 0; k < set.levels.size(); ++k) {
        const Level& l = set.levels[k];
        const auto [rows, cols, size] = GridOf(l);
        std::string problem = onet::CheckDealLimits(rows, cols, kPictures, l.pictures,
                                                    set.boardMode == "Explosion" ? l.locks : 0,
                                                    l.bombs, static_cast<float>(l.timer), true);
        int width = cols * size + (cols - 1) * kSpacing;
        if (problem.empty() && width > kBoardWidth) problem = "wider than the board's frame";
        std::printf(
            "%-20s %2zu  %-6s %2d x %-2d %3d  %3d tiles %2d pictures %3d s  %-5s bombs %d locks %d "
            " %s\n",
            set.modeName.c_str(), k + 1, kGridNames[static_cast<int>(l.grid)], rows, cols, size,
            rows * cols, l.pictures, l.timer, kFallNames[static_cast<int>(l.gravity)], l.bombs,
            l.locks, problem.empty() ? "ok" : problem.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = argc > 1 ? argv[1] : ONET_ASSETS_DIR;
    for (const LevelSet& set : Sets()) {
        std::string path = assets + "/levels/" + set.file + ".json";
        std::ofstream out(path);
        if (!out) {
            std::fprintf(stderr, "make_levels: cannot write %s\n", path.c_str());
            return 1;
        }
        std::string text;
        Write(text, SetFile(set), 0);
        out << text << '\n';
        Report(set);
    }
    return 0;
}

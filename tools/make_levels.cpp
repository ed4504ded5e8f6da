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

#include "engine/data/EnumNames.h"
#include "game/board/BoardRules.h"
#include "game/board/MatrixDefault.h"
#include "game/progress/ModeSets.h"

namespace {

using Json = nlohmann::ordered_json;

// The board template's frame, in layout units, and its gap between cells.
constexpr int kBoardWidth = 1080, kBoardHeight = 1400, kSpacing = 4, kMinPadding = 30;
// Used only by the limit check in Report and never written to the JSON, so it has to be kept in
// step by hand with the picture list in templates/Board.
constexpr int kPictures = 48;  // pictures listed in templates/Board

using Grid = onet::MatrixSize;
using Fall = onet::ArcadeGravityDirection;
using engine::EnumName;

// One row of the difficulty tables. C and F fill it by position, so reordering or inserting a
// field here means changing both of their return statements as well.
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

// The set's file and mode name come from the game's table of sets; its boards play by its mode.
struct LevelSet {
    // The key to everything else about the set: it selects the entry that gives the file name and
    // store name, it is the Mode written on each board, and it decides whether bomb and lock
    // counts are written.
    onet::GameMode mode;
    std::string message;
    int hint, swap;
    std::vector<Level> levels;
    const onet::ModeSet& Names() const { return onet::ModeSetFor(mode); }
    const std::string& BoardMode() const { return EnumName(mode); }
};

// The optional arguments are positional, so a row with bombs but no fall still has to spell out
// Fall::None, as the first Explosion rows do.
Level C(int rows, int cols, int size, int pictures, int timer, Fall g = Fall::None, int bombs = 0,
        int locks = 0) {
    return {Grid::Custom, rows, cols, size, pictures, timer, g, bombs, locks};
}
// Rows, columns and cell size stay 0 here. Nothing reads them for a fixed grid: GridOf takes the
// shape from MatrixDefault, and Board leaves the three keys out.
Level F(Grid grid, int pictures, int timer, Fall g = Fall::None, int bombs = 0, int locks = 0) {
    return {grid, 0, 0, 0, pictures, timer, g, bombs, locks};
}

constexpr Grid S = Grid::Small, M = Grid::Medium, L = Grid::Large;
constexpr Fall Up = Fall::Up, Down = Fall::Down, Left = Fall::Left, Right = Fall::Right;

// A level's place in its list is its identity: LevelName numbers by index, so inserting a row
// renames every level after it. The order of the sets only decides the order in which files are
// written and reported. Each mode in onet::ModeSets() needs an entry here, or main stops before
// writing.
std::vector<LevelSet> Sets() {
    using onet::GameMode;
    // One level a line: C(rows, columns, cell size, pictures, timer[, fall, bombs, locks]) for a
    // grid of its own, F(size, pictures, timer[, fall, bombs, locks]) for a fixed one.
    // clang-format off
    return {
        {GameMode::ClassicEasy, "Link two matching tiles with at most two turns.", 9, 15, {
            C(6, 4, 130, 6, 95),
            C(6, 5, 130, 8, 115),
            C(8, 4, 125, 9, 120),
            C(8, 5, 120, 10, 135),
            C(8, 6, 115, 12, 160),
            C(10, 6, 110, 12, 185),
            C(10, 7, 105, 14, 215),
            C(10, 8, 100, 15, 235),
            F(S, 15, 245),
            C(12, 8, 95, 16, 270),
            C(12, 8, 95, 18, 275),
            F(M, 18, 310),
            C(10, 7, 105, 12, 210, Right),
            C(10, 8, 100, 14, 225, Left),
            F(S, 14, 240, Right),
            F(S, 16, 230, Left),
            C(12, 8, 95, 14, 280, Down),
            F(M, 14, 310, Down),
            C(12, 8, 95, 14, 270, Up),
            F(M, 16, 305, Up),
        }},
        {GameMode::ClassicMedium, "Bigger boards: link pairs with at most two turns.", 7, 20, {
            C(10, 6, 110, 14, 180),
            C(10, 7, 105, 16, 215),
            C(10, 8, 100, 18, 240),
            F(S, 20, 250),
            C(12, 8, 95, 20, 275),
            F(M, 22, 315),
            F(M, 24, 320),
            F(L, 24, 370),
            C(12, 8, 95, 18, 270, Right),
            C(12, 8, 95, 20, 265, Left),
            F(M, 20, 290, Right),
            F(M, 22, 295, Left),
            F(L, 24, 365, Right),
            F(L, 26, 360, Left),
            C(12, 8, 95, 16, 250, Down),
            F(M, 18, 305, Up),
            F(M, 18, 290, Down),
            C(14, 9, 85, 20, 315, Up),
            F(L, 20, 370, Down),
            F(L, 22, 365, Up),
        }},
        {GameMode::ClassicHard, "Full boards: link pairs with at most two turns.", 5, 26, {
            F(S, 20, 235),
            C(12, 8, 95, 22, 265),
            F(M, 24, 310),
            F(M, 26, 305),
            F(L, 28, 365),
            F(L, 30, 350),
            C(12, 8, 95, 22, 270, Right),
            C(12, 8, 95, 24, 280, Left),
            F(M, 24, 280, Right),
            F(M, 26, 300, Left),
            F(L, 28, 350, Right),
            F(L, 30, 370, Left),
            C(16, 10, 79, 26, 380, Right),
            C(16, 10, 79, 28, 400, Left),
            C(12, 8, 95, 16, 230, Down),
            F(M, 18, 280, Up),
            F(M, 18, 270, Down),
            F(L, 20, 335, Up),
            F(L, 20, 345, Down),
            C(16, 10, 79, 22, 365, Up),
        }},
        {GameMode::NoMistake, "No mistakes: one wrong pair ends the game.", 7, 8, {
            C(6, 4, 130, 6, 90),
            C(8, 4, 125, 8, 105),
            C(8, 6, 115, 10, 145),
            C(10, 6, 110, 12, 170),
            C(10, 8, 100, 14, 215),
            F(S, 16, 215),
            C(10, 8, 100, 14, 200, Right),
            F(S, 16, 205, Left),
            C(12, 8, 95, 18, 260, Down),
            C(12, 8, 95, 20, 250, Up),
        }},
        {GameMode::Explosion, "Locks take two links; bombs clear a picture.", 6, 10, {
            C(8, 6, 115, 10, 165, Fall::None, 2, 1),
            C(10, 6, 110, 12, 200, Fall::None, 2, 2),
            F(S, 14, 235, Fall::None, 3, 2),
            C(12, 8, 95, 16, 270, Fall::None, 3, 3),
            F(M, 18, 300, Fall::None, 4, 3),
            C(12, 8, 95, 16, 255, Right, 4, 3),
            F(M, 18, 280, Left, 4, 4),
            F(M, 20, 260, Right, 5, 4),
            F(L, 20, 350, Up, 5, 5),
            F(L, 22, 340, Down, 6, 5),
        }},
        // The clock refills with every tile that vanishes, so the timer is the time allowed per link.
        {GameMode::TimeChallenge, "Every link refills the clock: keep going!", 5, 9, {
            C(8, 6, 115, 10, 15, Fall::None, 1),
            C(10, 6, 110, 12, 14, Fall::None, 2),
            F(S, 14, 13, Fall::None, 2),
            C(10, 8, 100, 14, 14, Right, 3),
            F(S, 16, 13, Left, 3),
            C(12, 8, 95, 16, 11, Right, 4),
            F(M, 18, 11, Left, 4),
            F(M, 20, 12, Down, 5),
            F(L, 22, 12, Up, 5),
            F(L, 24, 11, Down, 6),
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
    // There is no default case, so a grid value not listed here would fall through to the level's
    // own fields, which are all 0 for a level built by F.
    switch (l.grid) {
        case Grid::Large:
            return {MatrixDefault::LargeRow, MatrixDefault::LargeColumn,
                    static_cast<int>(MatrixDefault::LargeSize)};
        case Grid::Medium:
            return {MatrixDefault::MediumRow, MatrixDefault::MediumColumn,
                    static_cast<int>(MatrixDefault::MediumSize)};
        case Grid::Small:
            return {MatrixDefault::SmallRow, MatrixDefault::SmallColumn,
                    static_cast<int>(MatrixDefault::SmallSize)};
        case Grid::Custom:
            break;
    }
    return {l.rows, l.cols, l.size};
}

// Numbers count from 1 and are padded to two digits: k = 0 gives Level01, k = 9 gives Level10.
// SetFile's Levels list and the name of each board both come from here, which keeps the two
// matching.
std::string LevelName(size_t k) {
    std::string number = std::to_string(k + 1);
    return "Level" + std::string(number.size() < 2 ? 1 : 0, '0') + number;
}

// The grid block stands centred in the board's frame.
int Padding(int rows, int size) {
    // Half of the height left over by the cells and the gaps between them. Six rows of 130 take
    // 780 + 5 * 4 = 800, leaving 600 and so a padding of 300; sixteen rows of 79 take 1264 + 60 =
    // 1324, which gives 38. A block taller than 1340 would fall below the minimum, or even go
    // negative, and gets kMinPadding instead.
    int pad = static_cast<int>((kBoardHeight - (rows * size + (rows - 1) * kSpacing)) / 2);
    return std::max(pad, kMinPadding);
}

// Builds one child of the set file: a reference to the shared board template plus the values to
// set on it. Json is ordered_json, so the order of the assignments is the order of the keys in the
// file.
Json Board(const LevelSet& set, const Level& l, size_t k) {
    const auto [rows, cols, size] = GridOf(l);
    Json hg;
    hg["Mode"] = set.BoardMode();
    hg["_ArcadeGravityDirection"] = EnumName(l.gravity);
    hg["matrixSize"] = EnumName(l.grid);
    // A fixed grid is stored by its name alone. Its padding below is still a number worked out
    // from MatrixDefault, so after changing those constants the files have to be written again to
    // stay centred.
    if (l.grid == Grid::Custom) {
        hg["rowItems"] = l.rows;
        hg["columnItem"] = l.cols;
        hg["sizeOfItem"] = l.size;
    }
    hg["maxTypeOfItems"] = l.pictures;
    hg["timer"] = l.timer;
    // For the other modes these keys are absent, so a bomb or lock count given in one of their
    // table rows would show in the report but not reach the file.
    if (set.mode == onet::GameMode::Explosion || set.mode == onet::GameMode::TimeChallenge) {
        hg["ArcadeExplosionItems"] = l.bombs;
        hg["ArcadeExplosionItemsLockedCouple"] = l.locks;
    }
    Json board;
    board["template"] = "templates/Board";
    board["name"] = LevelName(k);
    board["active"] = false;
    // The doubled braces matter: a braced list becomes an object only when each element is a pair
    // starting with a string. With single braces, paddingTop and its number would turn into a
    // two-element array.
    board["set"] = {{"HandleGameplay", hg}, {"GridLayout", {{"paddingTop", Padding(rows, size)}}}};
    return board;
}

// Lists every level twice, by name in the mode component and as a whole board among the children.
// Both arrays are filled in the same pass, so entry k of one belongs to entry k of the other.
Json SetFile(const LevelSet& set) {
    Json levels = Json::array();
    Json children = Json::array();
    for (size_t k = 0; k < set.levels.size(); ++k) {
        levels.push_back(LevelName(k));
        children.push_back(Board(set, set.levels[k], k));
    }
    Json mode = {{"type", "GameMode_Classic"}, {"GameModeName", set.Names().storeName},
                 {"Message", set.message},     {"Hint", set.hint},
                 {"Swap", set.swap},           {"Levels", levels}};
    // The braces around the single mode make an array of one component, and {1, 1} stays an array
    // because its first element is not a string.
    return {{"name", set.Names().file},
            {"rect", {{"fill", {1, 1}}}},
            {"components", {mode}},
            {"children", children}};
}

// Objects one key a line, lists of plain values on one line: a level reads as a block.
void Write(std::string& out, const Json& j, int depth) {
    // pad indents the closing bracket, inner the entries: 2 and 4 spaces at depth 1. The opening
    // bracket gets no indent here because the caller has already written the indent or the key
    // before it.
    std::string pad(static_cast<size_t>(depth) * 2, ' '),
        inner(static_cast<size_t>(depth + 1) * 2, ' ');
    // all_of is true for an empty array, so it counts as flat and comes out as [].
    bool flat = j.is_array() &&
                std::all_of(j.begin(), j.end(), [](const Json& e) { return e.is_primitive(); });
    // At most two keys and no object among the values, such as {"fill": [1, 1]} or the paddingTop
    // block. A board's "set" also has two keys, but they hold objects, so it is spread over lines.
    // An empty object counts as small and prints as {}.
    bool small = j.is_object() && j.size() <= 2 &&
                 std::all_of(j.begin(), j.end(),
                             [](const Json& e) { return e.is_primitive() || e.is_array(); });
    if (small) {
        out += "{";
        size_t n = 0;
        for (auto& [key, value] : j.items()) {
            // dump() on the key adds the quotes and escapes. It also returns a std::string, which
            // is what lets the plain literal before it be joined with +.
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
            // n is raised before the comparison, so the last entry gets no comma; JSON does not
            // allow a trailing one.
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

// Prints a line for each level, with "ok" or the first problem found. A problem is only reported:
// the set's file is already written by then, and the exit code stays 0.
void Report(const LevelSet& set) {
    for (size_t k = 0; k < set.levels.size(); ++k) {
        const Level& l = set.levels[k];
        const auto [rows, cols, size] = GridOf(l);
        // An empty string means the level passed. Locks count only for Explosion, while the bomb
        // count is passed for every mode.
        std::string problem = onet::CheckDealLimits(
            rows, cols, kPictures, l.pictures, set.mode == onet::GameMode::Explosion ? l.locks : 0,
            l.bombs, static_cast<float>(l.timer), true);
        // Cells plus the gaps between them: 10 columns of 79 take 790 + 9 * 4 = 826, within the
        // 1080 frame. This message appears only when the deal check found nothing, so it never
        // hides a deal problem.
        int width = cols * size + (cols - 1) * kSpacing;
        if (problem.empty() && width > kBoardWidth) problem = "wider than the board's frame";
        std::printf(
            "%-20s %2zu  %-6s %2d x %-2d %3d  %3d tiles %2d pictures %3d s  %-5s bombs %d locks %d "
            " %s\n",
            set.Names().storeName.c_str(), k + 1, EnumName(l.grid).c_str(), rows, cols, size,
            rows * cols, l.pictures, l.timer, EnumName(l.gravity).c_str(), l.bombs, l.locks,
            problem.empty() ? "ok" : problem.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = argc > 1 ? argv[1] : ONET_ASSETS_DIR;
    const std::vector<LevelSet> sets = Sets();
    // Runs before any file is opened, so a known mode without levels ends the run with the
    // existing files untouched.
    for (const onet::ModeSet& known : onet::ModeSets()) {
        auto tuned = [&](const LevelSet& set) { return set.mode == known.mode; };
        if (std::none_of(sets.begin(), sets.end(), tuned)) {
            std::fprintf(stderr, "make_levels: no levels for the set %s\n", known.file.c_str());
            return 1;
        }
    }
    for (const LevelSet& set : sets) {
        std::string path = assets + "/levels/" + set.Names().file + ".json";
        // Opening empties an existing file, including any hand tuning in it, but does not create
        // folders: the levels folder must already exist. If one set fails to open, the sets before
        // it have already been rewritten.
        std::ofstream out(path);
        if (!out) {
            std::fprintf(stderr, "make_levels: cannot write %s\n", path.c_str());
            return 1;
        }
        // Write appends to a string and ends without a newline, so the final one is added when the
        // text goes to the file.
        std::string text;
        Write(text, SetFile(set), 0);
        out << text << '\n';
        Report(set);
    }
    return 0;
}

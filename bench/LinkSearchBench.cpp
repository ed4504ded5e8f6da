// The link search and the move check on Large (16 × 9) boards: a pick of two tiles, the search
// at its most expensive, and the move check after a link on full, half-cleared and stuck boards.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/CountingProber.h"
#include "game/board/BoardFile.h"
#include "game/board/CellGrid.h"
#include "game/board/MoveCheck.h"
#include "game/tiles/LinkSearch.h"

namespace {

using onet::CellGrid;
using onet::CellProber;

// Spacing of neighbouring cells. With 9 columns the outer ones lie 4 × 0.79 = 3.16 from the
// middle, and with 16 rows the outer ones lie 7.5 × 0.79 = 5.925 from it, which are the two sizes
// in kMinPoint. A new pitch therefore needs a new kMinPoint.
constexpr float kPitch = 0.79f;
const engine::Vec2 kMinPoint{-3.16f, 5.925f};

// Either error is empty and grid holds the file's cells, or error is set and grid was never
// filled, so callers test error first.
struct Board {
    CellGrid grid;
    std::string error;
};

// Keeps picture and tile index in step: a negative id empties the cell and stores kNoTile, any
// other id stores the cell's grid-order number. On 9 columns, cell (2, 3) gets index 2 × 9 + 3 =
// 21.
void Put(Board& b, int r, int c, int id) {
    b.grid.Set(r, c, id, id < 0 ? onet::kNoTile : r * b.grid.cols + c);
}

// A board file, read by the game's own reader (a bad file is reported, not thrown).
Board LoadBoard(const std::string& name) {
    Board b;
    onet::BoardFile file;
    b.error = onet::ReadBoardFile(std::string(ONET_BENCH_BOARDS) + "/" + name, {}, file);
    if (!b.error.empty()) return b;
    b.grid = CellGrid::Empty(file.rows, file.cols, kPitch, kMinPoint);
    for (int r = 0; r < file.rows; ++r)
        for (int c = 0; c < file.cols; ++c) Put(b, r, c, file.Id(r, c));
    return b;
}

// T is the tile the search starts from, S the waiting tile it has to reach, each as row and
// column.
struct Pick {
    int tr, tc, sr, sc;
};

// Every pick a player could make: each ordered pair of distinct tiles with the same picture.
std::vector<Pick> SamePicturePicks(const CellGrid& g) {
    // Both orders of a pair are kept because the search runs from T to S and its cost can depend
    // on the end it starts from; four tiles with one picture give 4 × 3 = 12 picks. Empty cells
    // are dropped by the id >= 0 test, or they would match each other.
    std::vector<Pick> picks;
    for (int t = 0; t < g.rows * g.cols; ++t)
        for (int s = 0; s < g.rows * g.cols; ++s)
            if (t != s && g.ids[t] >= 0 && g.ids[t] == g.ids[s])
                picks.push_back({t / g.cols, t % g.cols, s / g.cols, s % g.cols});
    return picks;
}

// T is passed by its picture, S by its tile index, so the search knows which single tile counts as
// the partner.
onet::LinkResult RunPick(const Board& b, const onet::Prober& prober, const Pick& p,
                         onet::SearchScratch& scratch) {
    return onet::CheckCollideSearch(prober, b.grid.Geometry(), b.grid.Centre(p.tr, p.tc),
                                    b.grid.Id(p.tr, p.tc), b.grid.Centre(p.sr, p.sc),
                                    b.grid.Tile(p.sr, p.sc), scratch);
}

void PairSearchOverAllPicks(benchmark::State& state, const char* file) {
    const Board b = LoadBoard(file);
    if (!b.error.empty()) {
        state.SkipWithError(b.error.c_str());
        return;
    }
    const std::vector<Pick> picks = SamePicturePicks(b.grid);
    const CellProber prober(b.grid);
    onet::SearchScratch scratch;
    int linked = 0;
    // An untimed pass over the picks, each adding 0 or 1, so the linked counter does not depend on
    // how many iterations are run.
    for (const Pick& p : picks) linked += RunPick(b, prober, p, scratch).found;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunPick(b, prober, picks[next], scratch));
        // Wraps round to spread the measurement over cheap and costly picks alike.
        if (++next == picks.size()) next = 0;
    }
    state.counters["picks"] = static_cast<double>(picks.size());
    state.counters["linked"] = linked;
}

// The costliest failing pick: an open board where S is walled in by four other tiles, so every
// direction from T runs long and every turn is tried. T and S are chosen for the most probes.
struct WorstPick {
    Board board;
    Pick pick;
    int probes = 0;
};

// Tries each S that has four neighbours inside the grid, 14 × 7 = 98 places, with T on each of the
// 144 - 5 = 139 cells left, and keeps the pick with the highest probe count.
WorstPick FindWorstPick() {
    WorstPick worst;
    for (int sr = 1; sr < 15; ++sr) {
        for (int sc = 1; sc < 8; ++sc) {
            Board b;
            b.grid = CellGrid::Empty(16, 9, kPitch, kMinPoint);
            Put(b, sr, sc, 0);
            // The walls carry four different pictures, none of them 0, so T and S stay the only
            // pair on the board.
            Put(b, sr - 1, sc, 1);
            Put(b, sr + 1, sc, 2);
            Put(b, sr, sc - 1, 3);
            Put(b, sr, sc + 1, 4);
            for (int tr = 0; tr < 16; ++tr) {
                for (int tc = 0; tc < 9; ++tc) {
                    if (b.grid.Occupied(tr, tc)) continue;
                    Put(b, tr, tc, 0);
                    const CellProber cells(b.grid);
                    const CountingProber counting(cells);
                    onet::SearchScratch scratch;
                    const Pick p{tr, tc, sr, sc};
                    RunPick(b, counting, p, scratch);
                    // Strictly greater, so the first of several equal picks is kept and the choice
                    // is the same on each run.
                    if (counting.count > worst.probes) {
                        // The copy must be taken while T is still on the board, before the cell is
                        // cleared below.
                        worst.board = b;
                        worst.pick = p;
                        worst.probes = counting.count;
                    }
                    Put(b, tr, tc, -1);
                }
            }
        }
    }
    return worst;
}

void BM_PairSearch_FullBoard(benchmark::State& state) {
    PairSearchOverAllPicks(state, "large_start.txt");
}
BENCHMARK(BM_PairSearch_FullBoard);

void BM_PairSearch_HalfBoard(benchmark::State& state) {
    PairSearchOverAllPicks(state, "large_half.txt");
}
BENCHMARK(BM_PairSearch_HalfBoard);

void BM_PairSearch_WorstCase(benchmark::State& state) {
    // Static, because the library may call this function several times while it settles the
    // iteration count, and the search for the pick is needed just once.
    static const WorstPick worst = FindWorstPick();
    // The plain prober is timed, so the cost of counting stays out of the figure; the probes
    // counter comes from the earlier counted run.
    const CellProber prober(worst.board.grid);
    onet::SearchScratch scratch;
    if (RunPick(worst.board, prober, worst.pick, scratch).found) {
        state.SkipWithError("the walled-in tile was linked");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(RunPick(worst.board, prober, worst.pick, scratch));
    state.counters["probes"] = worst.probes;
}
BENCHMARK(BM_PairSearch_WorstCase);

// What the board would do without the move check: every tile's hint search until one links.
bool HintSweep(const CellGrid& g, onet::SearchScratch& scratch) {
    const CellProber prober(g);
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.cols; ++c)
            if (g.Occupied(r, c) && onet::CheckHintSearch(prober, g.Geometry(), g.Centre(r, c),
                                                          g.Id(r, c), g.Tile(r, c), scratch)
                                        .found)
                return true;
    // Reached only after each tile has been searched in vain, which makes a board without a move
    // the sweep's full cost.
    return false;
}

void MoveCheckOn(benchmark::State& state, const char* file, bool sweep) {
    const Board b = LoadBoard(file);
    if (!b.error.empty()) {
        state.SkipWithError(b.error.c_str());
        return;
    }
    onet::SearchScratch scratch;
    const bool move = HintSweep(b.grid, scratch);
    // Both methods must give the same answer before either is timed, whichever one sweep selects,
    // so their times compare equal results.
    if (onet::AnyMoveExists(b.grid) != move) {
        state.SkipWithError("the move check disagrees with the tiles' hint search");
        return;
    }
    for (auto _ : state) {
        if (sweep)
            benchmark::DoNotOptimize(HintSweep(b.grid, scratch));
        else
            benchmark::DoNotOptimize(onet::AnyMoveExists(b.grid));
    }
    // Reported as 1 when a move exists and 0 when none does.
    state.counters["move"] = move;
}

void BM_AnyMoveExists_Full(benchmark::State& s) {
    MoveCheckOn(s, "large_start.txt", false);
}
void BM_AnyMoveExists_Half(benchmark::State& s) {
    MoveCheckOn(s, "large_half.txt", false);
}
void BM_AnyMoveExists_Stuck100(benchmark::State& s) {
    MoveCheckOn(s, "large_stuck_100.txt", false);
}
void BM_AnyMoveExists_Stuck144(benchmark::State& s) {
    MoveCheckOn(s, "large_stuck_144.txt", false);
}
// The sweep runs on the same four files as the move check above, so each pair of figures shows
// what the check saves.
void BM_HintSweep_Full(benchmark::State& s) {
    MoveCheckOn(s, "large_start.txt", true);
}
void BM_HintSweep_Half(benchmark::State& s) {
    MoveCheckOn(s, "large_half.txt", true);
}
void BM_HintSweep_Stuck100(benchmark::State& s) {
    MoveCheckOn(s, "large_stuck_100.txt", true);
}
void BM_HintSweep_Stuck144(benchmark::State& s) {
    MoveCheckOn(s, "large_stuck_144.txt", true);
}

BENCHMARK(BM_AnyMoveExists_Full);
BENCHMARK(BM_AnyMoveExists_Half);
BENCHMARK(BM_AnyMoveExists_Stuck100);
BENCHMARK(BM_AnyMoveExists_Stuck144);
BENCHMARK(BM_HintSweep_Full);
BENCHMARK(BM_HintSweep_Half);
BENCHMARK(BM_HintSweep_Stuck100);
BENCHMARK(BM_HintSweep_Stuck144);

}  // namespace

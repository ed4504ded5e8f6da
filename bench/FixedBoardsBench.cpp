// The board's questions about moves, timed on fixed Large positions (the board files) set up on
// a real board of the game, so figures compare from one change and one machine to the next:
//   MoveCheck/<board>   the check one second after a link: is any move left?
//   Hint/<board>        the search that picks the hinted pair (no animation, no log lines)
//   PairSearch/<board>  the link search from a second pick, for one fixed pair of the board
// Each answer is first checked against a plain breadth-first search over the file's cells.
#include <benchmark/benchmark.h>

#include <array>
#include <deque>
#include <iostream>
#include <string>
#include <vector>

#include "bench/BoardFiles.h"

namespace onet::bench {
namespace {

// Whether a link of at most three straight runs joins two cells through free cells, the ring
// around the grid counting as free: a search over (cell, direction) by number of runs.
class ReferenceLinks {
public:
    explicit ReferenceLinks(const BoardFile& file) : file_(file) {}

    bool Linkable(int ar, int ac, int br, int bc) const {
        constexpr std::array<int, 4> dr{0, 0, -1, 1}, dc{1, -1, 0, 0};
        const int h = file_.rows + 2, w = file_.cols + 2;  // with the ring
        std::vector<int> runs(static_cast<size_t>(h * w * 4), kNone);
        struct Step {
            int r, c, d;
        };
        std::deque<Step> open;
        auto reach = [&](int r, int c, int d, int n, bool sameRun) {
            int& best = runs[static_cast<size_t>(((r + 1) * w + (c + 1)) * 4 + d)];
            if (n >= best) return;
            best = n;
            sameRun ? open.push_front({r, c, d}) : open.push_back({r, c, d});
        };
        for (int d = 0; d < 4; ++d) {
            const int r = ar + dr[d], c = ac + dc[d];
            if (r == br && c == bc) return true;
            if (Free(r, c)) reach(r, c, d, 1, false);
        }
        while (!open.empty()) {
            const Step s = open.front();
            open.pop_front();
            const int n = runs[static_cast<size_t>(((s.r + 1) * w + (s.c + 1)) * 4 + s.d)];
            for (int d = 0; d < 4; ++d) {
                const int m = n + (d == s.d ? 0 : 1);
                if (m > 3) continue;
                const int r = s.r + dr[d], c = s.c + dc[d];
                if (r == br && c == bc) return true;
                if (Free(r, c)) reach(r, c, d, m, d == s.d);
            }
        }
        return false;
    }

    // The first tile in grid order with a partner it links to, and that partner's cell.
    bool FirstWithPartner(int& r, int& c) const {
        for (r = 0; r < file_.rows; ++r)
            for (c = 0; c < file_.cols; ++c)
                if (HasPartner(r, c)) return true;
        return false;
    }

    bool HasPartner(int r, int c) const {
        const int id = file_.Id(r, c);
        if (id < 0) return false;
        for (int pr = 0; pr < file_.rows; ++pr)
            for (int pc = 0; pc < file_.cols; ++pc)
                if ((pr != r || pc != c) && file_.Id(pr, pc) == id && Linkable(r, c, pr, pc))
                    return true;
        return false;
    }

private:
    static constexpr int kNone = 1 << 20;

    // Grid cells without a tile and the ring are free; nothing lies beyond the ring.
    bool Free(int r, int c) const {
        if (r < -1 || r > file_.rows || c < -1 || c > file_.cols) return false;
        if (r == -1 || r == file_.rows || c == -1 || c == file_.cols) return true;
        return file_.Id(r, c) < 0;
    }

    const BoardFile& file_;
};

std::unique_ptr<FixedPosition> SetUpOrSkip(benchmark::State& state, const BoardFile& file) {
    std::string error;
    std::unique_ptr<FixedPosition> position = FixedPosition::Build(file, error);
    if (!position) state.SkipWithError(error.c_str());
    return position;
}

// A link takes its two tiles off the board, which makes the board read its cells again; the
// check one second later pays for that reading as well as for the answer.
void MoveCheck(benchmark::State& state, const BoardFile& file) {
    auto position = SetUpOrSkip(state, file);
    if (!position) return;
    HandleGameplay& board = position->Board();
    int r, c;
    const bool expected = ReferenceLinks(file).FirstWithPartner(r, c);
    if (board.AnyMoveLeft() != expected) {
        state.SkipWithError(expected ? "the board finds no move, but there is one"
                                     : "the board finds a move on a stuck board");
        return;
    }
    // After a link at rest the board has followed the two freed cells in place, so the
    // check one second later reads no tile again.
    for (auto _ : state) benchmark::DoNotOptimize(board.AnyMoveLeft());
    state.counters["move"] = expected;
    state.counters["tiles"] = static_cast<double>(board.onetItems.size());
}

// The hint's loop: each tile in play, in list order, asked with isSearch until one answers.
OnetItem* HintedTile(HandleGameplay& board) {
    for (OnetItem* tile : board.onetItems) {
        if (!tile->IsEnabled()) continue;
        if (tile->CheckHint(true)) return tile;
    }
    return nullptr;
}

std::string CheckHinted(const FixedPosition& position, const BoardFile& file,
                        const OnetItem* hinted) {
    const ReferenceLinks links(file);
    int r = -1, c = -1;
    const bool any = links.FirstWithPartner(r, c);
    if (!any) return hinted ? "a hint was found on a stuck board" : "";
    if (!hinted) return "no hint on a board with a move";
    if (hinted != position.TileAt(r, c))
        return "the hint is not on the first tile that has a partner";
    const OnetItem* partner = position.Board().hint2.Get();
    if (position.Board().hint1.Get() != hinted || !partner)
        return "the hinted pair was not recorded";
    int pr, pc;
    position.CellOf(*partner, pr, pc);
    if (partner->ID != hinted->ID || !links.Linkable(r, c, pr, pc))
        return "the hinted partner does not link";
    return {};
}

void Hint(benchmark::State& state, const BoardFile& file) {
    auto position = SetUpOrSkip(state, file);
    if (!position) return;
    HandleGameplay& board = position->Board();
    if (std::string error = CheckHinted(*position, file, HintedTile(board)); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(HintedTile(board));
}

// The first tile in grid order that shares its picture with a later tile, and the first such
// later tile.
bool FixedPair(const BoardFile& file, int& ar, int& ac, int& br, int& bc) {
    const int cells = file.rows * file.cols;
    for (int a = 0; a < cells; ++a) {
        if (file.ids[static_cast<size_t>(a)] < 0) continue;
        for (int b = a + 1; b < cells; ++b) {
            if (file.ids[static_cast<size_t>(b)] != file.ids[static_cast<size_t>(a)]) continue;
            ar = a / file.cols, ac = a % file.cols, br = b / file.cols, bc = b % file.cols;
            return true;
        }
    }
    return false;
}

// The tile's own search from the second pick to the waiting first one, without resolving the
// pair (that would change the board).
void PairSearch(benchmark::State& state, const BoardFile& file) {
    int ar, ac, br, bc;
    if (!FixedPair(file, ar, ac, br, bc)) {
        state.SkipWithError("no two tiles share a picture");
        return;
    }
    auto position = SetUpOrSkip(state, file);
    if (!position) return;
    HandleGameplay& board = position->Board();
    OnetItem* second = position->TileAt(br, bc);
    board.startItem = position->TileAt(ar, ac);
    SearchScratch scratch;
    auto search = [&] {
        const OnetItem* start = board.startItem.Get();
        return CheckCollideSearch(board.CurrentProber(), board.Geometry(), second->Centre(),
                                  second->ID, start->Centre(), start->index, scratch);
    };
    const bool expected = ReferenceLinks(file).Linkable(br, bc, ar, ac);
    const LinkResult first = search();
    if (first.found != expected || (first.found && first.partner != board.startItem.Get()->index)) {
        state.SkipWithError(expected ? "the pair links, the search finds no link"
                                     : "the search links a pair that cannot link");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(search());
    state.counters["linked"] = expected;
    state.counters["segments"] = first.numberLine;
    board.startItem = nullptr;
}

const std::vector<BoardFile>& Boards() {
    static const std::vector<BoardFile> boards = ReadLargeBoards(ONET_BENCH_BOARDS);
    return boards;
}

[[maybe_unused]] const bool registered = [] {
    using Timed = void (*)(benchmark::State&, const BoardFile&);
    const std::pair<const char*, Timed> kinds[] = {
        {"MoveCheck/", MoveCheck}, {"Hint/", Hint}, {"PairSearch/", PairSearch}};
    if (Boards().empty()) std::cerr << "no board files to time in " << ONET_BENCH_BOARDS << "\n";
    for (const auto& [prefix, timed] : kinds)
        for (const BoardFile& file : Boards())
            benchmark::RegisterBenchmark((prefix + file.name).c_str(), timed, file)
                ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
}  // namespace onet::bench

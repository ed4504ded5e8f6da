// The pair search of a second pick on a real Large board (16 × 9), the way OnetItem::CheckCollide
// runs it: the board's current view (cells while the tiles rest, rays while they move), its
// geometry, and the search from T to the waiting tile S. Typical mid-game picks, a full board,
// and the costliest failing pick; and that pick as two real taps, wrong-link reaction included.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/ScriptDriver.h"
#include "bench/CountingProber.h"
#include "bench/LargeBoardGame.h"
#include "engine/audio/SilentAudio.h"
#include "game/board/BoardRules.h"
#include "game/board/CellGrid.h"

namespace {

using onet::OnetItem;
using onet::bench::LargeBoardGame;

struct Pick {
    OnetItem* t;
    OnetItem* s;
};

// Every pick a player could make now: each ordered pair of tiles in play with one picture.
std::vector<Pick> SamePicturePicks(onet::HandleGameplay& board) {
    std::vector<Pick> picks;
    for (OnetItem* t : board.onetItems)
        for (OnetItem* s : board.onetItems)
            if (t != s && t->IsEnabled() && s->IsEnabled() && t->ID == s->ID)
                picks.push_back({t, s});
    return picks;
}

onet::LinkResult Search(onet::HandleGameplay& board, const onet::Prober& prober, const Pick& p,
                        onet::SearchScratch& scratch) {
    return onet::CheckCollideSearch(prober, board.Geometry(), p.t->Centre(), p.t->ID, p.s->Centre(),
                                    p.s->index, scratch);
}

// Current: the cells as the board last read them. AfterAFrame: as on the first pick after
// a frame of play, when some transform changed (the display's time bar moves every frame)
// and the board reads its cells again. Rays: the physics query, as while tiles move.
enum class View { Current, AfterAFrame, Rays };

void PairSearch(benchmark::State& state, size_t tilesLeft, View view) {
    LargeBoardGame game;
    if (!game.error.empty()) return state.SkipWithError(game.error.c_str());
    game.PlayDownTo(tilesLeft);
    onet::HandleGameplay& board = game.Board();
    const std::vector<Pick> picks = SamePicturePicks(board);
    if (picks.empty()) return state.SkipWithError("no pick on the board");
    if (view != View::Rays && !board.RestingGrid())
        return state.SkipWithError("the tiles are not at rest");
    auto rays = onet::MakeRayProber(game.Session().World());
    onet::SearchScratch scratch;
    int linked = 0;
    for (const Pick& p : picks) linked += Search(board, board.CurrentProber(), p, scratch).found;
    size_t next = 0;
    for (auto _ : state) {
        const Pick& p = picks[next];
        if (++next == picks.size()) next = 0;
        if (view == View::AfterAFrame) engine::BumpTransformEpoch();
        const onet::Prober& prober = view == View::Rays ? *rays : board.CurrentProber();
        benchmark::DoNotOptimize(Search(board, prober, p, scratch));
    }
    state.counters["tiles"] = static_cast<double>(board.onetItems.size());
    state.counters["picks"] = static_cast<double>(picks.size());
    state.counters["linked"] = linked;
}

void BM_BoardPairSearch_Start(benchmark::State& s) {
    PairSearch(s, 144, View::Current);
}
void BM_BoardPairSearch_MidGame(benchmark::State& s) {
    PairSearch(s, 72, View::Current);
}
void BM_BoardPairSearch_MidGameAfterAFrame(benchmark::State& s) {
    PairSearch(s, 72, View::AfterAFrame);
}
void BM_BoardPairSearch_MidGameRays(benchmark::State& s) {
    PairSearch(s, 72, View::Rays);
}
void BM_BoardPairSearch_StartAfterAFrame(benchmark::State& s) {
    PairSearch(s, 144, View::AfterAFrame);
}
void BM_BoardPairSearch_LateGame(benchmark::State& s) {
    PairSearch(s, 24, View::Current);
}
BENCHMARK(BM_BoardPairSearch_Start);
BENCHMARK(BM_BoardPairSearch_MidGame);
BENCHMARK(BM_BoardPairSearch_MidGameAfterAFrame);
BENCHMARK(BM_BoardPairSearch_MidGameRays);
BENCHMARK(BM_BoardPairSearch_StartAfterAFrame);
BENCHMARK(BM_BoardPairSearch_LateGame);

// The costliest failing pick on a 16 × 9 grid: S walled in by four other tiles on an
// otherwise empty board, T where the search makes the most probes before giving up.

struct WorstLayout {
    std::vector<std::vector<int>> ids;
    int tr = 0, tc = 0, sr = 0, sc = 0, probes = 0;
};

WorstLayout FindWorstLayout() {
    WorstLayout worst;
    for (int sr = 1; sr < 15; ++sr) {
        for (int sc = 1; sc < 8; ++sc) {
            onet::CellGrid g = onet::CellGrid::Empty(16, 9, 0.83f, {-3.32f, 5.0f});
            auto put = [&](int r, int c, int id) { g.Set(r, c, id, r * 9 + c); };
            put(sr, sc, 0);
            put(sr - 1, sc, 1);
            put(sr + 1, sc, 2);
            put(sr, sc - 1, 3);
            put(sr, sc + 1, 4);
            for (int tr = 0; tr < 16; ++tr) {
                for (int tc = 0; tc < 9; ++tc) {
                    if (g.Occupied(tr, tc)) continue;
                    put(tr, tc, 0);
                    const onet::CellProber cells(g);
                    const CountingProber counting(cells);
                    onet::SearchScratch scratch;
                    onet::CheckCollideSearch(counting, g.Geometry(), g.Centre(tr, tc), 0,
                                             g.Centre(sr, sc), g.Tile(sr, sc), scratch);
                    if (counting.count > worst.probes) {
                        worst.probes = counting.count;
                        worst.ids.assign(16, std::vector<int>(9, -1));
                        for (int r = 0; r < 16; ++r)
                            for (int c = 0; c < 9; ++c) worst.ids[r][c] = g.Id(r, c);
                        worst.tr = tr, worst.tc = tc, worst.sr = sr, worst.sc = sc;
                    }
                    g.Set(tr, tc, -1, onet::kNoTile);
                }
            }
        }
    }
    return worst;
}

// Lays the worst pick onto the real board through the script driver's layout command.
bool LayOutWorst(LargeBoardGame& game, const WorstLayout& worst, Pick& pick) {
    onet::ScriptDriver driver(game.Session());
    bool quit = false;
    onet::Json answer =
        driver.Handle(onet::Json{{"cmd", "layout"}, {"ids", worst.ids}}.dump(), quit);
    if (!answer.value("ok", false)) return false;
    game.Run(0.1);
    auto at = [&](int r, int c) -> OnetItem* {
        for (OnetItem* t : game.Board().onetItems) {
            int tr, tc;
            game.Board().NearestCell(t->Centre(), tr, tc);
            if (tr == r && tc == c) return t;
        }
        return nullptr;
    };
    pick = {at(worst.tr, worst.tc), at(worst.sr, worst.sc)};
    return pick.t && pick.s;
}

void WorstCase(benchmark::State& state, View view) {
    static const WorstLayout worst = FindWorstLayout();
    LargeBoardGame game;
    if (!game.error.empty()) return state.SkipWithError(game.error.c_str());
    Pick pick{};
    if (!LayOutWorst(game, worst, pick)) return state.SkipWithError("the layout was refused");
    onet::HandleGameplay& board = game.Board();
    auto rays = onet::MakeRayProber(game.Session().World());
    onet::SearchScratch scratch;
    if (Search(board, board.CurrentProber(), pick, scratch).found)
        return state.SkipWithError("the walled-in tile was linked");
    for (auto _ : state) {
        const onet::Prober& prober = view == View::Rays ? *rays : board.CurrentProber();
        benchmark::DoNotOptimize(Search(board, prober, pick, scratch));
    }
    state.counters["probes"] = worst.probes;
}

void BM_BoardPairSearch_WorstCase(benchmark::State& s) {
    WorstCase(s, View::Current);
}
void BM_BoardPairSearch_WorstCaseRays(benchmark::State& s) {
    WorstCase(s, View::Rays);
}
BENCHMARK(BM_BoardPairSearch_WorstCase);
BENCHMARK(BM_BoardPairSearch_WorstCaseRays);

// The whole second pick as the player makes it: tap S, tap T, the search fails, both tiles
// go back to their plain look, the combo resets and the wrong sound plays.
void BM_SecondPick_WorstCase(benchmark::State& state) {
    static const WorstLayout worst = FindWorstLayout();
    LargeBoardGame game;
    if (!game.error.empty()) return state.SkipWithError(game.error.c_str());
    Pick pick{};
    if (!LayOutWorst(game, worst, pick)) return state.SkipWithError("the layout was refused");
    auto* audio = dynamic_cast<engine::SilentAudio*>(&game.Session().Audio());
    int n = 0;
    for (auto _ : state) {
        pick.s->Pick();
        pick.t->Pick();
        // The silent mixer remembers every sound; let it forget now and then.
        if (audio && ++n % 4096 == 0) audio->TakePlayed();
    }
    if (game.Board().onetItems.size() != 6) state.SkipWithError("the walled-in pair was resolved");
}
BENCHMARK(BM_SecondPick_WorstCase);

}  // namespace

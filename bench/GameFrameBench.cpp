// One whole headless frame (World::Step) of the play screen with a Large board in play: the
// board, 144 tiles or what is left of them, the display, the panels and the controller.
// Nothing is drawn: the headless loop only draws for screenshots.
#include <benchmark/benchmark.h>

#include "bench/LargeBoardGame.h"

namespace {

using onet::bench::LargeBoardGame;

void PlayFrame(benchmark::State& state, size_t tilesLeft, onet::ArcadeGravityDirection gravity) {
    LargeBoardGame game;
    if (!game.error.empty()) return state.SkipWithError(game.error.c_str());
    game.PlayDownTo(tilesLeft);
    onet::HandleGameplay& board = game.Board();
    board._ArcadeGravityDirection = gravity;
    game.Run(2.0);  // falling tiles come to rest
    onet::GameManager& gm = *onet::GameManager::Instance;
    if (gm.State != onet::GameState::Playing) return state.SkipWithError("the game is not in play");
    engine::World& world = game.Session().World();
    for (auto _ : state) {
        world.Step(1.0 / 999);
        // The clock must never run out during a long measurement.
        if (gm.time > 100) gm.time = 0;
    }
    state.counters["tiles"] = static_cast<double>(board.onetItems.size());
}

void BM_PlayFrame_FullBoard(benchmark::State& s) {
    PlayFrame(s, 144, onet::ArcadeGravityDirection::None);
}
void BM_PlayFrame_MidGame(benchmark::State& s) {
    PlayFrame(s, 72, onet::ArcadeGravityDirection::None);
}
void BM_PlayFrame_MidGameGravity(benchmark::State& s) {
    PlayFrame(s, 72, onet::ArcadeGravityDirection::Down);
}
BENCHMARK(BM_PlayFrame_FullBoard);
BENCHMARK(BM_PlayFrame_MidGame);
BENCHMARK(BM_PlayFrame_MidGameGravity);

// Frames while links happen: each iteration links the pair the hint points out and runs
// 100 frames of 1/999 s, so vanishing clips, floating scores and the move check after each
// link all fall inside. Reported per frame.
void BM_PlayFrame_WhileLinking(benchmark::State& state) {
    LargeBoardGame game;
    if (!game.error.empty()) return state.SkipWithError(game.error.c_str());
    onet::HandleGameplay& board = game.Board();
    engine::World& world = game.Session().World();
    constexpr int kFrames = 100;
    for (auto _ : state) {
        board.hint1 = nullptr;
        board.hint2 = nullptr;
        board.CheckHint();
        if (board.hint1 && board.hint2) {
            board.hint1->Pick();
            board.hint2->Pick();
        }
        for (int f = 0; f < kFrames; ++f) world.Step(1.0 / 999);
    }
    state.counters["frame"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kFrames),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["tilesLeft"] = static_cast<double>(board.onetItems.size());
}
// 60 links take a full board down to 24 tiles.
BENCHMARK(BM_PlayFrame_WhileLinking)->Iterations(60);

}  // namespace

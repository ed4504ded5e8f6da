// What a win and the next button cost the frame loop in the store: the level saved one
// frame after the win, then NEXT. With another program holding the file's write lock the
// saves must not wait for it; they are kept and tried again later.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

#include "bench/LargeBoardGame.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

using onet::bench::LargeBoardGame;

void WinThenNext(benchmark::State& state, bool locked) {
    LargeBoardGame game;
    if (!game.error.empty()) return state.SkipWithError(game.error.c_str());
    engine::World& world = game.Session().World();
    engine::Store& store = game.Session().Store();
    store.SetInt("bench", 1);
    sqlite3* other = nullptr;
    if (locked) {
        sqlite3_open(store.FilePath().c_str(), &other);
        if (sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            return state.SkipWithError("could not hold the file's lock");
    }
    onet::GameManager* playing = onet::GameManager::Instance;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Object* managers = world.AddRoot(std::make_unique<engine::Object>("Won"));
        auto* gm = managers->AddComponent<onet::GameManager>();
        gm->GameMode = "Bench";
        gm->CurrentLevel = 3;
        gm->TotalLevel = 20;
        gm->Score = 120;
        state.ResumeTiming();
        gm->Success();
        world.Step(1.0 / 999);
        gm->Next();
        state.PauseTiming();
        world.Destroy(managers);
        world.Step(1.0 / 999);
        onet::GameManager::Instance = playing;
        state.ResumeTiming();
    }
    state.counters["unsaved"] = store.HasUnsaved() ? 1 : 0;
    if (other) {
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
}

void BM_WinThenNext_StoreFree(benchmark::State& s) {
    WinThenNext(s, false);
}
void BM_WinThenNext_StoreLockedByAnotherProgram(benchmark::State& s) {
    WinThenNext(s, true);
}
BENCHMARK(BM_WinThenNext_StoreFree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WinThenNext_StoreLockedByAnotherProgram)->Unit(benchmark::kMillisecond);

}  // namespace

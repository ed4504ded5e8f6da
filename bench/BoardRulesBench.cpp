// The board's own rules on a Large (16 × 9) board of the running game: the move check as the
// board runs it after every link, a swap until a move exists, and one frame of gravity.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/DrivenSession.h"
#include "engine/core/Log.h"
#include "game/board/HandleGameplay.h"
#include "game/control/GameManager.h"
#include "game/tiles/Moving.h"
#include "game/tiles/OnetItem.h"

namespace {

using Json = nlohmann::json;

// A board file: one line per row, cells separated by spaces, "." for a free cell.
Json ReadBoardIds(const std::string& name, std::string& error) {
    const std::string path = std::string(ONET_BENCH_BOARDS) + "/" + name;
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return {};
    }
    Json rows = Json::array();
    for (std::string line; std::getline(in, line);) {
        std::istringstream cells(line);
        Json row = Json::array();
        for (std::string cell; cells >> cell;) row.push_back(cell == "." ? -1 : std::stoi(cell));
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

// The practice screen with a Large board, frozen, dealt from a board file and in play.
class LargeBoard {
public:
    LargeBoard(const char* file, const char* gravity) {
        engine::SetLogEcho(false);
        dataDir_ =
            std::filesystem::temp_directory_path() / ("onet-bench-" + std::to_string(::getpid()));
        onet::Options options;
        options.headless = true;
        options.seed = 11;
        options.scene = "practice";
        options.dataDir = dataDir_.string();
        onet::SessionOverrides overrides;
        overrides.boardFields = {
            {"matrixSize", "Large"}, {"maxTypeOfItems", 30}, {"_ArcadeGravityDirection", gravity}};
        if (!game_->Start(options, overrides, error)) return;
        Command({{"cmd", "step"}, {"seconds", 1.2}});
        Json ids = ReadBoardIds(file, error);
        if (!error.empty()) return;
        Command({{"cmd", "layout"}, {"ids", ids}});
        onet::GameManager::Instance->StartGame();
        game_->Session().Step();
        game_->Driver().Log().TakeLines();
    }
    ~LargeBoard() {
        game_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    onet::HandleGameplay& Board() { return *onet::HandleGameplay::Instance; }
    onet::GameSession& Session() { return game_->Session(); }
    // The log lines the board wrote; dropped so they don't pile up over the run.
    void DropLog() { game_->Driver().Log().TakeLines(); }

    std::string error;

private:
    void Command(const Json& c) {
        Json answer = game_->Answer(c);
        if (!answer.value("ok", false) && error.empty()) error = c.dump() + ": " + answer.dump();
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<onet::DrivenSession> game_ = std::make_unique<onet::DrivenSession>();
};

// The check that follows every link. "Fresh" reads the board's cells again first, as it must
// after a link (a collider went off); otherwise the cells kept from the last check serve.
void MoveCheck(benchmark::State& state, const char* file, bool fresh, bool expected) {
    LargeBoard b(file, "None");
    if (!b.error.empty()) return state.SkipWithError(b.error.c_str());
    if (b.Board().AnyMoveLeft() != expected) return state.SkipWithError("unexpected answer");
    for (auto _ : state) {
        if (fresh) b.Board().DropKeptCells();
        benchmark::DoNotOptimize(b.Board().AnyMoveLeft());
    }
    state.counters["tiles"] = static_cast<double>(b.Board().onetItems.size());
}

void BM_MoveCheck_NoMoveLeft(benchmark::State& s) {
    MoveCheck(s, "large_stuck_144.txt", true, false);
}
void BM_MoveCheck_NoMoveLeft100(benchmark::State& s) {
    MoveCheck(s, "large_stuck_100.txt", true, false);
}
void BM_MoveCheck_FullBoard(benchmark::State& s) {
    MoveCheck(s, "large_start.txt", true, true);
}
void BM_MoveCheck_HalfCleared(benchmark::State& s) {
    MoveCheck(s, "large_half.txt", true, true);
}
void BM_MoveCheck_NoMoveLeft_CellsKept(benchmark::State& s) {
    MoveCheck(s, "large_stuck_144.txt", false, false);
}
BENCHMARK(BM_MoveCheck_NoMoveLeft);
BENCHMARK(BM_MoveCheck_NoMoveLeft100);
BENCHMARK(BM_MoveCheck_FullBoard);
BENCHMARK(BM_MoveCheck_HalfCleared);
BENCHMARK(BM_MoveCheck_NoMoveLeft_CellsKept);

// A bought swap on a half-cleared board: re-deal until some tile has a partner.
void BM_Swap_HalfCleared(benchmark::State& state) {
    LargeBoard b("large_half.txt", "None");
    if (!b.error.empty()) return state.SkipWithError(b.error.c_str());
    for (auto _ : state) {
        b.Board().Swap();
        state.PauseTiming();
        b.DropLog();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Swap_HalfCleared);

// The tiles' movers, found once, as the frame loop holds them.
std::vector<onet::Moving*> MoversOf(onet::HandleGameplay& board) {
    std::vector<onet::Moving*> movers;
    for (onet::OnetItem* tile : board.onetItems)
        if (auto* mover = tile->GetObject()->GetComponent<onet::Moving>()) movers.push_back(mover);
    return movers;
}

// One frame of every enabled mover.
void StepMovers(const std::vector<onet::Moving*>& movers, float dt) {
    for (onet::Moving* mover : movers)
        if (mover->IsEnabled()) mover->Step(dt);
}

// One gravity frame on a board at rest: every tile's probe, every target handed over.
void GravityAtRest(benchmark::State& state, const char* file) {
    LargeBoard b(file, "Down");
    if (!b.error.empty()) return state.SkipWithError(b.error.c_str());
    for (int k = 0; k < 240; ++k) b.Session().Step();  // everything has fallen
    if (!b.Board().RestingGrid()) return state.SkipWithError("the tiles are still moving");
    const std::vector<onet::Moving*> movers = MoversOf(b.Board());
    for (auto _ : state) {
        // The clock's bar moves every frame, so the cells are read again each frame too.
        engine::BumpTransformEpoch();
        b.Board().ArcadeMode();
        StepMovers(movers, 1.0f / 60);
    }
    state.counters["tiles"] = static_cast<double>(b.Board().onetItems.size());
}
void BM_GravityFrame_FullBoardAtRest(benchmark::State& s) {
    GravityAtRest(s, "large_start.txt");
}
void BM_GravityFrame_HalfClearedAtRest(benchmark::State& s) {
    GravityAtRest(s, "large_half.txt");
}
BENCHMARK(BM_GravityFrame_FullBoardAtRest);
BENCHMARK(BM_GravityFrame_HalfClearedAtRest);

// One gravity frame while the tiles fall: the probes meet moving tiles through the ray query.
// The same falling frame is replayed: positions and targets are put back between iterations.
void GravityWhileFalling(benchmark::State& state, const char* file, bool clearBottomRow) {
    LargeBoard b(file, "Down");
    if (!b.error.empty()) return state.SkipWithError(b.error.c_str());
    if (clearBottomRow) {
        std::vector<onet::OnetItem*> bottom;
        for (onet::OnetItem* t : b.Board().onetItems) {
            int r, c;
            b.Board().NearestCell(t->Centre(), r, c);
            if (r == b.Board().Rows() - 1) bottom.push_back(t);
        }
        for (onet::OnetItem* t : bottom) t->Correct(true);
    }
    for (int k = 0; k < 3; ++k) b.Session().Step();
    if (b.Board().RestingGrid()) return state.SkipWithError("nothing is falling");
    struct Saved {
        engine::Object* object;
        engine::Vec3 position;
        engine::Vec3 target;
        onet::Moving* mover;
    };
    std::vector<Saved> saved;
    for (onet::OnetItem* t : b.Board().onetItems) {
        auto* mover = t->GetObject()->GetComponent<onet::Moving>();
        saved.push_back({t->GetObject(), t->GetObject()->WorldPosition(), mover->targetPos, mover});
    }
    const std::vector<onet::Moving*> movers = MoversOf(b.Board());
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        b.Board().ArcadeMode();
        StepMovers(movers, 1.0f / 60);
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        for (const Saved& s : saved) {
            s.object->SetWorldPosition(s.position);
            s.mover->targetPos = s.target;
        }
    }
    state.counters["tiles"] = static_cast<double>(saved.size());
}
void BM_GravityFrame_HalfClearedWhileFalling(benchmark::State& s) {
    GravityWhileFalling(s, "large_half.txt", false);
}
// Every column falls at once, one cell: the most tiles moving at the same time.
void BM_GravityFrame_FullWhileFalling(benchmark::State& s) {
    GravityWhileFalling(s, "large_start.txt", true);
}
BENCHMARK(BM_GravityFrame_HalfClearedWhileFalling)->UseManualTime();
BENCHMARK(BM_GravityFrame_FullWhileFalling)->UseManualTime();

}  // namespace

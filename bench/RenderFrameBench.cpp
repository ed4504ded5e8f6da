// Drawing one frame on the software canvas that screenshots use, at the design's 1080 × 1920:
// the draw list is built from the world and turned into pixels, as every window frame does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Drawable.h"
#include "engine/gfx/Screenshot.h"
#include "engine/store/Store.h"
#include "game/board/HandleGameplay.h"
#include "game/control/GameManager.h"
#include "game/progress/GlobalValue.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

// A headless game at the design size with its own throw-away store.
class Screen {
public:
    Screen() {
        engine::SetLogEcho(false);
        char folder[] = "/tmp/onet-bench-XXXXXX";
        if (mkdtemp(folder)) dataDir_ = folder;
        onet::Options options;
        options.headless = true;
        options.seed = 5;
        options.dataDir = dataDir_;
        options.screenWidth = kWidth;
        options.screenHeight = kHeight;
        session_ = std::make_unique<onet::GameSession>(options);
        session_->Start(error);
    }
    ~Screen() {
        session_.reset();
        std::error_code ec;
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
    }

    // The classic hard level with a full 16 × 10 board, its tiles all shown and the start
    // panel up.
    void OpenFullBoard() {
        onet::GlobalValue::Mode(onet::GameMode::ClassicHard);
        onet::GlobalValue::Reach(engine::StoreOf(session_->World()), "Classic Hard", 14);
        if (!session_->World().LoadSceneNow("play")) error = "the play screen did not load";
        Run(10.0);  // 80 steps of the opening at 0.1 s, then the start panel
        if (!onet::HandleGameplay::Instance ||
            onet::HandleGameplay::Instance->onetItems.size() != 160)
            error = "no full 16 x 10 board";
    }
    void Run(double seconds) {
        double until = session_->World().Time() + seconds;
        while (session_->World().Time() + 1e-9 < until) session_->Step();
    }
    engine::World& World() { return session_->World(); }

    std::string error;

private:
    std::string dataDir_;
    std::unique_ptr<onet::GameSession> session_;
};

void RenderFrames(benchmark::State& state, Screen& screen) {
    std::string error;
    auto canvas = engine::SoftwareCanvas::Create(kWidth, kHeight, error);
    if (!canvas) return state.SkipWithError(error.c_str());
    engine::DrawList list;
    engine::BuildDrawList(screen.World(), list);
    canvas->Draw(list);  // pictures and texts are painted on first use
    for (auto _ : state) {
        engine::BuildDrawList(screen.World(), list);
        canvas->Draw(list);
    }
    state.counters["items"] = static_cast<double>(list.items.size());
}

void BM_RenderFrame_Home(benchmark::State& state) {
    Screen screen;
    if (!screen.error.empty()) return state.SkipWithError(screen.error.c_str());
    screen.Run(1.0);
    RenderFrames(state, screen);
}

void BM_RenderFrame_FullBoard(benchmark::State& state) {
    Screen screen;
    screen.OpenFullBoard();
    if (!screen.error.empty()) return state.SkipWithError(screen.error.c_str());
    onet::GameManager::Instance->StartGame();
    screen.Run(1.0);  // the start panel's closing clip ends
    RenderFrames(state, screen);
}

void BM_RenderFrame_FullBoardStartPanel(benchmark::State& state) {
    Screen screen;
    screen.OpenFullBoard();
    if (!screen.error.empty()) return state.SkipWithError(screen.error.c_str());
    RenderFrames(state, screen);
}

BENCHMARK(BM_RenderFrame_Home)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame_FullBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame_FullBoardStartPanel)->Unit(benchmark::kMillisecond);

}  // namespace

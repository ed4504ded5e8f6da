#pragma once
// A headless game on the "bench_large" scene (one Large 16 × 9 board with the display and
// panels of the practice scene), past its opening and in play, for the benchmarks that
// measure the board as the player meets it.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "game/board/HandleGameplay.h"
#include "game/control/GameManager.h"
#include "game/tiles/OnetItem.h"

namespace onet::bench {

class LargeBoardGame {
public:
    // Loads the scene, lets the tiles appear and presses play; empty error on success.
    explicit LargeBoardGame(std::uint64_t seed = 11) {
        engine::SetLogEcho(false);
        char folder[] = "/tmp/onet-bench-XXXXXX";
        if (mkdtemp(folder)) dataDir_ = folder;
        Options options;
        options.headless = true;
        options.scene = "bench_large";
        options.seed = seed;
        options.dataDir = dataDir_;
        session_ = std::make_unique<GameSession>(options);
        if (!session_->Start(error)) return;
        if (!HandleGameplay::Instance || !GameManager::Instance) {
            error = "bench_large has no board or no controller";
            return;
        }
        Run(8.0);  // 72 steps of the opening at 0.1 s, and the board's first second
        GameManager::Instance->StartGame();
        Run(0.1);
    }
    ~LargeBoardGame() {
        session_.reset();
        std::error_code ec;
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
    }

    std::string error;

    HandleGameplay& Board() { return *HandleGameplay::Instance; }
    GameSession& Session() { return *session_; }
    void Run(double seconds) { session_->RunFor(seconds); }

    // Plays the board down to about `tilesLeft` tiles by linking the pairs the hint points
    // out, as a player following the hints would; the vanished tiles are gone afterwards.
    void PlayDownTo(size_t tilesLeft) {
        HandleGameplay& board = Board();
        for (int tries = 0; tries < 1000 && board.onetItems.size() > tilesLeft; ++tries) {
            board.hint1 = nullptr;
            board.hint2 = nullptr;
            board.CheckHint();
            OnetItem* a = board.hint1.Get();
            OnetItem* b = board.hint2.Get();
            if (!a || !b) continue;  // no move: the hint reshuffled for free
            a->Pick();
            b->Pick();
            Run(0.05);
        }
        Run(1.5);  // vanishing clips end, the move check after the last link runs
    }

private:
    std::string dataDir_;
    std::unique_ptr<GameSession> session_;
};

}  // namespace onet::bench

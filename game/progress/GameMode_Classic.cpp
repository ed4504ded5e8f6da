#include "game/progress/GameMode_Classic.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "engine/store/Store.h"
#include "game/board/HandleGameplay.h"
#include "game/control/GameManager.h"
#include "game/daily/DailyPlay.h"
#include "game/progress/GlobalValue.h"
#include "game/progress/LevelRecords.h"
#include "game/settings/RelaxedPlay.h"

namespace onet {

ONET_TYPE_TABLE(GameMode_Classic)

void GameMode_Classic::Describe(engine::Schema<GameMode_Classic>& s) {
    s.Field("GameModeName", &GameMode_Classic::GameModeName)
        .Field("Message", &GameMode_Classic::Message)
        .Field("Levels", &GameMode_Classic::Levels)
        .Field("Hint", &GameMode_Classic::Hint)
        .Field("Swap", &GameMode_Classic::Swap);
}

std::string GameMode_Classic::Validate() const {
    if (GameModeName.empty())
        return "GameModeName is empty: it prefixes every stored key of the mode";
    if (Levels.empty())
        return "the level set \"" + GameModeName + "\" has no levels (Levels is empty)";
    for (size_t k = 0; k < Levels.size(); ++k) {
        std::string entry =
            "Levels entry " + std::to_string(k) + " (level " + std::to_string(k + 1) + ")";
        if (!Levels[k]) return entry + " is empty";
        // Only the stored level's board may ever be on: the others would deal and claim the screen.
        if (Levels[k]->GetObject()->ActiveSelf())
            return entry + ", \"" + Levels[k]->GetObject()->Name() +
                   "\", must start switched off (\"active\": false)";
    }
    return {};
}

void GameMode_Classic::Start() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    engine::Store& prefs = engine::StoreOf(*GetWorld());
    const std::string& name = GameModeName;
    gm->GameMode = name;
    gm->Message = Message;
    if (OpenDailyLevel(*this)) return;
    gm->TotalLevel = static_cast<int>(Levels.size());
    // A store written by hand or by another build may hold anything: a level outside
    // the set is played and shown as its first or last, and no count goes below 0.
    gm->BestScore = std::max(0, GlobalValue::HighScore(prefs, name));
    gm->CurrentLevel = std::clamp(GlobalValue::Reach(prefs, name), 1, std::max(1, gm->TotalLevel));
    const int replay = ReplayLevel(prefs);
    gm->Replay = replay > 0;
    if (gm->Replay) {
        // A level of the map played again stands apart from the run: it starts from nothing
        // with the set's own allowance, and touches none of the run's keys.
        gm->CurrentLevel = replay;
        gm->Score = 0;
        gm->HintLeft = Hint;
        gm->SwapLeft = Swap;
    } else {
        GlobalValue::chosenLevel = 0;
        gm->Score = std::max(0, GlobalValue::CurrentScore(prefs, name));
        // Relaxed play goes on from where it got to, which the store never heard of.
        if (auto relaxed = RelaxedProgressOf(name)) {
            gm->CurrentLevel = std::clamp(relaxed->level, 1, std::max(1, gm->TotalLevel));
            gm->Score = relaxed->score;
        }
        // A mode at level 1 always starts with this set's own allowance.
        bool firstLevel = gm->CurrentLevel == 1;
        gm->HintLeft = firstLevel ? Hint : std::max(0, GlobalValue::HINT(prefs, name));
        gm->SwapLeft = firstLevel ? Swap : std::max(0, GlobalValue::SWAP(prefs, name));
    }
    CheckLevel();
}

// The level chosen on the map, when it is one the map lets the player play and not the run's
// own level; else 0.
int GameMode_Classic::ReplayLevel(engine::Store& prefs) const {
    const int chosen = GlobalValue::chosenLevel;
    const GameManager& gm = *GameManager::Instance;
    if (chosen < 1 || chosen == gm.CurrentLevel) return 0;
    if (chosen > ReadModeProgress(prefs, GameModeName, gm.TotalLevel).playable) return 0;
    return chosen;
}

void GameMode_Classic::CheckLevel() {
    if (Levels.empty() || !GameManager::Instance) return;
    // A stored level beyond the set plays its last board; zero or below plays the first.
    long last = static_cast<long>(Levels.size()) - 1;
    long index = std::clamp(static_cast<long>(GameManager::Instance->CurrentLevel) - 1, 0L, last);
    if (HandleGameplay* board = Levels[static_cast<size_t>(index)])
        board->GetObject()->SetActive(true);
}

}  // namespace onet

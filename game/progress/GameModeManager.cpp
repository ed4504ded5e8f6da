#include "game/progress/GameModeManager.h"

#include "engine/data/Schema.h"
#include "game/progress/GameMode_Classic.h"
#include "game/progress/GlobalValue.h"

namespace onet::OnetGame {

ONET_TYPE_TABLE(GameModeManager)

void GameModeManager::Describe(engine::Schema<GameModeManager>& s) {
    s.Field("_ClassicEasy", &GameModeManager::_ClassicEasy)
        .Field("_ClassicMedium", &GameModeManager::_ClassicMedium)
        .Field("_ClassicHard", &GameModeManager::_ClassicHard)
        .Field("ArcadeNoMistake", &GameModeManager::ArcadeNoMistake)
        .Field("ArcadeExplosion", &GameModeManager::ArcadeExplosion)
        .Field("ArcadeTimeChallenge", &GameModeManager::ArcadeTimeChallenge);
}

std::string GameModeManager::Validate() const {
    const std::pair<const char*, engine::Object*> sets[] = {
        {"_ClassicEasy", _ClassicEasy},       {"_ClassicMedium", _ClassicMedium},
        {"_ClassicHard", _ClassicHard},       {"ArcadeNoMistake", ArcadeNoMistake},
        {"ArcadeExplosion", ArcadeExplosion}, {"ArcadeTimeChallenge", ArcadeTimeChallenge}};
    for (auto& [field, set] : sets) {
        if (!set) return std::string(field) + " is not set: every mode needs its level set";
        if (!set->GetComponent<GameMode_Classic>())
            return std::string(field) + ": the object \"" + set->Path() +
                   "\" is not a level set (no GameMode_Classic)";
    }
    return {};
}

void GameModeManager::Awake() {
    for (engine::Object* set : {_ClassicEasy, _ClassicMedium, _ClassicHard, ArcadeNoMistake,
                                ArcadeExplosion, ArcadeTimeChallenge})
        if (set) set->SetActive(false);
    CheckMode();
}

void GameModeManager::CheckMode() {
    engine::Object* chosen = _ClassicEasy;
    switch (GlobalValue::gameMode) {
        case GameMode::ClassicMedium:
            chosen = _ClassicMedium;
            break;
        case GameMode::ClassicHard:
            chosen = _ClassicHard;
            break;
        case GameMode::Explosion:
            chosen = ArcadeExplosion;
            break;
        case GameMode::TimeChallenge:
            chosen = ArcadeTimeChallenge;
            break;
        case GameMode::NoMistake:
            chosen = ArcadeNoMistake;
            break;
        // Falling tiles are a setting of single boards, not a level set of their own.
        case GameMode::Gravity:
        case GameMode::ClassicEasy:
        default:
            chosen = _ClassicEasy;
            break;
    }
    if (chosen) chosen->SetActive(true);
}

}  // namespace onet::OnetGame

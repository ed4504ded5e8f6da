/*
 * Ties each mode to the picker field that holds its level set, and uses that one mapping for
 * describing, checking and switching the sets. SlotOf pairs a field's name with a pointer to the
 * member, so the methods need not name the fields themselves. Awake has to switch the sets off
 * before it calls CheckMode, which only switches one on and leaves the others as they are.
 */
#include "game/progress/GameModeManager.h"

#include "engine/data/Schema.h"
#include "game/progress/GameMode_Classic.h"
#include "game/progress/GlobalValue.h"
#include "game/progress/ModeSets.h"

namespace onet::OnetGame {
namespace {

// The field of the picker that holds a set, by the set's mode.
struct Slot {
    const char* field;
    engine::Object* GameModeManager::*member;
};

Slot SlotOf(GameMode mode) {
    switch (mode) {
        case GameMode::ClassicMedium:
            return {"_ClassicMedium", &GameModeManager::_ClassicMedium};
        case GameMode::ClassicHard:
            return {"_ClassicHard", &GameModeManager::_ClassicHard};
        case GameMode::NoMistake:
            return {"ArcadeNoMistake", &GameModeManager::ArcadeNoMistake};
        case GameMode::Explosion:
            return {"ArcadeExplosion", &GameModeManager::ArcadeExplosion};
        case GameMode::TimeChallenge:
            return {"ArcadeTimeChallenge", &GameModeManager::ArcadeTimeChallenge};
        // ClassicEasy lands here, and so does any mode without a case of its own.
        default:
            return {"_ClassicEasy", &GameModeManager::_ClassicEasy};
    }
}

}  // namespace

ONET_TYPE_TABLE(GameModeManager)

void GameModeManager::Describe(engine::Schema<GameModeManager>& s) {
    for (const ModeSet& set : ModeSets()) s.Field(SlotOf(set.mode).field, SlotOf(set.mode).member);
}

// Gives the first problem met in the order of ModeSets(), or an empty string when each set is in
// place.
std::string GameModeManager::Validate() const {
    for (const ModeSet& mode : ModeSets()) {
        const Slot slot = SlotOf(mode.mode);
        // Reads the member through the slot's pointer: for NoMistake this is ArcadeNoMistake.
        const engine::Object* set = this->*slot.member;
        if (!set) return std::string(slot.field) + " is not set: every mode needs its level set";
        if (!set->GetComponent<GameMode_Classic>())
            return std::string(slot.field) + ": the object \"" + set->Path() +
                   "\" is not a level set (no GameMode_Classic)";
    }
    return {};
}

void GameModeManager::Awake() {
    for (const ModeSet& mode : ModeSets())
        if (engine::Object* set = this->*SlotOf(mode.mode).member) set->SetActive(false);
    CheckMode();
}

void GameModeManager::CheckMode() {
    if (engine::Object* chosen = this->*SlotOf(ModeSetFor(GlobalValue::gameMode).mode).member)
        chosen->SetActive(true);
}

}  // namespace onet::OnetGame

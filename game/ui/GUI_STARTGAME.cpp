#include "game/ui/GUI_STARTGAME.h"

#include "engine/data/Schema.h"
#include "engine/ui/Language.h"
#include "game/board/HandleGameplay.h"
#include "game/control/GameManager.h"
#include "game/progress/ModeSets.h"

namespace onet {
namespace {
// The level set's name as the home screen's button says it, and its message, in the player's
// language; a set the game does not know shows its own texts.
std::string PlayerModeName(const std::string& levelSet) {
    const ModeSet* set = ModeSetNamed(levelSet);
    return set ? engine::Translate("mode." + set->file) : levelSet;
}
std::string PlayerMessage(const std::string& levelSet, const std::string& message) {
    const ModeSet* set = ModeSetNamed(levelSet);
    return set ? engine::Translate("message." + set->file) : message;
}
}  // namespace

ONET_TYPE_TABLE(GUI_STARTGAME)

void GUI_STARTGAME::Describe(engine::Schema<GUI_STARTGAME>& s) {
    s.Field("mode", &GUI_STARTGAME::mode)
        .Field("level", &GUI_STARTGAME::level)
        .Field("message", &GUI_STARTGAME::message)
        .Field("rules", &GUI_STARTGAME::rules);
}

void GUI_STARTGAME::OnEnable() {
    GameManager* gm = GameManager::Instance;
    if (filled_ || !gm) return;
    filled_ = true;
    if (mode) mode->text = PlayerModeName(gm->GameMode);
    if (level) level->text = engine::Translate("start.level") + std::to_string(gm->CurrentLevel);
    if (message) message->text = PlayerMessage(gm->GameMode, gm->Message);
    const HandleGameplay* board = HandleGameplay::Instance;
    const bool bombs =
        board && (board->Mode == GameMode::Explosion || board->Mode == GameMode::TimeChallenge);
    if (rules) rules->SetActive(bombs);
}

}  // namespace onet

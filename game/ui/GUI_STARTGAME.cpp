#include "game/ui/GUI_STARTGAME.h"

#include "engine/data/Schema.h"
#include "engine/ui/Language.h"
#include "engine/ui/Text.h"
#include "game/board/HandleGameplay.h"
#include "game/control/GameManager.h"
#include "game/progress/ModeSets.h"
#include "game/teach/BoardRulesShown.h"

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
        .Field("rules", &GUI_STARTGAME::rules)
        .Field("fall", &GUI_STARTGAME::fall);
}

void GUI_STARTGAME::OnEnable() {
    GameManager* gm = GameManager::Instance;
    if (filled_ || !gm) return;
    filled_ = true;
    if (mode) mode->text = PlayerModeName(gm->GameMode);
    if (level) level->text = engine::Translate("start.level") + std::to_string(gm->CurrentLevel);
    if (message) message->text = PlayerMessage(gm->GameMode, gm->Message);
    if (rules) ShowRules(*rules);
    // Every board with falling tiles says which way: the direction changes from level to level.
    const HandleGameplay* board = HandleGameplay::Instance;
    if (fall && board) ShowLine(*fall, FallLineKey(board->_ArcadeGravityDirection));
}

// Only the marks the board dealt are named: the time challenge deals bombs but never locks.
void GUI_STARTGAME::ShowRules(engine::Object& line) {
    const HandleGameplay* board = HandleGameplay::Instance;
    const BoardRulesShown shown = board ? RulesOf(*board) : BoardRulesShown{};
    const char* key = shown.locks && shown.bombs ? "start.rules"
                      : shown.bombs              ? "teach.bombs"
                      : shown.locks              ? "teach.locks"
                                                 : "";
    ShowLine(line, key);
}

// The line in the player's language, or hidden for no key.
void GUI_STARTGAME::ShowLine(engine::Object& line, const std::string& key) {
    line.SetActive(!key.empty());
    auto* text = line.GetComponent<engine::Text>();
    if (key.empty() || !text) return;
    text->key = key;
    text->ApplyKey();
}

}  // namespace onet

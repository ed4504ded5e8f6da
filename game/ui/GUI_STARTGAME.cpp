#include "game/ui/GUI_STARTGAME.h"

#include "engine/data/Schema.h"
#include "game/board/HandleGameplay.h"
#include "game/control/GameManager.h"

namespace onet {
namespace {
// The level sets' names as the home screen's buttons say them; another name is shown as it is.
std::string PlayerModeName(const std::string& levelSet) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"Classic Easy", "EASY"},          {"Classic Medium", "MEDIUM"},
        {"Classic Hard", "HARD"},          {"Arcade NoMistake", "NO MISTAKE"},
        {"Arcade Explosion", "EXPLOSION"}, {"Arcade TimeChallenge", "TIME CHALLENGE"},
    };
    for (auto& [name, shown] : kNames)
        if (levelSet == name) return shown;
    return levelSet;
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
    if (level) level->text = "Level: " + std::to_string(gm->CurrentLevel);
    if (message) message->text = gm->Message;
    const HandleGameplay* board = HandleGameplay::Instance;
    const bool bombs =
        board && (board->Mode == GameMode::Explosion || board->Mode == GameMode::TimeChallenge);
    if (rules) rules->SetActive(bombs);
}

}  // namespace onet

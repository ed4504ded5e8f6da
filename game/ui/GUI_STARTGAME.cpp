#include "game/ui/GUI_STARTGAME.h"

#include "engine/data/Schema.h"
#include "game/control/GameManager.h"

namespace onet {

ONET_TYPE_TABLE(GUI_STARTGAME)

void GUI_STARTGAME::Describe(engine::Schema<GUI_STARTGAME>& s) {
    s.Field("mode", &GUI_STARTGAME::mode)
        .Field("level", &GUI_STARTGAME::level)
        .Field("message", &GUI_STARTGAME::message);
}

void GUI_STARTGAME::OnEnable() {
    GameManager* gm = GameManager::Instance;
    if (filled_ || !gm) return;
    filled_ = true;
    if (mode) mode->text = gm->GameMode;
    if (level) level->text = "Level: " + std::to_string(gm->CurrentLevel);
    if (message) message->text = gm->Message;
}

}  // namespace onet

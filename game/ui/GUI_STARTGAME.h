#pragma once
// The start panel: names the mode, the level and the set's message before play begins,
// and on boards with locks, bombs or falling tiles what those do.
#include <string>

#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/ui/Text.h"

namespace onet {

class GUI_STARTGAME : public engine::Component {
    ONET_COMPONENT(GUI_STARTGAME)
public:
    engine::Text* mode = nullptr;
    engine::Text* level = nullptr;
    engine::Text* message = nullptr;
    engine::Object* rules = nullptr;  // what locks and bombs do, on boards that deal them
    engine::Object* fall = nullptr;   // which way the tiles fall, on boards where they do

protected:
    // Filled the first time the panel is shown; by then the level set has filled the game
    // controller.
    void OnEnable() override;

private:
    static void ShowRules(engine::Object& line);
    static void ShowLine(engine::Object& line, const std::string& key);
    bool filled_ = false;
};

}  // namespace onet

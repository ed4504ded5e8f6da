// The play screen's keys, beside the buttons they stand for.
#include "game/board/BoardCursor.h"
#include "game/board/HandleGameplay.h"
#include "game/control/GameManager.h"
#include "game/ui/GUI_UI.h"
#include "game/ui/MenuManager.h"

namespace onet {

bool MenuManager::PanelOverBoard(const engine::Object* besides) const {
    for (auto& [name, panel] : Panels())
        if (panel != GUI_UI && panel != besides && panel && panel->ActiveInHierarchy()) return true;
    engine::Object* timeOffer = GUI_UI::instance ? GUI_UI::instance->AddTimeMenu : nullptr;
    return timeOffer && timeOffer->ActiveInHierarchy();
}

bool MenuManager::TakeKey(engine::KeyAction action, const std::string& key) {
    using engine::KeyAction;
    GameManager* gm = GameManager::Instance;
    const bool panel = PanelOverBoard();
    const bool started = gm && gm->State != GameState::Menu;
    if (key == "H" || key == "S") {
        if (!panel && GUI_UI::instance)
            key == "H" ? GUI_UI::instance->Hint() : GUI_UI::instance->Swap();
        return true;
    }
    if (action == KeyAction::Pause) {
        // The pause panel alone over the board: P closes it again, as its button does.
        const bool pausePanelOnly =
            GUI_Pause && GUI_Pause->ActiveInHierarchy() && !PanelOverBoard(GUI_Pause);
        if (started && (!panel || pausePanelOnly)) Pause();
        return true;
    }
    if (action == KeyAction::Back) {
        // Over a panel Escape is that panel's back button, or nothing.
        if (panel) return false;
        if (started) Pause();
        return true;
    }
    if (panel || !HandleGameplay::Instance) return false;
    return MoveBoardCursor(*GetWorld(), *HandleGameplay::Instance, action);
}

}  // namespace onet

// The play screen's keys, beside the buttons they stand for.
#include "engine/ui/Button.h"
#include "game/board/BoardCursor.h"
#include "game/board/HandleGameplay.h"
#include "game/control/GameManager.h"
#include "game/settings/SettingsPanel.h"
#include "game/ui/GUI_UI.h"
#include "game/ui/MenuManager.h"

namespace onet {
namespace {

// Whether a tap could reach one of the panel's buttons: nothing (an advert) covers it.
bool OnTop(const engine::World& world, const engine::Object& panel) {
    for (engine::Button* b : engine::ReachableButtons(world))
        for (const engine::Object* o = b->GetObject(); o; o = o->Parent())
            if (o == &panel) return true;
    return false;
}

}  // namespace

bool MenuManager::PanelOverBoard(const engine::Object* besides) const {
    for (auto& [name, panel] : Panels())
        if (panel != GUI_UI && panel != besides && panel && panel->ActiveInHierarchy()) return true;
    engine::Object* timeOffer = GUI_UI::instance ? GUI_UI::instance->AddTimeMenu : nullptr;
    return timeOffer && timeOffer->ActiveInHierarchy();
}

bool MenuManager::TakeKey(engine::KeyAction action, const std::string& key) {
    using engine::KeyAction;
    GameManager* gm = GameManager::Instance;
    HandleGameplay* board = HandleGameplay::Instance;
    // An advert over the board counts as a panel: its close button is its own.
    const bool panel = PanelOverBoard() || (board && !BoardReachable(*GetWorld(), *board));
    const bool started = gm && gm->State != GameState::Menu;
    if (key == "H" || key == "S") {
        if (!panel && GUI_UI::instance)
            key == "H" ? GUI_UI::instance->Hint() : GUI_UI::instance->Swap();
        return true;
    }
    if (action == KeyAction::Pause) {
        // The pause panel alone over the board: P closes it again, as its button does.
        const bool pausePanelOnly = GUI_Pause && GUI_Pause->ActiveInHierarchy() &&
                                    !PanelOverBoard(GUI_Pause) && OnTop(*GetWorld(), *GUI_Pause) &&
                                    !SettingsPanel::AnyOpen(*GetWorld());
        if (started && (!panel || pausePanelOnly)) Pause();
        return true;
    }
    if (action == KeyAction::Back) {
        // Over a panel Escape is that panel's back button, or nothing.
        if (panel) return false;
        if (started) Pause();
        return true;
    }
    if (panel || !board) return false;
    return MoveBoardCursor(*GetWorld(), *board, action);
}

}  // namespace onet

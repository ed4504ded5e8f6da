/*
 * Hands the types of the interface components to the engine in one call; a new component needs its
 * header and its own line here to be registered with them.
 */
#include "game/Register.h"

#include "game/ui/FPSDisplay.h"
#include "game/ui/GUI_STARTGAME.h"
#include "game/ui/GUI_Success.h"
#include "game/ui/GUI_UI.h"
#include "game/ui/HudPanel.h"
#include "game/ui/MenuManager.h"
#include "game/ui/UI_StarsManager.h"

namespace onet {
void RegisterUiTypes() {
    engine::RegisterType<GUI_UI>();
    engine::RegisterType<HudPanel>();
    engine::RegisterType<MenuManager>();
    engine::RegisterType<UI_StarsManager>();
    engine::RegisterType<GUI_STARTGAME>();
    engine::RegisterType<GUI_Success>();
    engine::RegisterType<FPSDisplay>();
}
}  // namespace onet

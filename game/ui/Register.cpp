#include "game/Register.h"
#include "game/ui/GUI_UI.h"
#include "game/ui/MenuManager.h"

namespace onet {
void RegisterUiTypes() {
    engine::RegisterType<GUI_UI>();
    engine::RegisterType<MenuManager>();
}
}  // namespace onet

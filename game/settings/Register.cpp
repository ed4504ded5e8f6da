/*
 * Registers the settings panel and the high contrast look with the engine.
 */
#include "game/Register.h"

#include "game/settings/HighContrastLook.h"
#include "game/settings/SettingsPanel.h"

namespace onet {
void RegisterSettingsTypes() {
    engine::RegisterType<SettingsPanel>();
    engine::RegisterType<HighContrastLook>();
}
}  // namespace onet

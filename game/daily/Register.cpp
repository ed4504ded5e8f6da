/*
 * Registers the daily result panel's component type with the engine.
 */
#include "game/Register.h"

#include "game/daily/DailyPanel.h"

namespace onet {
void RegisterDailyTypes() {
    engine::RegisterType<DailyPanel>();
}
}  // namespace onet

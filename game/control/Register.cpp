/*
 * Registers the play screen's GameManager component type with the engine.
 */
#include "game/Register.h"

#include "game/control/GameManager.h"

namespace onet {
void RegisterControlTypes() {
    engine::RegisterType<GameManager>();
}
}  // namespace onet

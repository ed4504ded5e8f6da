/*
 * Registers the game mode manager and the classic mode as engine component types.
 */
#include "game/Register.h"

#include "game/progress/GameModeManager.h"
#include "game/progress/GameMode_Classic.h"

namespace onet {
void RegisterProgressTypes() {
    engine::RegisterType<GameModeManager>();
    engine::RegisterType<GameMode_Classic>();
}
}  // namespace onet

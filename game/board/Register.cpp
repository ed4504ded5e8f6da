/*
 * Registers the board's HandleGameplay component type with the engine.
 */
#include "game/Register.h"

#include "game/board/HandleGameplay.h"

namespace onet {
void RegisterBoardTypes() {
    engine::RegisterType<HandleGameplay>();
}
}  // namespace onet

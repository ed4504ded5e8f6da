/*
 * Hands the home screen's component types to the engine, one call per type, so a component added
 * to this folder needs its header and its own call here.
 */
#include "game/Register.h"

#include "game/home/HomeMenu.h"
#include "game/home/LevelMap.h"
#include "game/home/Loading.h"
#include "game/home/LoadingInGame.h"
#include "game/home/PauseMenu.h"
#include "game/home/Reset.h"
#include "game/home/SaveWarning.h"

namespace onet {
void RegisterHomeTypes() {
    engine::RegisterType<HomeMenu>();
    engine::RegisterType<LevelMap>();
    engine::RegisterType<Loading>();
    engine::RegisterType<LoadingInGame>();
    engine::RegisterType<PauseMenu>();
    engine::RegisterType<Reset>();
    engine::RegisterType<SaveWarning>();
}
}  // namespace onet

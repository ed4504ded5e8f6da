/*
 * Registers the engine's component types first, then the game's own, one subsystem after another,
 * so a single call covers them all.
 */
#include "game/Register.h"

#include "engine/data/EngineTypes.h"

namespace onet {

void RegisterGameTypes() {
    engine::RegisterEngineTypes();
    RegisterControlTypes();
    RegisterBoardTypes();
    RegisterTileTypes();
    RegisterProgressTypes();
    RegisterUiTypes();
    RegisterSoundTypes();
    RegisterHomeTypes();
    RegisterAdsTypes();
    RegisterDailyTypes();
    RegisterTeachTypes();
    RegisterSettingsTypes();
}

}  // namespace onet

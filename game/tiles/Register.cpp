/*
 * Registers the tile components with the engine, one line for each type, so a new component of
 * this group needs both its include and its own line in the function.
 */
#include "game/Register.h"

#include "game/tiles/AudoRotate.h"
#include "game/tiles/AutoDestroy.h"
#include "game/tiles/Combo.h"
#include "game/tiles/DrawLineEffect.h"
#include "game/tiles/EffectLighning.h"
#include "game/tiles/FloatingText.h"
#include "game/tiles/Moving.h"
#include "game/tiles/OnetItem.h"

namespace onet {
void RegisterTileTypes() {
    engine::RegisterType<OnetItem>();
    engine::RegisterType<Moving>();
    engine::RegisterType<FloatingText>();
    engine::RegisterType<Combo>();
    engine::RegisterType<AutoDestroy>();
    engine::RegisterType<AudoRotate>();
    engine::RegisterType<DrawLineEffect>();
    engine::RegisterType<EffectLighning>();
}
}  // namespace onet

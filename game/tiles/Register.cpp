#include "game/Register.h"
#include "game/tiles/FloatingText.h"
#include "game/tiles/Moving.h"
#include "game/tiles/OnetItem.h"

namespace onet {
void RegisterTileTypes() {
    engine::RegisterType<OnetItem>();
    engine::RegisterType<Moving>();
    engine::RegisterType<FloatingText>();
}
}  // namespace onet

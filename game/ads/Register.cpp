#include "game/Register.h"
#include "game/ads/PlexaController.h"

namespace onet {
void RegisterAdsTypes() { engine::RegisterType<PlexaController>(); }
}  // namespace onet

/*
 * Makes the ad controller and the two video-offer components known to the engine by registering
 * their types.
 */
#include "game/Register.h"

#include "game/ads/PlexaController.h"
#include "game/ads/VidroAds.h"
#include "game/ads/VidroAdsPause.h"

namespace onet {
void RegisterAdsTypes() {
    engine::RegisterType<PlexaController>();
    engine::RegisterType<VidroAds>();
    engine::RegisterType<VidroAdsPause>();
}
}  // namespace onet

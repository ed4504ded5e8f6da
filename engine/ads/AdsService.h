#pragma once
// The advert networks the game talks to. Until others are set, both are one
// process-wide simulated network (there are no real ones here).
#include "engine/ads/MobileAds.h"
#include "engine/ads/VideoAds.h"

namespace engine {

MobileAds& ActiveMobileAds();
VideoAds& ActiveVideoAds();
// Makes these the networks in use (not owned); nullptr puts back the simulated fallback.
void SetActiveAds(MobileAds* mobile, VideoAds* video);

}  // namespace engine

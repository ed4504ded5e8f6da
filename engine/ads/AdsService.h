#pragma once
// The advert networks the game talks to: the ones handed to the world in service.
// Without them, one process-wide simulated network (there are no real ones here),
// with one log line the first time.
#include "engine/ads/MobileAds.h"
#include "engine/ads/VideoAds.h"

namespace engine {

MobileAds& ActiveMobileAds();
VideoAds& ActiveVideoAds();

}  // namespace engine

#pragma once
// The advert networks the game talks to in a world: the ones handed to it.
// Without them, one process-wide simulated network (there are no real ones here),
// with one log line the first time.
#include "engine/ads/MobileAds.h"
#include "engine/ads/VideoAds.h"

namespace engine {

class World;

MobileAds& MobileAdsOf(const World& world);
VideoAds& VideoAdsOf(const World& world);

}  // namespace engine

#include "engine/ads/AdsService.h"

#include <memory>

#include "engine/ads/SimulatedAds.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

SimulatedAds& Fallback() {
    // Never released: handles and overlays that outlive everything at exit still find it.
    static std::shared_ptr<SimulatedAds>* fallback = [] {
        Log("ads: no advert networks were handed to the world; a simulated one serves");
        return new std::shared_ptr<SimulatedAds>(SimulatedAds::Create());
    }();
    return **fallback;
}

const WorldServices* CurrentServices() {
    World* world = World::Current();
    return world ? &world->Services() : nullptr;
}

}  // namespace

MobileAds& ActiveMobileAds() {
    const WorldServices* services = CurrentServices();
    return services && services->mobileAds ? *services->mobileAds : Fallback();
}

VideoAds& ActiveVideoAds() {
    const WorldServices* services = CurrentServices();
    return services && services->videoAds ? *services->videoAds : Fallback();
}

}  // namespace engine

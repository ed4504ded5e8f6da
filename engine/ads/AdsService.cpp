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

}  // namespace

MobileAds& MobileAdsOf(const World& world) {
    MobileAds* ads = world.Services().mobileAds;
    return ads ? *ads : Fallback();
}

VideoAds& VideoAdsOf(const World& world) {
    VideoAds* ads = world.Services().videoAds;
    return ads ? *ads : Fallback();
}

}  // namespace engine

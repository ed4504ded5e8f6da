#include "engine/ads/AdsService.h"

#include <memory>

#include "engine/ads/SimulatedAds.h"

namespace engine {
namespace {

MobileAds* activeMobile = nullptr;
VideoAds* activeVideo = nullptr;

SimulatedAds& Fallback() {
    // Never released: handles and overlays that outlive everything at exit still find it.
    static std::shared_ptr<SimulatedAds>* fallback =
        new std::shared_ptr<SimulatedAds>(SimulatedAds::Create());
    return **fallback;
}

}  // namespace

MobileAds& ActiveMobileAds() {
    return activeMobile ? *activeMobile : Fallback();
}

VideoAds& ActiveVideoAds() {
    return activeVideo ? *activeVideo : Fallback();
}

void SetActiveAds(MobileAds* mobile, VideoAds* video) {
    activeMobile = mobile;
    activeVideo = video;
}

}  // namespace engine

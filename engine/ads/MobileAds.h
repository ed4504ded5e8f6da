#pragma once
// The mobile advertising network as the game sees it: a banner, interstitial
// adverts and rewarded adverts, each loaded with a request and reporting what
// happens to it through its events. Events are always delivered on the frame
// loop, whatever thread the network works on.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdRequest.h"

namespace engine {

// What a watched rewarded advert pays, as the network states it.
struct AdReward {
    std::string type;
    double amount = 0;
};

// The handlers an advert calls; any may be left empty. Banners and interstitials
// never call the last two.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void()> leavingApplication;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void(const AdReward& reward)> earnedReward;
};

enum class AdSize { SmartBanner };  // the screen's full width, a height the network picks
enum class AdPosition { Top, Bottom };

// A handle going away leaves its advert to the network ("dropped"); only
// Destroy() ends it and its events.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual AdEvents& Events() = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual AdEvents& Events() = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual AdEvents& Events() = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class MobileAds {
public:
    virtual ~MobileAds() = default;
    // On iOS, whether the application pauses while an advert covers it.
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void Initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) = 0;
};

}  // namespace engine

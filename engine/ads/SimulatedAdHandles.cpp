// The advert handles the simulated mobile network gives out. Each shares its
// slot with the network and reaches the network through a weak pointer, so a
// handle kept after the network is gone does nothing.
#include "engine/ads/SimulatedAds.h"

namespace engine {

using Slot = SimulatedAds::Slot;

class SimBanner : public BannerView {
public:
    SimBanner(std::weak_ptr<SimulatedAds> ads, std::shared_ptr<Slot> slot)
        : ads_(std::move(ads)), slot_(std::move(slot)) {}
    // The handlers live in the shared slot, not in the handle, so they stay set for the network
    // after the handle is gone.
    AdEvents& Events() override { return slot_->events; }
    void LoadAd(const AdRequest& request) override {
        if (auto ads = ads_.lock()) ads->Load(slot_, request);
    }
    void Show() override { Set(true, "show banner"); }
    void Hide() override { Set(false, "hide banner"); }
    // The slot is marked even when the network is gone; only the record needs the network. The
    // slot's memory stays until its last owner lets go. Merely deleting the handle sets neither
    // flag.
    void Destroy() override {
        auto ads = ads_.lock();
        if (ads) ads->Record("destroy banner", slot_->unit);
        slot_->destroyed = true;
        slot_->loaded = false;
    }

private:
    // Only flips a flag in the slot without looking at loaded, so a banner may be shown or hidden
    // before its load has finished.
    void Set(bool visible, const char* request) {
        if (auto ads = ads_.lock()) ads->Record(request, slot_->unit);
        slot_->visible = visible;
    }
    std::weak_ptr<SimulatedAds> ads_;
    std::shared_ptr<Slot> slot_;
};

class SimInterstitial : public InterstitialAd {
public:
    SimInterstitial(std::weak_ptr<SimulatedAds> ads, std::shared_ptr<Slot> slot)
        : ads_(std::move(ads)), slot_(std::move(slot)) {}
    AdEvents& Events() override { return slot_->events; }
    void LoadAd(const AdRequest& request) override {
        if (auto ads = ads_.lock()) ads->Load(slot_, request);
    }
    // Checks both flags, so a destroyed advert reports false even if loaded were set again later.
    bool IsLoaded() const override { return slot_->loaded && !slot_->destroyed; }
    void Show() override {
        // The handle doesn't check whether the advert is loaded; that case is left to ShowSlot.
        if (auto ads = ads_.lock()) ads->ShowSlot(slot_);
    }
    void Destroy() override {
        if (auto ads = ads_.lock()) ads->Record("destroy interstitial", slot_->unit);
        slot_->destroyed = true;
        slot_->loaded = false;
    }

private:
    std::weak_ptr<SimulatedAds> ads_;
    std::shared_ptr<Slot> slot_;
};

// Works like the interstitial handle but has no Destroy, so this class never sets the slot's
// destroyed flag and IsLoaded reads loaded alone.
class SimRewarded : public RewardedAd {
public:
    SimRewarded(std::weak_ptr<SimulatedAds> ads, std::shared_ptr<Slot> slot)
        : ads_(std::move(ads)), slot_(std::move(slot)) {}
    AdEvents& Events() override { return slot_->events; }
    void LoadAd(const AdRequest& request) override {
        if (auto ads = ads_.lock()) ads->Load(slot_, request);
    }
    bool IsLoaded() const override { return slot_->loaded; }
    void Show() override {
        if (auto ads = ads_.lock()) ads->ShowSlot(slot_);
    }

private:
    std::weak_ptr<SimulatedAds> ads_;
    std::shared_ptr<Slot> slot_;
};

std::unique_ptr<BannerView> SimulatedAds::CreateBanner(const std::string& unitId, AdSize,
                                                       AdPosition) {
    // The network remembers one banner, the latest. Creating another replaces banner_, while an
    // earlier handle keeps its own slot alive and goes on changing that one. The requested size
    // and position are ignored.
    banner_ = std::make_shared<Slot>(Slot{Slot::Type::Banner, unitId, {}});
    return std::make_unique<SimBanner>(weak_from_this(), banner_);
}

std::unique_ptr<InterstitialAd> SimulatedAds::CreateInterstitial(const std::string& unitId) {
    // Unlike the banner's, this slot is not stored in the network here: the handle is its only
    // owner until LoadAd or Show passes it on. weak_from_this gives a usable pointer only if a
    // shared_ptr owns the network; otherwise the handle's requests would go nowhere.
    return std::make_unique<SimInterstitial>(
        weak_from_this(), std::make_shared<Slot>(Slot{Slot::Type::Interstitial, unitId, {}}));
}

std::unique_ptr<RewardedAd> SimulatedAds::CreateRewardedAd(const std::string& unitId) {
    return std::make_unique<SimRewarded>(
        weak_from_this(), std::make_shared<Slot>(Slot{Slot::Type::Rewarded, unitId, {}}));
}

}  // namespace engine

#pragma once
// Both advert networks, simulated, since the real ones don't exist here. A load
// completes after settings.loadSeconds and fills or fails by the settings; video
// placements are ready or not by the settings. One advert covers the screen at
// a time, drawn by the overlay (AdOverlay) as a card with a countdown: when the
// countdown ends the advert has been watched, unless a script decides instead
// (settings.driverDecides), through End().
//
// Owned through shared pointers: the handles it gives out and its overlay only
// hold weak ones, so they outlive it harmlessly.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdEventQueue.h"
#include "engine/ads/MobileAds.h"
#include "engine/ads/VideoAds.h"
#include "engine/core/Handle.h"

namespace engine {

class Object;
class World;

struct SimulatedAdsSettings {
    bool mobileFill = true;  // loads succeed; otherwise they fail with failMessage
    std::string failMessage = "No fill";
    double loadSeconds = 1.0;
    bool videoReady = true;  // every video placement, the default one too
    AdReward reward{"coins", 10};
    std::string showFailMessage = "The advert could not be played";
    double advertSeconds = 5.0;  // the countdown of an advert on screen
    bool driverDecides = false;  // adverts end only through End(), not when their countdown does
};

enum class AdKind { Interstitial, Rewarded, Video };
// How an advert on screen ends. An interstitial only closes; a rewarded advert pays
// when finished; a video reports finished, skipped (also for closed) or failed.
enum class AdEnd { Finished, Skipped, Failed, Closed };
enum class BannerState { None, Hidden, Shown };

struct ShowingAd {
    AdKind kind = AdKind::Interstitial;
    std::string id;  // the advert unit, or the video placement ("" for the default one)
    double secondsLeft = 0;
};

// One call the game made to a network: "initialize", "load banner", "show rewarded",
// "show video" …, with the application, unit or placement it named.
struct AdRequestRecord {
    std::string request;
    std::string id;
    bool operator==(const AdRequestRecord&) const = default;
};

const char* AdKindName(AdKind kind);
const char* BannerStateName(BannerState state);
// "finished", "skipped", "failed", "closed"; false for anything else.
bool ParseAdEnd(const std::string& text, AdEnd& out);

class SimulatedAds : public MobileAds,
                     public VideoAds,
                     public std::enable_shared_from_this<SimulatedAds> {
public:
    static std::shared_ptr<SimulatedAds> Create();
    ~SimulatedAds() override;
    // Becomes both networks of the world, runs on its clock and draws its adverts there.
    // The two go together: the world is destroyed first, then the network.
    void ServeIn(World& world);
    SimulatedAds(const SimulatedAds&) = delete;
    SimulatedAds& operator=(const SimulatedAds&) = delete;

    SimulatedAdsSettings settings;

    // The mobile network.
    void SetiOSAppPauseOnBackground(bool pause) override { pausesOnIOS_ = pause; }
    void Initialize(const std::string& appId) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) override;

    // The video network.
    bool IsReady(const std::string& placementId) const override;
    bool IsReady() const override;
    void Show(const std::string& placementId, ShowCallback onResult) override;
    void Show() override;

    // On the frame loop (the overlay does both each frame): completes the loads that are
    // due and runs the countdown, then delivers the events that are waiting.
    void Update();
    void DeliverEvents();
    // Without a world, time is this clock, moved on by hand.
    void Advance(double seconds);

    // What the player sees and what the game asked for.
    std::optional<ShowingAd> Showing() const;
    BannerState Banner() const;
    // Ends the advert on screen; false when none is showing.
    bool End(AdEnd how);
    // Every request since the last take, in order.
    std::vector<AdRequestRecord> TakeRequests();
    int Initializations() const { return initializations_; }
    const std::string& AppId() const { return appId_; }
    bool PausesOnIOS() const { return pausesOnIOS_; }
    // Builds a fresh overlay above every other object: a scene load puts its objects
    // on top of the old overlay.
    void ReplaceOverlay();

    // The state behind one advert handle, shared with the handle: it lives on while a
    // load or an event of a dropped handle is still due.
    struct Slot {
        enum class Type { Banner, Interstitial, Rewarded } type;
        std::string unit;
        AdEvents events;
        bool loaded = false;
        bool destroyed = false;
        bool visible = false;  // banners only
    };

private:
    struct PendingLoad {
        std::shared_ptr<Slot> slot;
        double dueAt = 0;
        bool fills = true;
        std::string message;
    };
    struct OnScreen {
        ShowingAd ad;
        std::shared_ptr<Slot> slot;  // mobile adverts
        ShowCallback callback;       // video placements
        double endsAt = 0;
    };

    SimulatedAds() = default;
    template <class Handler>
    void Post(const std::shared_ptr<Slot>& slot, Handler handler);
    void Load(const std::shared_ptr<Slot>& slot, const AdRequest& request);
    void ShowSlot(const std::shared_ptr<Slot>& slot);
    void Record(const std::string& request, const std::string& id);
    double Now() const;
    void EnsureOverlay();
    friend class SimBanner;
    friend class SimInterstitial;
    friend class SimRewarded;

    AdEventQueue events_;
    std::deque<PendingLoad> loads_;
    std::optional<OnScreen> onScreen_;
    std::shared_ptr<Slot> banner_;  // the newest banner
    std::vector<AdRequestRecord> requests_;
    Handle<Object> overlay_;
    double clock_ = 0;
    World* world_ = nullptr;
    int initializations_ = 0;
    std::string appId_;
    bool pausesOnIOS_ = false;
};

}  // namespace engine

/*
 * Runs banner, interstitial and rewarded adverts on a mobile network, with a second video network
 * to fall back on when nothing is loaded. Start makes this controller the shared instance and
 * calls InitPlexa, which initialises the network and requests all three adverts. A request creates
 * the advert, binds its events to the handlers here and then loads it. The handlers log, and some
 * also request the next advert. A rewarded video from either network is paid out through VidroAds.
 */
#include "game/ads/PlexaController.h"

#include <cstdio>

#include "engine/ads/AdsService.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Schema.h"
#include "game/ads/VidroAds.h"

namespace onet {

// Set in Start and cleared in OnDestroy, so it is null until the first controller has started.
PlexaController* PlexaController::instance = nullptr;

namespace {
const char* const kInterstitialVideo = "interstitialVideo";
const char* const kRewardedVideo = "rewardedVideo";

// The general number format: up to 15 significant digits, no trailing zeros.
std::string Amount(double amount) {
    // Large enough for the longest result: a sign, 15 digits, a point and an exponent such as
    // e-308 make 22 characters, plus the terminator. 10.0 becomes "10" and 0.5 stays "0.5".
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", amount);
    return text;
}

void PayOutWatchedVideo() {
    // Both rewarded paths end here, the mobile network's reward event and the video network's
    // Finished result. Without a VidroAds instance nothing is paid.
    if (VidroAds::instance) VidroAds::instance->FinishVideoADS();
}
}  // namespace

ONET_TYPE_TABLE(PlexaController)

void PlexaController::Describe(engine::Schema<PlexaController>& s) {
    // Invoke takes its method as a text name, so the compiler does not notice a rename:
    // "ShowBanner", "LoadInterstitial" and "LoadVideoReward" have to stay the same here and in
    // those calls.
    s.Field("Android_ID", &PlexaController::Android_ID)
        .Field("IOS_ID", &PlexaController::IOS_ID)
        .Field("Banner_ID", &PlexaController::Banner_ID)
        .Field("Interstitial_ID", &PlexaController::Interstitial_ID)
        .Field("VideoReward_ID", &PlexaController::VideoReward_ID)
        .Method("InitPlexa", &PlexaController::InitPlexa)
        .Method("RequestBanner", &PlexaController::RequestBanner)
        .Method("RequestInterstitial", &PlexaController::RequestInterstitial)
        .Method("CreateAndLoadRewardedAd", &PlexaController::CreateAndLoadRewardedAd)
        .Method("LoadInterstitial", &PlexaController::LoadInterstitial)
        .Method("LoadVideoReward", &PlexaController::LoadVideoReward)
        .Method("ShowBanner", &PlexaController::ShowBanner)
        .Method("HideBanner", &PlexaController::HideBanner)
        .Method("ShowInterstitial", &PlexaController::ShowInterstitial)
        .Method("ShowRewardedAd", &PlexaController::ShowRewardedAd)
        .Method("ShowInterstitialVidro", &PlexaController::ShowInterstitialVidro)
        .Method("ShowVideoAdVidro", &PlexaController::ShowVideoAdVidro)
        .Method("ShowVideoVidro", &PlexaController::ShowVideoVidro)
        .Method("HandleEventHandler", &PlexaController::HandleEventHandler);
}

// Wraps a handler for callbacks that may arrive after this controller is gone. The handle is
// looked up at each call, and the call does nothing when it yields null; capturing `this` directly
// would leave a dangling pointer.
template <class... Args>
std::function<void(Args...)> PlexaController::Bind(void (PlexaController::*handler)(Args...)) {
    engine::Handle<PlexaController> self(this);
    return [self, handler](Args... args) {
        if (PlexaController* controller = self.Get()) (controller->*handler)(args...);
    };
}

// One controller serves the whole run: a copy in a later scene takes itself out.
void PlexaController::Awake() {
    // The flag stops Start should it still run on the copy. Without it the copy would take over
    // `instance` and request adverts of its own.
    if (instance && instance != this) {
        removed = true;
        GetWorld()->Destroy(GetObject());
    }
}

void PlexaController::Start() {
    if (removed) return;
    // A parent is only reported; the controller still starts.
    if (GetObject()->Parent())
        engine::LogError(GetObject()->Path() +
                         ": PlexaController must sit on a top-level object to outlive its scene");
    GetObject()->survivesLoad = true;
    instance = this;
    InitPlexa();
}

void PlexaController::OnDestroy() {
    // A removed copy comes through here too and must not clear the pointer to the controller that
    // stays.
    if (instance == this) instance = nullptr;
}

// Runs again whenever ShowInterstitial or ShowRewardedAd finds nothing loaded, so adverts may
// already exist at this point. The request methods deal with that by replacing the ones they hold.
void PlexaController::InitPlexa() {
    engine::MobileAds& ads = engine::MobileAdsOf(*GetWorld());
    ads.SetiOSAppPauseOnBackground(true);
    ads.Initialize(Android_ID);
    CreateAndLoadRewardedAd();
    RequestBanner();
    RequestInterstitial();
    // The fallback paths hide the banner before they come here, and this delayed call brings it
    // back.
    Invoke("ShowBanner", 3.5);
}

// Built anew for each load, with the same settings for the banner, the interstitial and the
// rewarded advert.
engine::AdRequest PlexaController::CreateAdRequest() const {
    return engine::AdRequest::Builder()
        .AddTestDevice("SIMULATOR")
        .AddTestDevice("0123456789ABCDEF0123456789ABCDEF")
        .AddKeyword("game")
        .SetGender(engine::AdGender::Male)
        .SetBirthday({1985, 1, 1})
        .TagForChildDirectedTreatment(false)
        .AddExtra("color_bg", "9B30FF")
        .Build();
}

void PlexaController::RequestBanner() {
    // The old banner is destroyed before its pointer is overwritten, as this class could not reach
    // it afterwards.
    if (bannerView) bannerView->Destroy();
    bannerView =
        engine::MobileAdsOf(*GetWorld())
            .CreateBanner(Banner_ID, engine::AdSize::SmartBanner, engine::AdPosition::Bottom);
    if (!bannerView) return;
    // The handlers are set before LoadAd, so an event reported while loading already finds them.
    // The other two requests keep the same order.
    engine::AdEvents& on = bannerView->Events();
    on.loaded = Bind(&PlexaController::HandleAdLoaded);
    on.failedToLoad = Bind(&PlexaController::HandleAdFailedToLoad);
    on.opening = Bind(&PlexaController::HandleAdOpened);
    on.closed = Bind(&PlexaController::HandleAdClosed);
    on.leavingApplication = Bind(&PlexaController::HandleAdLeftApplication);
    bannerView->LoadAd(CreateAdRequest());
}

void PlexaController::RequestInterstitial() {
    if (interstitial) interstitial->Destroy();
    interstitial = engine::MobileAdsOf(*GetWorld()).CreateInterstitial(Interstitial_ID);
    // Without an advert there is nothing to bind or load. The pointer stays null, and
    // ShowInterstitial then takes its fallback.
    if (!interstitial) return;
    engine::AdEvents& on = interstitial->Events();
    on.loaded = Bind(&PlexaController::HandleInterstitialLoaded);
    on.failedToLoad = Bind(&PlexaController::HandleInterstitialFailedToLoad);
    on.opening = Bind(&PlexaController::HandleInterstitialOpened);
    on.closed = Bind(&PlexaController::HandleInterstitialClosed);
    on.leavingApplication = Bind(&PlexaController::HandleInterstitialLeftApplication);
    interstitial->LoadAd(CreateAdRequest());
}

// The previous rewarded advert is dropped, not destroyed: whatever it still reports arrives.
void PlexaController::CreateAndLoadRewardedAd() {
    rewardedAd = engine::MobileAdsOf(*GetWorld()).CreateRewardedAd(VideoReward_ID);
    if (!rewardedAd) return;
    engine::AdEvents& on = rewardedAd->Events();
    on.loaded = Bind(&PlexaController::HandleRewardedAdLoaded);
    on.failedToLoad = Bind(&PlexaController::HandleRewardedAdFailedToLoad);
    on.opening = Bind(&PlexaController::HandleRewardedAdOpening);
    on.failedToShow = Bind(&PlexaController::HandleRewardedAdFailedToShow);
    on.earnedReward = Bind(&PlexaController::HandleUserEarnedReward);
    on.closed = Bind(&PlexaController::HandleRewardedAdClosed);
    rewardedAd->LoadAd(CreateAdRequest());
}

// The target of the delayed call made when an interstitial closes.
void PlexaController::LoadInterstitial() {
    RequestInterstitial();
}

// The target of the delayed call made after a reward.
void PlexaController::LoadVideoReward() {
    CreateAndLoadRewardedAd();
}

void PlexaController::ShowBanner() {
    // The pointer is null before the first request and when no banner could be created; showing
    // and hiding then do nothing.
    if (bannerView) bannerView->Show();
}

void PlexaController::HideBanner() {
    if (bannerView) bannerView->Hide();
}

// Nothing loaded: start the mobile network over and try the video interstitial instead.
void PlexaController::ShowInterstitial() {
    if (interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
        return;
    }
    HideBanner();
    InitPlexa();
    RequestInterstitial();
    // The video network is tried after a wait of 0.7 seconds, in a routine so that this call
    // returns at once.
    StartRoutine(DelayShowInterVidro());
}

// A loaded advert is shown and pays through its reward event. Otherwise the mobile adverts are
// requested again for a later call, and the video network is tried straight away; there the
// Finished result pays instead.
void PlexaController::ShowRewardedAd() {
    if (rewardedAd && rewardedAd->IsLoaded()) {
        rewardedAd->Show();
        return;
    }
    HideBanner();
    InitPlexa();
    CreateAndLoadRewardedAd();
    ShowVideoAdVidro();
}

void PlexaController::ShowInterstitialVidro() {
    engine::VideoAds& video = engine::VideoAdsOf(*GetWorld());
    // When no video is ready the method ends without a log line or a result, so the handler is not
    // called.
    if (video.IsReady(kInterstitialVideo))
        video.Show(kInterstitialVideo, Bind(&PlexaController::HandleShowResultInter));
}

void PlexaController::ShowVideoAdVidro() {
    engine::VideoAds& video = engine::VideoAdsOf(*GetWorld());
    // The handler bound here is the one that pays; the interstitial above uses a handler that does
    // not.
    if (video.IsReady(kRewardedVideo))
        video.Show(kRewardedVideo, Bind(&PlexaController::HandleShowResultVideo));
}

void PlexaController::ShowVideoVidro() {
    ShowVideoAdVidro();
}

engine::Routine PlexaController::DelayShowInterVidro() {
    co_await engine::Seconds(0.7);
    ShowInterstitialVidro();
}

// The banner comes back through InitPlexa's delayed ShowBanner, not here.
engine::Routine PlexaController::DelayShowBanner() {
    co_await engine::Seconds(1.0);
}

// Pays nothing however the video ends, unlike HandleShowResultVideo.
void PlexaController::HandleShowResultInter(engine::ShowResult result) {
    switch (result) {
        case engine::ShowResult::Failed:
            engine::LogError("The ad failed to be shown.");
            break;
        case engine::ShowResult::Skipped:
            engine::Log("The ad was skipped before reaching the end.");
            break;
        case engine::ShowResult::Finished:
            engine::Log("The ad was successfully shown.");
            StartRoutine(DelayShowBanner());
            break;
    }
}

void PlexaController::HandleShowResultVideo(engine::ShowResult result) {
    switch (result) {
        case engine::ShowResult::Failed:
            engine::LogError("The ad failed to be shown.");
            break;
        case engine::ShowResult::Skipped:
            engine::Log("The ad was skipped before reaching the end.");
            break;
        case engine::ShowResult::Finished:
            engine::Log("The ad was successfully shown.");
            // Only a video watched to its end is paid; a skipped or failed one is just logged.
            PayOutWatchedVideo();
            break;
    }
}

// The banner's events are logged and nothing more: none of them requests a new banner or changes
// the one held.
void PlexaController::HandleAdLoaded() {
    engine::Log("HandleAdLoaded event received");
}

void PlexaController::HandleAdFailedToLoad(const std::string& message) {
    // The logged name differs from the method's, which matters when searching a log for it.
    engine::Log("HandleFailedToReceiveAd event received with message: " + message);
}

void PlexaController::HandleAdOpened() {
    engine::Log("HandleAdOpened event received");
}

void PlexaController::HandleAdClosed() {
    engine::Log("HandleAdClosed event received");
}

void PlexaController::HandleAdLeftApplication() {
    engine::Log("HandleAdLeftApplication event received");
}

void PlexaController::HandleInterstitialLoaded() {
    engine::Log("HandleInterstitialLoaded event received");
}

// A failed load is not retried here. The next ShowInterstitial finds nothing loaded and starts the
// network over.
void PlexaController::HandleInterstitialFailedToLoad(const std::string& message) {
    engine::Log("HandleInterstitialFailedToLoad event received with message: " + message);
}

void PlexaController::HandleInterstitialOpened() {
    engine::Log("HandleInterstitialOpened event received");
}

void PlexaController::HandleInterstitialClosed() {
    engine::Log("HandleInterstitialClosed event received");
    // Requests the next interstitial after a pause of 2 seconds, so that a later ShowInterstitial
    // can find one loaded.
    Invoke("LoadInterstitial", 2.0);
}

void PlexaController::HandleInterstitialLeftApplication() {
    engine::Log("HandleInterstitialLeftApplication event received");
}

void PlexaController::HandleRewardedAdLoaded() {
    engine::Log("HandleRewardedAdLoaded event received");
}

// As with the interstitial, the retry is left to the next ShowRewardedAd.
void PlexaController::HandleRewardedAdFailedToLoad(const std::string& message) {
    engine::Log("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void PlexaController::HandleRewardedAdOpening() {
    engine::Log("HandleRewardedAdOpening event received");
}

void PlexaController::HandleRewardedAdFailedToShow(const std::string& message) {
    engine::Log("HandleRewardedAdFailedToShow event received with message: " + message);
    // Replaces the advert that could not be shown. Nothing is paid, since no reward was earned.
    CreateAndLoadRewardedAd();
}

void PlexaController::HandleUserEarnedReward(const engine::AdReward& reward) {
    // Amount and type serve the log alone: the payout call below takes no arguments, so the
    // network's figure does not change what is paid.
    engine::Log("HandleRewardedAdRewarded event received for " + Amount(reward.amount) + " " +
                reward.type);
    PayOutWatchedVideo();
    Invoke("LoadVideoReward", 2.0);
}

void PlexaController::HandleRewardedAdClosed() {
    engine::Log("HandleRewardedAdClosed event received");
    // Closing does not mean the video was watched, so this only requests the next advert; payment
    // hangs on the reward event.
    CreateAndLoadRewardedAd();
}

// A banner hidden here stays hidden until ShowBanner runs or a new banner is requested.
void PlexaController::HandleEventHandler() {
    HideBanner();
}

}  // namespace onet

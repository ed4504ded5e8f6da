/*
 * Simulates a mobile and a video advert network on one clock. Load and show requests are recorded,
 * then stored as pending loads or put on screen if nothing else is there. Update() turns due loads
 * and finished countdowns into queued events, and DeliverEvents() runs the game's callbacks, so
 * Update() has to come first for an event to arrive in the same frame. Mobile adverts work through
 * a shared Slot whose flags decide what may be shown and delivered; videos carry a plain callback
 * instead.
 */
#include "engine/ads/SimulatedAds.h"

#include <algorithm>
#include <utility>

#include "engine/ads/AdOverlay.h"
#include "engine/ads/AdsService.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Frame time is a sum of float-sized steps; a moment within this of its frame belongs to it.
constexpr double kTimeSlack = 1e-6;
}  // namespace

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::Video:
            return "video";
    }
    return "?";
}

const char* BannerStateName(BannerState state) {
    switch (state) {
        case BannerState::None:
            return "none";
        case BannerState::Hidden:
            return "hidden";
        case BannerState::Shown:
            return "shown";
    }
    return "?";
}

// Matches the exact lower-case word. For other text `out` keeps its old value, so check the result
// before using it.
bool ParseAdEnd(const std::string& text, AdEnd& out) {
    static const std::pair<const char*, AdEnd> names[] = {{"finished", AdEnd::Finished},
                                                          {"skipped", AdEnd::Skipped},
                                                          {"failed", AdEnd::Failed},
                                                          {"closed", AdEnd::Closed}};
    for (auto& [name, end] : names)
        if (text == name) {
            out = end;
            return true;
        }
    return false;
}

// The constructor is private, which rules out std::make_shared. A shared pointer must own the
// object because EnsureOverlay() hands out weak_from_this().
std::shared_ptr<SimulatedAds> SimulatedAds::Create() {
    return std::shared_ptr<SimulatedAds>(new SimulatedAds());
}

SimulatedAds::~SimulatedAds() = default;

// Call this before the first load or show: dueAt and endsAt are absolute times, and ones taken
// from clock_ are not converted to the world's time.
void SimulatedAds::ServeIn(World& world) {
    world_ = &world;
    world.Services().mobileAds = this;
    world.Services().videoAds = this;
}

double SimulatedAds::Now() const {
    return world_ ? world_->Time() : clock_;
}

void SimulatedAds::Advance(double seconds) {
    clock_ += seconds;
}

void SimulatedAds::Record(const std::string& request, const std::string& id) {
    requests_.push_back({request, id});
}

std::vector<AdRequestRecord> SimulatedAds::TakeRequests() {
    return std::exchange(requests_, {});
}

// Does nothing without a world. An overlay already marked for destruction counts as gone, so the
// next request builds a new one.
void SimulatedAds::EnsureOverlay() {
    World* world = world_;
    if (!world) return;
    if (Object* o = overlay_.Get(); o && !o->IsMarkedForDestroy()) return;
    overlay_ = CreateAdOverlay(*world, weak_from_this());
}

void SimulatedAds::ReplaceOverlay() {
    if (Object* o = overlay_.Get()) o->GetWorld()->Destroy(o);
    overlay_ = nullptr;
    EnsureOverlay();
}

// The handler gets the slot's AdEvents as they stand at delivery, so a callback the game sets
// after the event was queued is still called.
template <class Handler>
void SimulatedAds::Post(const std::shared_ptr<Slot>& slot, Handler handler) {
    // A destroyed advert says nothing more, even about what happened before.
    events_.Post([slot, handler] {
        if (!slot->destroyed) handler(slot->events);
    });
}

void SimulatedAds::Initialize(const std::string& appId) {
    ++initializations_;
    appId_ = appId;
    Record("initialize", appId);
    EnsureOverlay();
}

void SimulatedAds::Load(const std::shared_ptr<Slot>& slot, const AdRequest&) {
    // Indexed by Slot::Type, so the order here must follow the enum.
    static const char* const names[] = {"load banner", "load interstitial", "load rewarded"};
    Record(names[static_cast<int>(slot->type)], slot->unit);
    EnsureOverlay();
    if (slot->destroyed) return;
    // A reload gives up the advert already held: until the new load fills, ShowSlot() refuses this
    // slot and a banner counts as Hidden.
    slot->loaded = false;
    // Due time and outcome are fixed now, so later changes to the settings affect only later
    // loads. With loadSeconds at 1.0, a load requested at 3.0 is due at 4.0.
    loads_.push_back(
        {slot, Now() + settings.loadSeconds, settings.mobileFill, settings.failMessage});
}

void SimulatedAds::ShowSlot(const std::shared_ptr<Slot>& slot) {
    bool rewarded = slot->type == Slot::Type::Rewarded;
    Record(rewarded ? "show rewarded" : "show interstitial", slot->unit);
    EnsureOverlay();
    // A refused show has been recorded but raises no event. If another advert is in the way, the
    // slot keeps its loaded flag and can be shown later without a reload.
    if (slot->destroyed || !slot->loaded || onScreen_) return;
    slot->loaded = false;  // an advert is shown once
    onScreen_ = OnScreen{{rewarded ? AdKind::Rewarded : AdKind::Interstitial, slot->unit, 0},
                         slot,
                         {},
                         Now() + settings.advertSeconds};
    Post(slot, [](AdEvents& e) {
        if (e.opening) e.opening();
    });
}

bool SimulatedAds::IsReady(const std::string&) const {
    return settings.videoReady;
}

bool SimulatedAds::IsReady() const {
    return settings.videoReady;
}

void SimulatedAds::Show(const std::string& placementId, ShowCallback onResult) {
    Record("show video", placementId);
    EnsureOverlay();
    // The failure is queued rather than reported here, so onResult does not run inside the game's
    // own call to Show().
    if (!settings.videoReady || onScreen_) {
        if (onResult) events_.Post([onResult] { onResult(ShowResult::Failed); });
        return;
    }
    onScreen_ = OnScreen{{AdKind::Video, placementId, 0},
                         nullptr,
                         std::move(onResult),
                         Now() + settings.advertSeconds};
}

void SimulatedAds::Show() {
    Show("", nullptr);
}

void SimulatedAds::Update() {
    double now = Now();
    std::vector<PendingLoad> due;
    // The slack lets a load due at 4.0 complete on a frame at 3.9999995 instead of one frame
    // later. Loads due together are handled in request order, even if loadSeconds changed between
    // them.
    auto isDue = [&](const PendingLoad& l) { return l.dueAt <= now + kTimeSlack; };
    std::copy_if(loads_.begin(), loads_.end(), std::back_inserter(due), isDue);
    loads_.erase(std::remove_if(loads_.begin(), loads_.end(), isDue), loads_.end());
    for (PendingLoad& l : due) {
        if (l.slot->destroyed) continue;
        l.slot->loaded = l.fills;
        if (l.fills) {
            Post(l.slot, [](AdEvents& e) {
                if (e.loaded) e.loaded();
            });
        } else {
            Post(l.slot, [message = l.message](AdEvents& e) {
                if (e.failedToLoad) e.failedToLoad(message);
            });
        }
    }
    if (onScreen_ && !settings.driverDecides && now + kTimeSlack >= onScreen_->endsAt)
        End(AdEnd::Finished);
}

void SimulatedAds::DeliverEvents() {
    events_.DeliverAll();
}

std::optional<ShowingAd> SimulatedAds::Showing() const {
    if (!onScreen_) return std::nullopt;
    ShowingAd ad = onScreen_->ad;
    // An advert that waits for End() can outstay its countdown: endsAt 7 at time 9 gives 0, not
    // -2.
    ad.secondsLeft = std::max(0.0, onScreen_->endsAt - Now());
    return ad;
}

BannerState SimulatedAds::Banner() const {
    if (!banner_ || banner_->destroyed) return BannerState::None;
    // Both flags are needed: a visible banner that is still loading, or whose load failed, is
    // Hidden.
    return banner_->visible && banner_->loaded ? BannerState::Shown : BannerState::Hidden;
}

// For a rewarded advert, Failed raises only failedToShow, Finished raises earnedReward and then
// closed, and Skipped or Closed raises closed alone.
bool SimulatedAds::End(AdEnd how) {
    if (!onScreen_) return false;
    OnScreen ended = std::move(*onScreen_);
    // The screen is freed before the events are queued, so a callback can show the next advert
    // straight away.
    onScreen_.reset();
    switch (ended.ad.kind) {
        case AdKind::Interstitial:
            Post(ended.slot, [](AdEvents& e) {
                if (e.closed) e.closed();
            });
            break;
        case AdKind::Rewarded:
            if (how == AdEnd::Failed) {
                // The message is copied into the event, so changing the settings before delivery
                // does not alter it.
                Post(ended.slot, [message = settings.showFailMessage](AdEvents& e) {
                    if (e.failedToShow) e.failedToShow(message);
                });
                break;
            }
            if (how == AdEnd::Finished)
                Post(ended.slot, [reward = settings.reward](AdEvents& e) {
                    if (e.earnedReward) e.earnedReward(reward);
                });
            Post(ended.slot, [](AdEvents& e) {
                if (e.closed) e.closed();
            });
            break;
        case AdKind::Video: {
            ShowResult result = how == AdEnd::Finished ? ShowResult::Finished
                                : how == AdEnd::Failed ? ShowResult::Failed
                                                       : ShowResult::Skipped;
            if (ended.callback)
                events_.Post([callback = ended.callback, result] { callback(result); });
            break;
        }
    }
    return true;
}

}  // namespace engine

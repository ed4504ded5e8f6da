/*
 * Lets a script steer the simulated advert networks and turns their state into JSON for dumps.
 * Each command handler checks its input first, answers a bad command with a failure reply, and
 * otherwise changes the networks and reports the result. The registered handlers keep a reference
 * to the networks, which must therefore outlive them.
 */
#include "app/AdsCommands.h"

#include <memory>

#include "app/ScriptArgs.h"
#include "app/ScriptDriver.h"
#include "engine/ads/SimulatedAds.h"

namespace onet {
namespace {

constexpr double kMaxLoadSeconds = 3600;

Json SetNetworks(engine::SimulatedAds& ads, const Json& c) {
    std::string error;
    for (const char* key : {"mobile_fill", "video_ready"})
        if (c.contains(key) && !c[key].is_boolean())
            return ScriptDriver::Fail(std::string("\"") + key + "\" must be true or false");
    std::optional<double> load;
    if (c.contains("load_seconds")) {
        load = args::Number(c, "load_seconds", 0, kMaxLoadSeconds, error);
        if (!load) return ScriptDriver::Fail(error);
    }
    // Settings change only after all keys have passed, so a refused command leaves them as they
    // were: mobile_fill true with video_ready 1 fails above and changes neither.
    if (c.contains("mobile_fill")) ads.settings.mobileFill = c["mobile_fill"].get<bool>();
    if (c.contains("video_ready")) ads.settings.videoReady = c["video_ready"].get<bool>();
    if (load) ads.settings.loadSeconds = *load;
    return {{"ok", true},
            {"mobile_fill", ads.settings.mobileFill},
            {"video_ready", ads.settings.videoReady},
            {"load_seconds", ads.settings.loadSeconds}};
}

Json EndAdvert(engine::SimulatedAds& ads, const Json& c) {
    std::string error;
    auto result = args::Text(c, "result", error);
    if (!result) return ScriptDriver::Fail(error);
    engine::AdEnd how;
    if (!engine::ParseAdEnd(*result, how))
        return ScriptDriver::Fail(
            "\"result\" must be \"finished\", \"skipped\", \"failed\" or \"closed\"");
    // Fetched before End, because the reply still names the kind of the advert that was ended.
    auto showing = ads.Showing();
    if (!showing) return ScriptDriver::Fail("no advert is showing");
    ads.End(how);
    return {{"ok", true}, {"ended", engine::AdKindName(showing->kind)}};
}

Json Showing(const engine::SimulatedAds& ads) {
    auto showing = ads.Showing();
    // Becomes a JSON null, so a dump keeps its "showing" key when no advert is up.
    if (!showing) return nullptr;
    return {{"kind", engine::AdKindName(showing->kind)},
            {"id", showing->id},
            {"secondsLeft", showing->secondsLeft}};
}

}  // namespace

void AddAdsCommands(ScriptDriver& driver, engine::SimulatedAds& ads) {
    ads.settings.driverDecides = true;
    driver.AddCommand("ads", [&ads](const Json& c) { return SetNetworks(ads, c); });
    driver.AddCommand("ad", [&ads](const Json& c) { return EndAdvert(ads, c); });
}

Json DumpAds(engine::SimulatedAds& ads) {
    // An explicit array, so that a dump without requests shows [] and not null.
    Json log = Json::array();
    for (const engine::AdRequestRecord& r : ads.TakeRequests())
        log.push_back({{"request", r.request}, {"id", r.id}});
    return {
        {"banner", engine::BannerStateName(ads.Banner())}, {"showing", Showing(ads)}, {"log", log}};
}

}  // namespace onet

#pragma once
// The script driver's hold on the simulated advert networks:
//   {"cmd":"ads","mobile_fill":true|false,"video_ready":true|false,"load_seconds":S}
//     sets how the networks behave from now on (each key optional);
//   {"cmd":"ad","result":"finished"|"skipped"|"failed"|"closed"}
//     ends the advert on screen that way; the game hears of it in the next frame.
// While a driver runs, adverts on screen wait for "ad" instead of their countdown.
#include <nlohmann/json.hpp>

namespace engine {
class SimulatedAds;
}

namespace onet {

class ScriptDriver;

// Gives the driver the two commands over the session's networks, which from now on
// leave ending an advert to the script.
void AddAdsCommands(ScriptDriver& driver, engine::SimulatedAds& ads);
// The "ads" part of a state dump: the banner, the advert on screen, and the requests
// the game made since the previous dump.
nlohmann::json DumpAds(engine::SimulatedAds& ads);

}  // namespace onet

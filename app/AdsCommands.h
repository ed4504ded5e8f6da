#pragma once
// The script driver's hold on the simulated advert networks:
//   {"cmd":"ads","mobile_fill":true|false,"video_ready":true|false,"load_seconds":S}
//     sets how the networks behave from now on (each key optional);
//   {"cmd":"ad","result":"finished"|"skipped"|"failed"|"closed"}
//     ends the advert on screen that way; the game hears of it in the next frame.
// While a driver runs, adverts on screen wait for "ad" instead of their countdown.
#include <nlohmann/json.hpp>

namespace onet {

class ScriptDriver;

// Gives the driver fresh simulated networks of its own, with the two commands.
void AddAdsCommands(ScriptDriver& driver);
// The "ads" part of a state dump: the banner, the advert on screen, and the requests
// the game made since the previous dump. Null when the networks aren't simulated.
nlohmann::json DumpAds();

}  // namespace onet

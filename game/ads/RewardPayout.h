#pragma once
// What every rewarded-video payout does after raising a counter: store the new
// count under the mode's name, play the reward sound, mark the mode as having
// watched a video, and let the clock run again; in the store of the caller's world.
#include "engine/audio/AudioClip.h"

namespace engine {
class Store;
}

namespace onet {

void PaySwaps(engine::Store& prefs, int num, const engine::AudioClip& soundReward);
void PayHints(engine::Store& prefs, int num, const engine::AudioClip& soundReward);
// Marks the video as watched and lets the clock run again, unless the game is paused or over.
void EndRewardedPause(engine::Store& prefs);

}  // namespace onet

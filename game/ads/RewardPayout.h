#pragma once
// What every rewarded-video payout does after raising a counter: store the new
// count under the mode's name, play the reward sound, mark the mode as having
// watched a video, close the video offer and let the clock run again.
#include "engine/audio/AudioClip.h"

namespace onet {

void PaySwaps(int num, const engine::AudioClip& soundReward);
void PayHints(int num, const engine::AudioClip& soundReward);
// Marks the video as watched, closes the offer and lets the clock run again, unless the game is
// paused or over.
void EndRewardedPause();

}  // namespace onet

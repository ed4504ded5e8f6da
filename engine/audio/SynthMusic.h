#pragma once
// The music loops: short pieces with bass, chords and a tune, each made to
// repeat without a seam.
#include <vector>

namespace engine::synth {

// A gentle loop: 4 bars at 72 beats a minute, about 13 seconds.
std::vector<float> CalmMusic();
// A livelier loop: 8 bars at 140 beats a minute, about 14 seconds.
std::vector<float> BrightMusic();

}  // namespace engine::synth

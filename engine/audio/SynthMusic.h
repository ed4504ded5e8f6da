#pragma once
// The music loops: short pieces with bass, chords and a tune, each made to
// repeat without a seam. Each is a score, played a slice at a time.
#include "engine/audio/SynthVoice.h"

namespace engine::synth {

// A gentle loop: 4 bars at 72 beats a minute, about 13 seconds.
Score CalmMusic();
// A livelier loop: 8 bars at 140 beats a minute, about 14 seconds.
Score BrightMusic();

}  // namespace engine::synth

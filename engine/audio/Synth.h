#pragma once
// The game's sounds, made by our own synthesiser: no sound file ships with the
// game. Each is a score, played a slice at a time between frames, or all at once
// when it is first asked for.
#include "engine/audio/ClipLibrary.h"

namespace engine {

// Adds every effect ("correct", "pick", "wrong", "winning", "swap", "timerOut",
// "gameover", "unlock", "soundClick", "reward") and the music loops
// ("music_calm", "music_bright") as makers that play their scores. "timerOut" and the
// music are made to loop.
void AddGameClips(ClipLibrary& clips);

}  // namespace engine

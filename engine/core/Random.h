#pragma once
// The one random generator of the game. Unseeded (from the clock) unless a
// seed is given, so tests and replays can fix it.
#include <cstdint>

namespace engine {

// Uniform integer in [a, b); returns a when the range is empty.
int RandomRange(int a, int b);
// Fixes the sequence from now on.
void SeedRandom(std::uint64_t seed);
// Back to an unpredictable sequence.
void SeedRandomFromClock();

}  // namespace engine

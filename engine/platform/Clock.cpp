/*
 * Reads seconds from SDL's performance counter and sleeps in whole milliseconds.
 */
#include "engine/platform/Clock.h"

#include <SDL.h>

#include <cmath>

namespace engine {

double ClockSeconds() {
    static const double perSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / perSecond;
}

void SleepSeconds(double seconds) {
    // Rounds to the nearest millisecond, so 0.0016 s sleeps 2 ms; negative waits fail the test
    // too.
    if (seconds >= 0.001) SDL_Delay(static_cast<Uint32>(std::lround(seconds * 1000)));
}

}  // namespace engine

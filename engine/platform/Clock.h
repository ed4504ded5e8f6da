#pragma once
// The wall clock of a windowed run: frame durations are measured on it, and the loop sleeps
// on it between frames. Headless runs step the world by a fixed duration instead.
namespace engine {

// Seconds on a clock that only goes forward, from an arbitrary start.
double ClockSeconds();

// Sleeps about this long, to the millisecond; shorter waits return at once.
void SleepSeconds(double seconds);

}  // namespace engine

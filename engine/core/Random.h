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

// A generator of our own (splitmix64, ranges by rejection), whose numbers are the same with
// every compiler and standard library: what must come out alike on the desktop and the page.
class PortableRandom {
public:
    explicit PortableRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // Uniform integer in [a, b); a when the range is empty.
    int Range(int a, int b);

private:
    std::uint64_t state_;
};

// While one lives, RandomRange draws from a PortableRandom of this seed (a board every player
// gets alike); afterwards the game's own sequence goes on where it stood.
class SharedSequence {
public:
    explicit SharedSequence(std::uint64_t seed);
    ~SharedSequence();
    SharedSequence(const SharedSequence&) = delete;
    SharedSequence& operator=(const SharedSequence&) = delete;

private:
    PortableRandom generator_;
    PortableRandom* outer_;
};

}  // namespace engine

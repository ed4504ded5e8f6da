/*
 * Draws integers either from one clock-seeded standard generator or, while a SharedSequence lives,
 * from its PortableRandom. The switch is a single pointer, so the standard generator's state stays
 * untouched meanwhile.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <random>

namespace engine {
namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}
// The shared sequence in force, if any.
PortableRandom* shared = nullptr;
}  // namespace

int RandomRange(int a, int b) {
    // Also keeps b - 1 below from overflowing, since b is greater than a there.
    if (b <= a) return a;
    if (shared) return shared->Range(a, b);
    std::uniform_int_distribution<int> d(a, b - 1);
    return d(Generator());
}

void SeedRandom(std::uint64_t seed) {
    Generator().seed(seed);
}

void SeedRandomFromClock() {
    Generator().seed(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

std::uint64_t PortableRandom::Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Draws above the last whole multiple of the range are thrown back, so every value is as likely.
int PortableRandom::Range(int a, int b) {
    if (b <= a) return a;
    // Widened first, because b - a can overflow an int when the bounds lie far apart.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Were the top value 10 and the span 4, the limit would be 8: draws 0 to 7 give each remainder
    // twice.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = Next();
    while (draw >= limit) draw = Next();
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(draw % span));
}

// Remembers the sequence in force, so these nest; they must end in reverse order.
SharedSequence::SharedSequence(std::uint64_t seed) : generator_(seed), outer_(shared) {
    shared = &generator_;
}

SharedSequence::~SharedSequence() {
    shared = outer_;
}

}  // namespace engine

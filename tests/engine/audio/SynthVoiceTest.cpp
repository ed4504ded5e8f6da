/*
 * Checks the synthesiser's basic parts: the pitch scale, and the Buffer into which notes and noise
 * are mixed. A buffer test gives a length in seconds and says whether the clip loops, adds sounds,
 * and then takes the samples out to compare or measure them. Notes are placed in seconds, and
 * kRate turns those times into sample positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SynthVoice.h"

using namespace engine::synth;

namespace {
constexpr std::size_t kRate = engine::kClipSampleRate;

// Loudest absolute value from `from` up to but not including `to`. The upper end is cut to the
// clip's size, so the default means the whole rest, and an empty range gives 0.
float Peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float peak = 0.0f;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i)
        peak = std::max(peak, std::fabs(s[i]));
    return peak;
}
}  // namespace

TEST(SynthPitch, FollowsTheEqualTemperedScale) {
    // Twelve steps double the frequency, so 81 is an octave above 69. Note 60 is nine steps below
    // it: 440 * 2^(-9/12) is about 261.626.
    EXPECT_DOUBLE_EQ(Pitch(69), 440.0);
    EXPECT_DOUBLE_EQ(Pitch(81), 880.0);
    EXPECT_NEAR(Pitch(60), 261.626, 1e-3);
}

// What a loop plays past its end must come round at its start, exactly as it
// would have sounded in a longer clip.
TEST(SynthBuffer, ALoopWrapsTheTailOfANoteRoundToItsStart) {
    // The note runs from 0.08 to 0.13 s, so its last 0.03 s lie beyond a clip of 0.1 s.
    const Note note{.start = 0.08, .length = 0.05, .pitch = 440, .loudness = 0.5f};
    Buffer loop(0.1, true);
    loop.Add(note, Sine());
    Buffer longer(0.2, false);
    longer.Add(note, Sine());
    Buffer cut(0.1, false);
    cut.Add(note, Sine());

    const std::vector<float> looped = loop.Take();
    const std::vector<float> whole = longer.Take();
    const std::vector<float> dropped = cut.Take();
    ASSERT_EQ(looped.size(), kRate / 10);
    // `whole` is twice as long as the loop, so its second half is just the part that has to be
    // laid over the first.
    for (std::size_t i = 0; i < looped.size(); ++i)
        ASSERT_FLOAT_EQ(looped[i], whole[i] + whole[i + looped.size()]) << "sample " << i;
    // The note starts well after this first hundredth of a second, so any sound here is the
    // wrapped tail. Without looping the tail is dropped.
    EXPECT_GT(Peak(looped, 0, kRate / 100), 0.1f);
    EXPECT_EQ(Peak(dropped, 0, kRate / 100), 0.0f);
}

TEST(SynthBuffer, ANoteRisesFromAndFallsBackToSilence) {
    Buffer b(0.2, false);
    b.Add({.start = 0.05,
           .length = 0.1,
           .pitch = 440,
           .loudness = 0.5f,
           .attack = 0.01,
           .release = 0.02},
          Square());
    const std::vector<float> s = b.Take();
    const std::size_t begin = kRate / 20;
    const std::size_t end = begin + kRate / 10;
    EXPECT_EQ(Peak(s, 0, begin), 0.0f);
    EXPECT_EQ(Peak(s, end, s.size()), 0.0f);
    // A square wave by itself jumps straight to full level, so quiet samples at both ends show the
    // attack and release at work.
    EXPECT_LT(Peak(s, begin, begin + 10), 0.01f);
    EXPECT_LT(Peak(s, end - 10, end), 0.01f);
    EXPECT_GT(Peak(s, begin, end), 0.4f);
}

// Overtones above what the rate can carry would fold back as noise: they are left out.
TEST(SynthBuffer, OvertonesTooHighForTheRateAreLeftOut) {
    const Note high{.length = 0.05, .pitch = 10000};
    Buffer saw(0.05, false);
    saw.Add(high, Saw());
    Buffer sine(0.05, false);
    sine.Add(high, Sine());
    // Equality also needs the saw's lowest partial to be as loud as a plain sine.
    EXPECT_EQ(saw.Take(), sine.Take());
}

TEST(SynthBuffer, NormalizeBringsTheLoudestSampleToThePeak) {
    Buffer b(0.1, false);
    b.Add({.length = 0.1, .pitch = 220, .loudness = 3.0f}, Saw());
    b.Normalize(0.8f);
    EXPECT_NEAR(Peak(b.Take()), 0.8f, 1e-6f);

    // Scaling cannot lift an all-zero buffer, so its peak stays 0 and does not become 0.8.
    Buffer silent(0.1, false);
    silent.Normalize(0.8f);
    EXPECT_EQ(Peak(silent.Take()), 0.0f);
}

TEST(SynthBuffer, NoiseIsTheSameForTheSameSeedAndDiffersForAnother) {
    auto burst = [](std::uint32_t seed) {
        Buffer b(0.05, false);
        b.Add(Noise{.length = 0.05, .loudness = 0.5f, .seed = seed});
        return b.Take();
    };
    // Two separate calls agree, so no state carries over from one burst to the next.
    EXPECT_EQ(burst(3), burst(3));
    EXPECT_NE(burst(3), burst(4));
    EXPECT_GT(Peak(burst(3)), 0.0f);
}

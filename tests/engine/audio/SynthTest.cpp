#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/audio/SynthMusic.h"
#include "engine/audio/SynthVoice.h"
#include "engine/core/Random.h"

namespace {

const std::vector<std::string> kEffects{"correct",  "pick",     "wrong",  "winning",    "swap",
                                        "timerOut", "gameover", "unlock", "soundClick", "reward"};
const std::vector<std::string> kMusic{"music_calm", "music_bright"};
const std::vector<std::string> kLoops{"timerOut", "music_calm", "music_bright"};

double Seconds(const std::vector<float>& samples) {
    return static_cast<double>(samples.size()) / engine::kClipSampleRate;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// How often the wave crosses zero, per second: a rough measure of its pitch.
double CrossingsPerSecond(const std::vector<float>& samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    return crossings / Seconds(samples);
}

class GameClips : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine::AddGameClips(clips_); }
    static const std::vector<float>& Clip(const std::string& name) {
        const std::vector<float>* samples = clips_.Find(name);
        EXPECT_NE(samples, nullptr) << name;
        static const std::vector<float> none;
        return samples ? *samples : none;
    }
    static engine::ClipLibrary clips_;
};
engine::ClipLibrary GameClips::clips_;

}  // namespace

TEST_F(GameClips, EveryEffectIsShortAudibleAndNeverClips) {
    for (const std::string& name : kEffects) {
        const std::vector<float>& samples = Clip(name);
        ASSERT_FALSE(samples.empty()) << name;
        EXPECT_LT(Seconds(samples), 2.0) << name;
        EXPECT_LE(Peak(samples), 1.0f) << name;
        EXPECT_GT(Peak(samples), 0.3f) << name << " is too quiet to hear";
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) {
            return std::isfinite(s);
        })) << name;
    }
}

TEST_F(GameClips, MusicLoopsLastEightToSixteenSecondsAndNeverClip) {
    for (const std::string& name : kMusic) {
        const std::vector<float>& samples = Clip(name);
        EXPECT_GE(Seconds(samples), 8.0) << name;
        EXPECT_LE(Seconds(samples), 16.0) << name;
        EXPECT_LE(Peak(samples), 1.0f) << name;
        EXPECT_GT(Peak(samples), 0.3f) << name;
    }
}

TEST_F(GameClips, NoTwoClipsAreAlike) {
    std::vector<std::string> all = kEffects;
    all.insert(all.end(), kMusic.begin(), kMusic.end());
    for (std::size_t a = 0; a < all.size(); ++a)
        for (std::size_t b = a + 1; b < all.size(); ++b)
            EXPECT_NE(Clip(all[a]), Clip(all[b])) << all[a] << " and " << all[b];
}

// A sound that starts or stops away from zero clicks.
TEST_F(GameClips, EffectsStartAndEndInSilence) {
    for (const std::string& name : kEffects) {
        const std::vector<float>& samples = Clip(name);
        ASSERT_FALSE(samples.empty()) << name;
        EXPECT_NEAR(samples.front(), 0.0f, 1e-3f) << name;
        EXPECT_NEAR(samples.back(), 0.0f, 1e-3f) << name;
    }
}

// Going from the last sample back to the first must be a step like those the
// clip takes just before and after the seam, or the loop clicks once a round.
TEST_F(GameClips, LoopsJoinWithoutAStep) {
    const std::size_t around = 100;
    for (const std::string& name : kLoops) {
        const std::vector<float>& samples = Clip(name);
        ASSERT_GT(samples.size(), 2 * around) << name;
        auto step = [&](std::size_t i) { return std::fabs(samples[i] - samples[i - 1]); };
        float nearby = 0.0f;
        for (std::size_t i = 1; i < around; ++i)
            nearby = std::max({nearby, step(i), step(samples.size() - i)});
        const float seam = std::fabs(samples.front() - samples.back());
        EXPECT_LE(seam, 2.0f * nearby + 1e-4f) << name;
    }
}

TEST_F(GameClips, LowSoundsAreLowerThanBrightOnes) {
    struct Case {
        const char* lower;
        const char* higher;
    };
    for (Case c : {Case{"wrong", "correct"}, Case{"wrong", "pick"}, Case{"gameover", "winning"},
                   Case{"gameover", "reward"}})
        EXPECT_LT(CrossingsPerSecond(Clip(c.lower)), CrossingsPerSecond(Clip(c.higher)))
            << c.lower << " vs " << c.higher;
}

// Making the sounds must neither depend on nor disturb the game's random sequence,
// or a seeded replay would deal a different board.
TEST(Synth, SameClipsEveryTimeAndTheGameRandomSequenceUntouched) {
    engine::SeedRandom(42);
    const int expected = engine::RandomRange(0, 1 << 30);
    engine::SeedRandom(42);
    engine::ClipLibrary first;
    engine::AddGameClips(first);
    EXPECT_EQ(engine::RandomRange(0, 1 << 30), expected);

    engine::ClipLibrary second;
    engine::AddGameClips(second);
    ASSERT_EQ(first.Names(), second.Names());
    for (const std::string& name : first.Names())
        EXPECT_EQ(*first.Find(name), *second.Find(name)) << name;
    engine::SeedRandomFromClock();
}

namespace {

// A score made as the music always was: every note added whole, in order, then normalised.
std::vector<float> MadeWhole(const engine::synth::Score& score) {
    engine::synth::Buffer b(score.seconds, score.loop);
    for (const auto& note : score.notes) {
        if (const auto* tone = std::get_if<engine::synth::Tone>(&note))
            b.Add(tone->note, tone->timbre);
        else
            b.Add(std::get<engine::synth::Noise>(note));
    }
    b.Normalize(score.peak);
    return b.Take();
}

}  // namespace

// Slices stop inside notes and go on from there: the clip must come out the same to the
// bit, whatever the slice, and a clip found half made must be the whole clip.
TEST(SynthMusic, MadeInSlicesOrFoundHalfMadeItIsTheClipMadeWhole) {
    struct Case {
        const char* name;
        std::function<engine::synth::Score()> score;
    };
    for (const Case& c : {Case{"music_calm", engine::synth::CalmMusic},
                          Case{"music_bright", engine::synth::BrightMusic}}) {
        const std::vector<float> whole = MadeWhole(c.score());
        for (long slice : {engine::synth::kSamplesPerSlice, 1000L}) {
            engine::synth::ScorePlayer player(c.score(), slice);
            int slices = 0;
            for (bool done = false; !done; ++slices) {
                const long before = engine::synth::SamplesMixed();
                done = player.MakeSome();
                ASSERT_LE(engine::synth::SamplesMixed() - before, slice) << c.name;
            }
            EXPECT_GT(slices, 10) << c.name;
            EXPECT_TRUE(player.Take() == whole) << c.name << " in slices of " << slice;
        }
        engine::ClipLibrary clips;
        engine::AddGameClips(clips);
        for (int i = 0; i < 40; ++i) EXPECT_FALSE(clips.MakeSome(c.name)) << c.name;
        EXPECT_TRUE(*clips.Find(c.name) == whole) << c.name << " found half made";
    }
}

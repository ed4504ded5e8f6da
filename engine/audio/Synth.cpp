#include "engine/audio/Synth.h"

#include "engine/audio/SynthMusic.h"
#include "engine/audio/SynthVoice.h"

namespace engine {
namespace {

using namespace synth;

// A linked pair vanishes: two quick bell notes a major third apart.
std::vector<float> Correct() {
    Buffer b(0.45, false);
    b.Add({.start = 0.0, .length = 0.3, .pitch = Pitch(84), .decay = 0.12, .release = 0.05},
          Bell());
    b.Add({.start = 0.07, .length = 0.38, .pitch = Pitch(88), .decay = 0.15, .release = 0.08},
          Bell());
    b.Normalize(0.8f);
    return b.Take();
}

// A tile is picked: a tiny upward blip.
std::vector<float> Pick() {
    Buffer b(0.07, false);
    b.Add({.length = 0.07,
           .pitch = 880,
           .pitchEnd = 1320,
           .attack = 0.002,
           .decay = 0.025,
           .release = 0.01},
          Triangle());
    b.Normalize(0.7f);
    return b.Take();
}

// A wrong pick: two low, slightly detuned buzzes.
std::vector<float> Wrong() {
    Buffer b(0.36, false);
    for (double start : {0.0, 0.17}) {
        b.Add({.start = start,
               .length = 0.16,
               .pitch = 110,
               .pitchEnd = 98,
               .decay = 0.2,
               .release = 0.03},
              Square());
        b.Add({.start = start,
               .length = 0.16,
               .pitch = 116.5,
               .pitchEnd = 104,
               .decay = 0.2,
               .release = 0.03},
              Saw());
    }
    b.Normalize(0.75f);
    return b.Take();
}

// The board is cleared: a rising major arpeggio that lands on a held chord.
std::vector<float> Winning() {
    Buffer b(1.5, false);
    const int arpeggio[] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i)
        b.Add({.start = i * 0.09,
               .length = 0.35,
               .pitch = Pitch(arpeggio[i]),
               .loudness = 0.25f,
               .decay = 0.2,
               .release = 0.06},
              Bell());
    for (int note : {72, 76, 79, 84})
        b.Add({.start = 0.6,
               .length = 0.9,
               .pitch = Pitch(note),
               .loudness = 0.18f,
               .attack = 0.02,
               .decay = 0.6,
               .release = 0.3,
               .vibrato = 0.004},
              Saw());
    b.Normalize(0.85f);
    return b.Take();
}

// The tiles are reshuffled: a breathy sweep with a patter of shuffled cards.
std::vector<float> Swap() {
    Buffer b(0.5, false);
    b.Add(Noise{.length = 0.5,
                .centreStart = 400,
                .centreEnd = 3200,
                .loudness = 0.6f,
                .attack = 0.15,
                .release = 0.3,
                .seed = 7});
    for (int i = 0; i < 6; ++i)
        b.Add(Noise{.start = 0.05 + i * 0.06,
                    .length = 0.03,
                    .centreStart = 2500,
                    .centreEnd = 2000,
                    .loudness = 0.5f,
                    .attack = 0.001,
                    .decay = 0.008,
                    .release = 0.005,
                    .seed = 11u + static_cast<std::uint32_t>(i)});
    b.Normalize(0.7f);
    return b.Take();
}

// Little time left: tick, tock, loops once a second.
std::vector<float> TimerOut() {
    Buffer b(1.0, true);
    b.Add({.start = 0.0,
           .length = 0.08,
           .pitch = 1568,
           .attack = 0.001,
           .decay = 0.02,
           .release = 0.01},
          Square());
    b.Add({.start = 0.5,
           .length = 0.08,
           .pitch = 1175,
           .attack = 0.001,
           .decay = 0.02,
           .release = 0.01},
          Square());
    b.Normalize(0.7f);
    return b.Take();
}

// Time up, or stuck: a slow fall of four notes, the last held and sagging.
std::vector<float> GameOver() {
    Buffer b(1.6, false);
    const int fall[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i)
        b.Add({.start = i * 0.28,
               .length = 0.3,
               .pitch = Pitch(fall[i]),
               .attack = 0.01,
               .decay = 0.4,
               .release = 0.05},
              Saw());
    b.Add({.start = 0.84,
           .length = 0.76,
           .pitch = Pitch(64),
           .pitchEnd = Pitch(62),
           .attack = 0.01,
           .decay = 0.5,
           .release = 0.25,
           .vibrato = 0.01},
          Saw());
    b.Normalize(0.75f);
    return b.Take();
}

// A locked tile comes free: a struck piece of metal.
std::vector<float> Unlock() {
    Buffer b(0.5, false);
    b.Add({.length = 0.5, .pitch = 1250, .attack = 0.001, .decay = 0.12, .release = 0.05}, Metal());
    b.Add({.start = 0.04,
           .length = 0.4,
           .pitch = 1870,
           .loudness = 0.2f,
           .attack = 0.001,
           .decay = 0.08,
           .release = 0.05},
          Metal());
    b.Normalize(0.8f);
    return b.Take();
}

// Any button: a short, dry click.
std::vector<float> SoundClick() {
    Buffer b(0.035, false);
    b.Add({.length = 0.035,
           .pitch = 2000,
           .pitchEnd = 1400,
           .attack = 0.0005,
           .decay = 0.006,
           .release = 0.005},
          Sine());
    b.Add(Noise{.length = 0.02,
                .centreStart = 4000,
                .centreEnd = 3000,
                .loudness = 0.4f,
                .attack = 0.0005,
                .decay = 0.004,
                .release = 0.004,
                .seed = 3});
    b.Normalize(0.6f);
    return b.Take();
}

// A reward: a shower of high glints climbing upwards.
std::vector<float> Reward() {
    Buffer b(0.9, false);
    const int glints[] = {84, 88, 91, 96, 93, 98, 100, 103};
    for (int i = 0; i < 8; ++i)
        b.Add({.start = i * 0.07,
               .length = 0.3,
               .pitch = Pitch(glints[i]),
               .loudness = 0.2f,
               .attack = 0.002,
               .decay = 0.09,
               .release = 0.05},
              Bell());
    b.Add(Noise{.length = 0.9,
                .centreStart = 6000,
                .centreEnd = 9000,
                .loudness = 0.08f,
                .attack = 0.2,
                .release = 0.5,
                .seed = 5});
    b.Normalize(0.75f);
    return b.Take();
}

}  // namespace

void AddGameClips(ClipLibrary& clips) {
    clips.AddRecipe("correct", Correct);
    clips.AddRecipe("pick", Pick);
    clips.AddRecipe("wrong", Wrong);
    clips.AddRecipe("winning", Winning);
    clips.AddRecipe("swap", Swap);
    clips.AddRecipe("timerOut", TimerOut);
    clips.AddRecipe("gameover", GameOver);
    clips.AddRecipe("unlock", Unlock);
    clips.AddRecipe("soundClick", SoundClick);
    clips.AddRecipe("reward", Reward);
    clips.AddRecipe("music_calm", CalmMusic);
    clips.AddRecipe("music_bright", BrightMusic);
}

}  // namespace engine

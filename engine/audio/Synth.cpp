/*
 * Composes the game's sound effects as scores, lists of timed notes and noise bursts, and
 * registers them with the music under the names the game plays them by. Each function only
 * describes its sound; a ScorePlayer turns the description into samples when the library asks.
 * Start plus length of every part stays within the score's seconds, so a change to a part's timing
 * may call for a change to the total.
 */
#include "engine/audio/Synth.h"

#include <memory>

#include "engine/audio/SynthMusic.h"
#include "engine/audio/SynthVoice.h"

namespace engine {
namespace {

using namespace synth;

// A linked pair vanishes: two quick bell notes a major third apart.
Score Correct() {
    Score score{.seconds = 0.45, .loop = false, .peak = 0.8f, .notes = {}};
    score.Add({.start = 0.0, .length = 0.3, .pitch = Pitch(84), .decay = 0.12, .release = 0.05},
              Bell());
    // The second note enters while the first still sounds and ends at 0.07 + 0.38 = 0.45, just as
    // the score does.
    score.Add({.start = 0.07, .length = 0.38, .pitch = Pitch(88), .decay = 0.15, .release = 0.08},
              Bell());
    return score;
}

// A tile is picked: a tiny upward blip.
Score Pick() {
    Score score{.seconds = 0.07, .loop = false, .peak = 0.7f, .notes = {}};
    // The pitch rises by half, 880 to 1320, over the whole length of the clip.
    score.Add({.length = 0.07,
               .pitch = 880,
               .pitchEnd = 1320,
               .attack = 0.002,
               .decay = 0.025,
               .release = 0.01},
              Triangle());
    return score;
}

// A wrong pick: two low, slightly detuned buzzes.
Score Wrong() {
    Score score{.seconds = 0.36, .loop = false, .peak = 0.75f, .notes = {}};
    // The buzzes run from 0 to 0.16 and from 0.17 to 0.33, so a gap of 0.01 parts them and 0.03 is
    // left at the end.
    for (double start : {0.0, 0.17}) {
        score.Add({.start = start,
                   .length = 0.16,
                   .pitch = 110,
                   .pitchEnd = 98,
                   .decay = 0.2,
                   .release = 0.03},
                  Square());
        // This voice lies about a semitone above the square one all the way down, 116.5 against
        // 110 at the start and 104 against 98 at the end, which gives the buzz its roughness.
        score.Add({.start = start,
                   .length = 0.16,
                   .pitch = 116.5,
                   .pitchEnd = 104,
                   .decay = 0.2,
                   .release = 0.03},
                  Saw());
    }
    return score;
}

// The board is cleared: a rising major arpeggio that lands on a held chord.
Score Winning() {
    Score score{.seconds = 1.5, .loop = false, .peak = 0.85f, .notes = {}};
    const int arpeggio[] = {72, 76, 79, 84, 88, 91};
    // The bound must match the array's six entries. Notes start every 0.09 but last 0.35, so up to
    // four ring together; the last runs from 0.45 to 0.8.
    for (int i = 0; i < 6; ++i)
        score.Add({.start = i * 0.09,
                   .length = 0.35,
                   .pitch = Pitch(arpeggio[i]),
                   .loudness = 0.25f,
                   .decay = 0.2,
                   .release = 0.06},
                  Bell());
    // The chord enters at 0.6, under the arpeggio's last notes, and ends at 0.6 + 0.9 = 1.5 with
    // the score. Its four notes start together, so each is set quieter than an arpeggio note.
    for (int note : {72, 76, 79, 84})
        score.Add({.start = 0.6,
                   .length = 0.9,
                   .pitch = Pitch(note),
                   .loudness = 0.18f,
                   .attack = 0.02,
                   .decay = 0.6,
                   .release = 0.3,
                   .vibrato = 0.004},
                  Saw());
    return score;
}

// The tiles are reshuffled: a breathy sweep with a patter of shuffled cards.
Score Swap() {
    Score score{.seconds = 0.5, .loop = false, .peak = 0.7f, .notes = {}};
    score.Add(Noise{.length = 0.5,
                    .centreStart = 400,
                    .centreEnd = 3200,
                    .loudness = 0.6f,
                    .attack = 0.15,
                    .release = 0.3,
                    .seed = 7});
    // Bursts of 0.03 start every 0.06, from 0.05 to 0.35, so equal gaps part them and the last
    // ends at 0.38 while the sweep goes on. Seeds 11 to 16 give each burst a seed of its own,
    // apart from the sweep's 7.
    for (int i = 0; i < 6; ++i)
        score.Add(Noise{.start = 0.05 + i * 0.06,
                        .length = 0.03,
                        .centreStart = 2500,
                        .centreEnd = 2000,
                        .loudness = 0.5f,
                        .attack = 0.001,
                        .decay = 0.008,
                        .release = 0.005,
                        .seed = 11u + static_cast<std::uint32_t>(i)});
    return score;
}

// Little time left: tick, tock, loops once a second.
Score TimerOut() {
    // The tick at 0 and the tock at 0.5 are evenly spaced across the seam only because the score
    // lasts twice their distance; move the tock or change the length and the loop limps.
    Score score{.seconds = 1.0, .loop = true, .peak = 0.7f, .notes = {}};
    score.Add({.start = 0.0,
               .length = 0.08,
               .pitch = 1568,
               .attack = 0.001,
               .decay = 0.02,
               .release = 0.01},
              Square());
    score.Add({.start = 0.5,
               .length = 0.08,
               .pitch = 1175,
               .attack = 0.001,
               .decay = 0.02,
               .release = 0.01},
              Square());
    return score;
}

// Time up, or stuck: a slow fall of four notes, the last held and sagging.
Score GameOver() {
    Score score{.seconds = 1.6, .loop = false, .peak = 0.75f, .notes = {}};
    const int fall[] = {67, 66, 65};
    // Each note lasts 0.3 but the next starts after 0.28, so they overlap by 0.02 and the fall has
    // no holes.
    for (int i = 0; i < 3; ++i)
        score.Add({.start = i * 0.28,
                   .length = 0.3,
                   .pitch = Pitch(fall[i]),
                   .attack = 0.01,
                   .decay = 0.4,
                   .release = 0.05},
                  Saw());
    // The start, 0.84, is 3 × 0.28, the next step of the loop above, and 0.84 + 0.76 fills the 1.6
    // exactly. The pitch carries on down from 65 to 64, then slides to 62.
    score.Add({.start = 0.84,
               .length = 0.76,
               .pitch = Pitch(64),
               .pitchEnd = Pitch(62),
               .attack = 0.01,
               .decay = 0.5,
               .release = 0.25,
               .vibrato = 0.01},
              Saw());
    return score;
}

// A locked tile comes free: a struck piece of metal.
Score Unlock() {
    Score score{.seconds = 0.5, .loop = false, .peak = 0.8f, .notes = {}};
    score.Add({.length = 0.5, .pitch = 1250, .attack = 0.001, .decay = 0.12, .release = 0.05},
              Metal());
    // A second, quieter strike at nearly one and a half times the first pitch follows 0.04 later;
    // it ends at 0.44, inside the first one's 0.5.
    score.Add({.start = 0.04,
               .length = 0.4,
               .pitch = 1870,
               .loudness = 0.2f,
               .attack = 0.001,
               .decay = 0.08,
               .release = 0.05},
              Metal());
    return score;
}

// Any button: a short, dry click.
Score SoundClick() {
    Score score{.seconds = 0.035, .loop = false, .peak = 0.6f, .notes = {}};
    score.Add({.length = 0.035,
               .pitch = 2000,
               .pitchEnd = 1400,
               .attack = 0.0005,
               .decay = 0.006,
               .release = 0.005},
              Sine());
    // The noise is over at 0.02, before the tone's 0.035, so it colours only the front of the
    // click. Its centre stays above the tone's pitch throughout.
    score.Add(Noise{.length = 0.02,
                    .centreStart = 4000,
                    .centreEnd = 3000,
                    .loudness = 0.4f,
                    .attack = 0.0005,
                    .decay = 0.004,
                    .release = 0.004,
                    .seed = 3});
    return score;
}

// A reward: a shower of high glints climbing upwards.
Score Reward() {
    Score score{.seconds = 0.9, .loop = false, .peak = 0.75f, .notes = {}};
    // The climb is not strict: 93 follows 96, a small dip before the last rise.
    const int glints[] = {84, 88, 91, 96, 93, 98, 100, 103};
    for (int i = 0; i < 8; ++i)
        score.Add({.start = i * 0.07,
                   .length = 0.3,
                   .pitch = Pitch(glints[i]),
                   .loudness = 0.2f,
                   .attack = 0.002,
                   .decay = 0.09,
                   .release = 0.05},
                  Bell());
    // The last glint ends at 7 × 0.07 + 0.3 = 0.79, so this faint hiss alone carries the final
    // 0.11.
    score.Add(Noise{.length = 0.9,
                    .centreStart = 6000,
                    .centreEnd = 9000,
                    .loudness = 0.08f,
                    .attack = 0.2,
                    .release = 0.5,
                    .seed = 5});
    return score;
}

}  // namespace

// The scores are composed here, but the library keeps only their makers, so no clip counts as made
// yet. The order of the lines doesn't matter: NextToMake goes by name, so music_bright is made
// before music_calm. A clip already in the library under one of these names is replaced.
void AddGameClips(ClipLibrary& clips) {
    clips.AddMaker("correct", std::make_unique<ScorePlayer>(Correct()));
    clips.AddMaker("pick", std::make_unique<ScorePlayer>(Pick()));
    clips.AddMaker("wrong", std::make_unique<ScorePlayer>(Wrong()));
    clips.AddMaker("winning", std::make_unique<ScorePlayer>(Winning()));
    clips.AddMaker("swap", std::make_unique<ScorePlayer>(Swap()));
    clips.AddMaker("timerOut", std::make_unique<ScorePlayer>(TimerOut()));
    clips.AddMaker("gameover", std::make_unique<ScorePlayer>(GameOver()));
    clips.AddMaker("unlock", std::make_unique<ScorePlayer>(Unlock()));
    clips.AddMaker("soundClick", std::make_unique<ScorePlayer>(SoundClick()));
    clips.AddMaker("reward", std::make_unique<ScorePlayer>(Reward()));
    clips.AddMaker("music_calm", std::make_unique<ScorePlayer>(CalmMusic()));
    clips.AddMaker("music_bright", std::make_unique<ScorePlayer>(BrightMusic()));
}

}  // namespace engine

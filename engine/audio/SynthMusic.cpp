/*
 * Writes out two looping pieces as scores, lists of timed notes that become samples only when a
 * score is played. Both are built alike: a Song turns bars and beats into seconds, a loop over the
 * bars lays down chords and bass, and AddTune puts the melody on top. Because the scores loop,
 * tails that run past the last bar wrap round to the start. The loudness figures matter only
 * against one another, since the finished mix is scaled to the score's peak.
 */
#include "engine/audio/SynthMusic.h"

#include "engine/audio/SynthVoice.h"

namespace engine::synth {
namespace {

// A note of a tune, in beats from the start of its bar.
struct Step {
    // Counted from 0, so 3.5 is the last eighth of a four-beat bar.
    double beat;
    double beats;
    int note;
};
using Bar = std::vector<Step>;

// One chord per bar, root first; the bass plays the root an octave or two down.
using Chord = std::vector<int>;
const Chord kC{60, 64, 67};
const Chord kG{55, 59, 62};
const Chord kAm{57, 60, 64};
const Chord kF{53, 57, 60};

struct Song {
    double beatSeconds;
    int beatsPerBar;
    double Bars(int count) const { return count * beatsPerBar * beatSeconds; }
    // With 60.0 / 72 seconds a beat and 4 beats a bar, At(1, 2) is 6 beats in, or 5 seconds.
    double At(int bar, double beat) const { return (bar * beatsPerBar + beat) * beatSeconds; }
};

// Plays the tune with every note shaped alike: `shape` gives the envelope and loudness.
void AddTune(Score& score, const Song& song, const std::vector<Bar>& bars, const Note& shape,
             const Timbre& timbre) {
    for (int bar = 0; bar < static_cast<int>(bars.size()); ++bar) {
        for (const Step& step : bars[static_cast<std::size_t>(bar)]) {
            Note note = shape;
            note.start = song.At(bar, step.beat);
            // A note's length includes its release, so the release is added on top: the note
            // sounds for its written beats and fades under the next one. A one-beat note in
            // CalmMusic lasts 0.833 + 0.25 seconds.
            note.length = step.beats * song.beatSeconds + shape.release;
            note.pitch = Pitch(step.note);
            score.Add(note, timbre);
        }
    }
}

}  // namespace

Score CalmMusic() {
    const Song song{60.0 / 72, 4};
    // One chord per bar: the clip length, the loop below and the tune all count on the same four
    // bars.
    const std::vector<Chord> chords{kC, kAm, kF, kG};
    Score score{.seconds = song.Bars(4), .loop = true, .peak = 0.7f, .notes = {}};
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar)];
        // Each chord lasts 3.73 seconds in a 3.33-second bar. Its 0.6-second fade starts 0.2
        // seconds before the bar line and so crosses the next chord's 0.4-second attack; the last
        // chord crosses the first in the same way when the loop comes round.
        for (int note : chord)
            score.Add({.start = song.At(bar, 0),
                       .length = song.Bars(1) + 0.4,
                       .pitch = Pitch(note),
                       .loudness = 0.07f,
                       .attack = 0.4,
                       .release = 0.6,
                       .vibrato = 0.002},
                      Triangle());
        const int root = chord[0] - 12;
        score.Add({.start = song.At(bar, 0),
                   .length = song.beatSeconds * 1.8,
                   .pitch = Pitch(root),
                   .loudness = 0.28f,
                   .attack = 0.01,
                   .decay = 1.2,
                   .release = 0.15},
                  Triangle());
        // The second bass note is a fifth, seven semitones, above the root. Each lasts 1.5 seconds
        // and ends before the next begins, 1.67 seconds after it started.
        score.Add({.start = song.At(bar, 2),
                   .length = song.beatSeconds * 1.8,
                   .pitch = Pitch(root + 7),
                   .loudness = 0.22f,
                   .attack = 0.01,
                   .decay = 1.2,
                   .release = 0.15},
                  Triangle());
    }
    const std::vector<Bar> tune{
        {{0, 1, 76}, {1, 0.5, 79}, {1.5, 0.5, 76}, {2, 1.5, 72}, {3.5, 0.5, 74}},
        {{0, 1, 76}, {1, 1, 72}, {2, 1, 69}, {3, 1, 72}},
        {{0, 1, 72}, {1, 0.5, 74}, {1.5, 0.5, 77}, {2, 2, 76}},
        {{0, 1, 74}, {1, 1, 71}, {2, 1, 67}, {3, 1, 74}},
    };
    AddTune(score, song, tune, {.loudness = 0.2f, .attack = 0.005, .decay = 0.5, .release = 0.25},
            Bell());
    return score;
}

Score BrightMusic() {
    const Song song{60.0 / 140, 4};
    const std::vector<Chord> chords{kC, kG, kAm, kF, kC, kG, kAm, kF};
    Score score{.seconds = song.Bars(8), .loop = true, .peak = 0.7f, .notes = {}};
    // An eighth is 0.214 seconds here and a bass note 0.193, which leaves a short gap between
    // them. The hi-hat seeds run from 1 to 32, one per hit, so the bursts differ; they start at 1
    // because NoiseSource turns a seed of 0 into 1.
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar)];
        // Bass bounces between the root and its octave on every eighth.
        for (int eighth = 0; eighth < 8; ++eighth)
            score.Add({.start = song.At(bar, eighth * 0.5),
                       .length = song.beatSeconds * 0.45,
                       .pitch = Pitch(chord[0] - (eighth % 2 ? 12 : 24)),
                       .loudness = 0.3f,
                       .attack = 0.004,
                       .decay = 0.15,
                       .release = 0.03},
                      Triangle());
        // Chord stabs on the off-beats.
        for (double beat : {0.5, 1.5, 2.5, 3.5})
            for (int note : chord)
                score.Add({.start = song.At(bar, beat),
                           .length = song.beatSeconds * 0.35,
                           .pitch = Pitch(note),
                           .loudness = 0.06f,
                           .attack = 0.004,
                           .decay = 0.1,
                           .release = 0.03},
                          Square());
        // Hi-hat on every off-beat eighth.
        for (int beat = 0; beat < 4; ++beat)
            score.Add(Noise{.start = song.At(bar, beat + 0.5),
                            .length = 0.05,
                            .centreStart = 7000,
                            .centreEnd = 7000,
                            .loudness = 0.12f,
                            .attack = 0.001,
                            .decay = 0.012,
                            .release = 0.01,
                            .seed = static_cast<std::uint32_t>(bar * 4 + beat + 1)});
    }
    const std::vector<Bar> tune{
        {{0, .5, 72}, {.5, .5, 76}, {1, .5, 79}, {1.5, .5, 76}, {2, 1, 84}, {3, 1, 79}},
        {{0, .5, 74}, {.5, .5, 79}, {1, .5, 83}, {1.5, .5, 79}, {2, 1, 86}, {3, 1, 83}},
        {{0, .5, 76},
         {.5, .5, 72},
         {1, .5, 69},
         {1.5, .5, 72},
         {2, 1, 76},
         {3, .5, 79},
         {3.5, .5, 76}},
        {{0, 1, 77}, {1, .5, 76}, {1.5, .5, 74}, {2, 2, 72}},
        {{0, 1, 84}, {1, .5, 83}, {1.5, .5, 81}, {2, 1, 79}, {3, 1, 76}},
        {{0, 1, 83}, {1, .5, 81}, {1.5, .5, 79}, {2, 1, 74}, {3, 1, 79}},
        {{0, .5, 81}, {.5, .5, 79}, {1, .5, 76}, {1.5, .5, 79}, {2, 1, 81}, {3, 1, 84}},
        {{0, .5, 77}, {.5, .5, 79}, {1, .5, 81}, {1.5, .5, 77}, {2, 1, 76}, {3, 1, 74}},
    };
    // The short release keeps quick notes distinct: an eighth runs 0.274 seconds and overlaps the
    // next only by its 0.06-second fade.
    AddTune(score, song, tune, {.loudness = 0.16f, .attack = 0.005, .decay = 0.35, .release = 0.06},
            Square());
    return score;
}

}  // namespace engine::synth

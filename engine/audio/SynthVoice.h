#pragma once
// The synthesiser's building blocks: notes made of a few sine partials (so
// every wave is band-limited and never aliases), filtered noise, and the
// buffer they are mixed into. Recipes in Synth.cpp and SynthMusic.cpp use them.
// A long piece is written down as a score and played into its buffer a slice at
// a time, so its making can be spread over frames.
#include <cstdint>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "engine/audio/ClipLibrary.h"

namespace engine::synth {

// One sine component of a sound: frequency as a multiple of the note's pitch.
struct Partial {
    double ratio = 1.0;
    float gain = 1.0f;
    double decayScale = 1.0;  // higher partials of struck things die away faster
};
using Timbre = std::vector<Partial>;

Timbre Sine();
Timbre Square();    // odd harmonics: hollow, buzzy
Timbre Saw();       // all harmonics: bright, brassy
Timbre Triangle();  // soft odd harmonics: round bass
Timbre Bell();      // bright chime
Timbre Metal();     // inharmonic, quickly damped overtones

struct Note {
    double start = 0.0;   // seconds into the clip
    double length = 0.1;  // seconds, release included
    double pitch = 440.0;
    double pitchEnd = 0.0;  // glides to this pitch over the note; 0 holds the pitch
    float loudness = 0.3f;
    double attack = 0.005;
    double decay = 0.0;  // seconds for the level to fall by 1/e; 0 holds it
    double release = 0.01;
    double vibrato = 0.0;  // depth as a fraction of the pitch, at 5 Hz
};

struct Noise {
    double start = 0.0;
    double length = 0.1;
    double centreStart = 1000.0;  // band-pass centre in Hz, swept over the burst
    double centreEnd = 1000.0;
    float loudness = 0.3f;
    double attack = 0.005;
    double decay = 0.0;
    double release = 0.01;
    std::uint32_t seed = 1;
};

// A clip being made. A looping buffer wraps what runs past its end round to
// the start, so a loop joins without a seam.
class Buffer {
public:
    Buffer(double seconds, bool loop);
    // A buffer over these samples, silent or not.
    Buffer(std::vector<float> samples, bool loop) : samples_(std::move(samples)), loop_(loop) {}
    void Add(const Note& note, const Timbre& timbre);
    void Add(const Noise& noise);
    // Scales the whole clip so its loudest sample is exactly `peak`.
    void Normalize(float peak);
    std::vector<float> Take() { return std::move(samples_); }

    // Adds a value to one sample; past the end of a loop it comes round to the start.
    void Mix(long index, float value);
    long Size() const { return static_cast<long>(samples_.size()); }
    // The loudest sample in [from, to), as a magnitude.
    float Loudest(long from, long to) const;
    // Multiplies the samples in [from, to) by `scale`.
    void Scale(long from, long to, float scale);

private:
    std::vector<float> samples_;
    bool loop_;
};

// A note as a score keeps it: what it plays and how it sounds.
struct Tone {
    Note note;
    Timbre timbre;
};

// A piece written down: every note in the order it is mixed, and the peak the
// whole is brought to at the end.
struct Score {
    double seconds = 1.0;
    bool loop = false;
    float peak = 1.0f;
    std::vector<std::variant<Tone, Noise>> notes;
    void Add(const Note& note, const Timbre& timbre) { notes.push_back(Tone{note, timbre}); }
    void Add(const Noise& noise) { notes.push_back(noise); }
};

// The most samples one slice of a score mixes: each partial of a note counts
// on its own, a burst of noise once. About 3 ms on a phone.
inline constexpr long kSamplesPerSlice = 65536;

// Plays a score into its buffer a slice at a time: each slice mixes at most
// `samplesPerSlice` samples (stopping between any two blocks of a note and going
// on from there in the next); clearing the buffer before and normalising it after
// run in slices of their own, as many samples each. The clip is the very same, to
// the bit, as with slices of any size or notes added to a Buffer one by one.
class ScorePlayer : public ClipMaker {
public:
    explicit ScorePlayer(Score score, long samplesPerSlice = kSamplesPerSlice);
    ~ScorePlayer() override;
    bool MakeSome() override;
    std::vector<float> Take() override;

private:
    struct Playing;
    bool Clear();
    bool Normalize();

    Score score_;
    long samplesPerSlice_;
    std::vector<float> silence_;      // the buffer's samples, cleared a slice at a time
    std::unique_ptr<Buffer> buffer_;  // set once they all are
    std::size_t next_ = 0;            // the next note of the score to start
    std::unique_ptr<Playing> playing_;
    long measured_ = 0;  // samples looked at for the loudest
    float loudest_ = 0.0f;
    long scaled_ = 0;
};

// How many samples every buffer in the process has mixed: the measure of the
// synthesiser's work, counted block by block.
long SamplesMixed();

// How many samples a clip of that many seconds holds: at least one.
long ClipLength(double seconds);

// The pitch of a MIDI note number (69 = A4 = 440 Hz).
double Pitch(int midiNote);

}  // namespace engine::synth

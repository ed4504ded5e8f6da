#pragma once
// The synthesiser's building blocks: notes made of a few sine partials (so
// every wave is band-limited and never aliases), filtered noise, and the
// buffer they are mixed into. Recipes in Synth.cpp and SynthMusic.cpp use them.
#include <cstdint>
#include <utility>
#include <vector>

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
    void Add(const Note& note, const Timbre& timbre);
    void Add(const Noise& noise);
    // Scales the whole clip so its loudest sample is exactly `peak`.
    void Normalize(float peak);
    std::vector<float> Take() { return std::move(samples_); }

private:
    void Mix(long index, float value);
    std::vector<float> samples_;
    bool loop_;
};

// The pitch of a MIDI note number (69 = A4 = 440 Hz).
double Pitch(int midiNote);

}  // namespace engine::synth

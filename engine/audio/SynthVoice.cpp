#include "engine/audio/SynthVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/audio/ClipLibrary.h"

namespace engine::synth {
namespace {

constexpr double kRate = kClipSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

long ToSamples(double seconds) {
    return std::lround(seconds * kRate);
}

// Pitch and filter sweeps are recomputed once per block of samples: far
// cheaper than per sample and still far finer than the ear can follow.
constexpr long kBlock = 64;

// Attack ramp, exponential decay and a release ramp to exactly zero at the
// end, so every note starts and stops without a click. Stepped one sample at
// a time; the decay is a running product rather than an exp per sample.
class Envelope {
public:
    Envelope(long count, double attack, double decay, double release)
        : count_(count),
          attack_(std::max(1L, ToSamples(attack))),
          release_(std::max(1L, ToSamples(release))),
          decayStep_(decay > 0 ? std::exp(-1.0 / (decay * kRate)) : 1.0) {}
    double Next() {
        double level = decayLevel_;
        if (i_ < attack_) level *= static_cast<double>(i_) / attack_;
        const long left = count_ - 1 - i_;
        if (left < release_) level *= static_cast<double>(left) / release_;
        decayLevel_ *= decayStep_;
        ++i_;
        return level;
    }

private:
    long count_;
    long attack_;
    long release_;
    double decayStep_;
    double decayLevel_ = 1.0;
    long i_ = 0;
};

// A sine by rotating a unit vector: one complex multiply a sample. It is
// pulled back onto the unit circle at each block so rounding never builds up.
class Oscillator {
public:
    void SetFrequency(double hz) {
        stepRe_ = std::cos(kTwoPi * hz / kRate);
        stepIm_ = std::sin(kTwoPi * hz / kRate);
        const double length = std::hypot(re_, im_);
        re_ /= length;
        im_ /= length;
    }
    double Next() {
        const double out = im_;
        const double re = re_ * stepRe_ - im_ * stepIm_;
        im_ = re_ * stepIm_ + im_ * stepRe_;
        re_ = re;
        return out;
    }

private:
    double re_ = 1.0;
    double im_ = 0.0;
    double stepRe_ = 1.0;
    double stepIm_ = 0.0;
};

// A small generator of our own: the game's random sequence must not shift
// because sounds were made.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

}  // namespace

Timbre Sine() {
    return {{1, 1.0f}};
}
Timbre Square() {
    return {{1, 1.0f}, {3, 0.33f}, {5, 0.2f}, {7, 0.14f}, {9, 0.11f}};
}
Timbre Saw() {
    return {{1, 1.0f}, {2, 0.5f}, {3, 0.33f}, {4, 0.25f}, {5, 0.2f}, {6, 0.17f}, {7, 0.14f}};
}
Timbre Triangle() {
    return {{1, 1.0f}, {3, 0.11f}, {5, 0.04f}};
}
Timbre Bell() {
    return {{1, 1.0f}, {2, 0.45f, 0.7}, {3, 0.25f, 0.5}, {4.2, 0.12f, 0.35}};
}
Timbre Metal() {
    return {
        {1, 1.0f}, {2.76, 0.7f, 0.6}, {5.40, 0.45f, 0.4}, {8.93, 0.3f, 0.25}, {13.3, 0.2f, 0.15}};
}

double Pitch(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

Buffer::Buffer(double seconds, bool loop)
    : samples_(static_cast<std::size_t>(std::max(1L, ToSamples(seconds))), 0.0f), loop_(loop) {}

void Buffer::Mix(long index, float value) {
    const long size = static_cast<long>(samples_.size());
    if (loop_)
        while (index >= size) index -= size;
    if (index < size) samples_[static_cast<std::size_t>(index)] += value;
}

void Buffer::Add(const Note& note, const Timbre& timbre) {
    const long first = ToSamples(note.start);
    const long count = ToSamples(note.length);
    const double pitchEnd = note.pitchEnd > 0 ? note.pitchEnd : note.pitch;
    auto pitchAt = [&](long i) {
        const double t = i / kRate;
        const double glide = note.pitch + (pitchEnd - note.pitch) * (t / note.length);
        return glide * (1.0 + note.vibrato * std::sin(kTwoPi * 5.0 * t));
    };
    for (const Partial& partial : timbre) {
        if (std::max(note.pitch, pitchEnd) * partial.ratio >= kRate * 0.45) continue;
        Envelope envelope(count, note.attack, note.decay * partial.decayScale, note.release);
        Oscillator oscillator;
        const double gain = partial.gain * note.loudness;
        for (long block = 0; block < count; block += kBlock) {
            oscillator.SetFrequency(pitchAt(block) * partial.ratio);
            for (long i = block; i < std::min(count, block + kBlock); ++i)
                Mix(first + i, static_cast<float>(gain * envelope.Next() * oscillator.Next()));
        }
    }
}

// A state-variable band-pass over white noise, its centre swept across the burst.
void Buffer::Add(const Noise& noise) {
    const long first = ToSamples(noise.start);
    const long count = ToSamples(noise.length);
    NoiseSource source(noise.seed);
    Envelope envelope(count, noise.attack, noise.decay, noise.release);
    double low = 0.0;
    double band = 0.0;
    const double damping = 0.7;
    for (long block = 0; block < count; block += kBlock) {
        const double t = block / kRate;
        const double centre =
            noise.centreStart + (noise.centreEnd - noise.centreStart) * (t / noise.length);
        const double f = 2.0 * std::sin(std::numbers::pi * std::min(centre, kRate / 6) / kRate);
        for (long i = block; i < std::min(count, block + kBlock); ++i) {
            const double high = source.Next() - low - damping * band;
            band += f * high;
            low += f * band;
            Mix(first + i, static_cast<float>(envelope.Next() * noise.loudness * band));
        }
    }
}

void Buffer::Normalize(float peak) {
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0.0f) return;
    const float scale = peak / loudest;
    for (float& s : samples_) s *= scale;
}

}  // namespace engine::synth

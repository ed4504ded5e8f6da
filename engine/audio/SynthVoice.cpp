#include "engine/audio/SynthVoice.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
    Envelope() : Envelope(0, 0.0, 0.0, 0.0) {}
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

long samplesMixed = 0;

// Mixes one note into a buffer, partial by partial and block by block. It can stop
// between any two blocks and go on later exactly where it stopped, so a note mixed
// in pieces adds the very same values in the very same order as one mixed whole.
class ToneMixer {
public:
    ToneMixer(const Note& note, const Timbre& timbre)
        : note_(note),
          timbre_(timbre),
          first_(ToSamples(note_.start)),
          count_(ToSamples(note_.length)),
          pitchEnd_(note_.pitchEnd > 0 ? note_.pitchEnd : note_.pitch) {
        StartPartial();
    }
    bool Done() const { return partial_ >= timbre_.size(); }
    // Mixes whole blocks while they fit in `budget` samples; returns how many it mixed.
    long Mix(Buffer& buffer, long budget) {
        long mixed = 0;
        while (!Done()) {
            if (block_ >= count_) {
                ++partial_;
                StartPartial();
                continue;
            }
            const long end = std::min(count_, block_ + kBlock);
            if (mixed + (end - block_) > budget) break;
            oscillator_.SetFrequency(PitchAt(block_) * timbre_[partial_].ratio);
            for (long i = block_; i < end; ++i)
                buffer.Mix(first_ + i,
                           static_cast<float>(gain_ * envelope_.Next() * oscillator_.Next()));
            mixed += end - block_;
            block_ = end;
        }
        samplesMixed += mixed;
        return mixed;
    }

private:
    double PitchAt(long i) const {
        const double t = i / kRate;
        const double glide = note_.pitch + (pitchEnd_ - note_.pitch) * (t / note_.length);
        return glide * (1.0 + note_.vibrato * std::sin(kTwoPi * 5.0 * t));
    }
    // Readies the next partial the rate can carry, from partial_ on.
    void StartPartial() {
        while (!Done() &&
               std::max(note_.pitch, pitchEnd_) * timbre_[partial_].ratio >= kRate * 0.45)
            ++partial_;
        if (Done()) return;
        const Partial& partial = timbre_[partial_];
        block_ = 0;
        envelope_ = Envelope(count_, note_.attack, note_.decay * partial.decayScale, note_.release);
        oscillator_ = Oscillator();
        gain_ = partial.gain * note_.loudness;
    }

    const Note& note_;
    const Timbre& timbre_;
    long first_;
    long count_;
    double pitchEnd_;
    std::size_t partial_ = 0;
    long block_ = 0;
    Envelope envelope_;
    Oscillator oscillator_;
    double gain_ = 0.0;
};

// A state-variable band-pass over white noise, its centre swept across the burst;
// stops and goes on between blocks as a ToneMixer does.
class NoiseMixer {
public:
    explicit NoiseMixer(const Noise& noise)
        : noise_(noise),
          first_(ToSamples(noise.start)),
          count_(ToSamples(noise.length)),
          source_(noise.seed),
          envelope_(count_, noise.attack, noise.decay, noise.release) {}
    bool Done() const { return block_ >= count_; }
    long Mix(Buffer& buffer, long budget) {
        constexpr double kDamping = 0.7;
        long mixed = 0;
        while (!Done()) {
            const long end = std::min(count_, block_ + kBlock);
            if (mixed + (end - block_) > budget) break;
            const double t = block_ / kRate;
            const double centre =
                noise_.centreStart + (noise_.centreEnd - noise_.centreStart) * (t / noise_.length);
            const double f = 2.0 * std::sin(std::numbers::pi * std::min(centre, kRate / 6) / kRate);
            for (long i = block_; i < end; ++i) {
                const double high = source_.Next() - low_ - kDamping * band_;
                band_ += f * high;
                low_ += f * band_;
                buffer.Mix(first_ + i,
                           static_cast<float>(envelope_.Next() * noise_.loudness * band_));
            }
            mixed += end - block_;
            block_ = end;
        }
        samplesMixed += mixed;
        return mixed;
    }

private:
    const Noise& noise_;
    long first_;
    long count_;
    NoiseSource source_;
    Envelope envelope_;
    double low_ = 0.0;
    double band_ = 0.0;
    long block_ = 0;
};

constexpr long kWhole = std::numeric_limits<long>::max();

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

long ClipLength(double seconds) {
    return std::max(1L, ToSamples(seconds));
}

Buffer::Buffer(double seconds, bool loop)
    : samples_(static_cast<std::size_t>(ClipLength(seconds)), 0.0f), loop_(loop) {}

void Buffer::Mix(long index, float value) {
    const long size = static_cast<long>(samples_.size());
    if (loop_)
        while (index >= size) index -= size;
    if (index < size) samples_[static_cast<std::size_t>(index)] += value;
}

void Buffer::Add(const Note& note, const Timbre& timbre) {
    ToneMixer(note, timbre).Mix(*this, kWhole);
}

void Buffer::Add(const Noise& noise) {
    NoiseMixer(noise).Mix(*this, kWhole);
}

float Buffer::Loudest(long from, long to) const {
    float loudest = 0.0f;
    for (long i = from; i < to; ++i)
        loudest = std::max(loudest, std::fabs(samples_[static_cast<std::size_t>(i)]));
    return loudest;
}

void Buffer::Scale(long from, long to, float scale) {
    for (long i = from; i < to; ++i) samples_[static_cast<std::size_t>(i)] *= scale;
}

void Buffer::Normalize(float peak) {
    const float loudest = Loudest(0, Size());
    if (loudest <= 0.0f) return;
    Scale(0, Size(), peak / loudest);
}

// The note being mixed, kept between slices.
struct ScorePlayer::Playing {
    std::variant<ToneMixer, NoiseMixer> mixer;
};

ScorePlayer::ScorePlayer(Score score, long samplesPerSlice)
    : score_(std::move(score)), samplesPerSlice_(std::max(samplesPerSlice, kBlock)) {}

ScorePlayer::~ScorePlayer() = default;

bool ScorePlayer::MakeSome() {
    if (!buffer_) return Clear();
    long left = samplesPerSlice_;
    while (next_ < score_.notes.size()) {
        if (!playing_) {
            const auto& note = score_.notes[next_];
            if (const Tone* tone = std::get_if<Tone>(&note))
                playing_.reset(new Playing{ToneMixer(tone->note, tone->timbre)});
            else
                playing_.reset(new Playing{NoiseMixer(std::get<Noise>(note))});
        }
        left -= std::visit([&](auto& mixer) { return mixer.Mix(*buffer_, left); }, playing_->mixer);
        if (!std::visit([](const auto& mixer) { return mixer.Done(); }, playing_->mixer))
            return false;
        playing_.reset();
        ++next_;
    }
    // A slice that mixed notes leaves the normalising to the next.
    if (left < samplesPerSlice_) return false;
    return Normalize();
}

// Clearing a long clip's buffer touches megabytes of fresh memory: a slice's worth at a time.
bool ScorePlayer::Clear() {
    const auto size = static_cast<std::size_t>(ClipLength(score_.seconds));
    silence_.reserve(size);
    silence_.resize(std::min(size, silence_.size() + static_cast<std::size_t>(samplesPerSlice_)));
    if (silence_.size() == size)
        buffer_ = std::make_unique<Buffer>(std::exchange(silence_, {}), score_.loop);
    return false;
}

// Measures the loudest sample, then scales every sample to the peak, a slice's worth of
// samples at a time, just as Buffer::Normalize does in one go.
bool ScorePlayer::Normalize() {
    const long size = buffer_->Size();
    if (measured_ < size) {
        const long to = std::min(size, measured_ + samplesPerSlice_);
        loudest_ = std::max(loudest_, buffer_->Loudest(measured_, to));
        measured_ = to;
        return false;
    }
    if (loudest_ <= 0.0f) return true;
    const long to = std::min(size, scaled_ + samplesPerSlice_);
    buffer_->Scale(scaled_, to, score_.peak / loudest_);
    scaled_ = to;
    return scaled_ == size;
}

std::vector<float> ScorePlayer::Take() {
    return buffer_ ? buffer_->Take() : std::vector<float>();
}

long SamplesMixed() {
    return samplesMixed;
}

}  // namespace engine::synth

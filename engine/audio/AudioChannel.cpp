/*
 * Ties a clip, a loop flag and a volume to a serial number by which the backends tell channels
 * apart. The settings live in the channel itself, and each call goes to the backend that AudioOf
 * gives for the current world at that moment. Copies draw a serial of their own, while a move
 * takes over the old one, and with it what is playing.
 */
#include "engine/audio/AudioChannel.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "engine/audio/Audio.h"

namespace engine {
namespace {

// Counting up before use makes the first serial 1, so 0 stays free for the mixer backend to mean
// nobody.
ChannelId NewChannelId(std::string name) {
    static std::atomic<std::uint32_t> lastSerial{0};
    return {++lastSerial, std::move(name)};
}

float ClampVolume(float volume) {
    // NaN needs its own case: its comparisons are all false, so clamp would hand it back
    // unchanged.
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

AudioChannel::AudioChannel(std::string name, const World* world)
    : world_(world), id_(NewChannelId(std::move(name))) {}

void AudioChannel::PlayIn(const World& world) {
    // Stopping must come before world_ changes, since Backend() looks the backend up through it.
    if (world_ && world_ != &world) Stop();
    world_ = &world;
}

AudioBackend& AudioChannel::Backend() const {
    return AudioOf(world_);
}

AudioChannel::~AudioChannel() {
    Backend().Stop(id_);
}

AudioChannel::AudioChannel(const AudioChannel& other)
    : world_(other.world_),
      id_(NewChannelId(other.id_.name)),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_) {}

AudioChannel& AudioChannel::operator=(const AudioChannel& other) {
    if (this == &other) return *this;
    Stop();
    world_ = other.world_;
    // Only the name is copied; the serial stays, as it must be unique to this channel.
    id_.name = other.id_.name;
    clip_ = other.clip_;
    loop_ = other.loop_;
    volume_ = other.volume_;
    return *this;
}

AudioChannel::AudioChannel(AudioChannel&& other) noexcept
    : world_(other.world_),
      id_(std::exchange(other.id_, NewChannelId(other.id_.name))),
      clip_(std::move(other.clip_)),
      loop_(other.loop_),
      volume_(other.volume_) {}

AudioChannel& AudioChannel::operator=(AudioChannel&& other) noexcept {
    if (this == &other) return *this;
    Stop();
    world_ = other.world_;
    // The source gets a new serial under its old name, so its destructor can't stop the sound that
    // has just moved here.
    id_ = std::exchange(other.id_, NewChannelId(other.id_.name));
    clip_ = std::move(other.clip_);
    loop_ = other.loop_;
    volume_ = other.volume_;
    return *this;
}

void AudioChannel::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
    Backend().SetVolume(id_, volume_);
}

void AudioChannel::Play() {
    if (!clip_.IsSet()) return;
    AudioBackend& audio = Backend();
    // The backend may have been switched since the volume was last set.
    audio.SetVolume(id_, volume_);
    audio.Start(id_, clip_, loop_);
}

void AudioChannel::PlayOneShot(const AudioClip& clip, float loudness) {
    if (!clip.IsSet()) return;
    AudioBackend& audio = Backend();
    audio.SetVolume(id_, volume_);
    audio.PlayOnce(id_, clip, std::max(0.0f, loudness));
}

void AudioChannel::Stop() {
    Backend().Stop(id_);
}

bool AudioChannel::IsPlaying() const {
    return Backend().IsPlaying(id_);
}

}  // namespace engine

#pragma once
// An audio source the game owns: a clip of its own that it plays once or
// loops, one-shots on top, and a volume. It plays through its world's backend.
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class World;

class AudioChannel {
public:
    // The name shows in what the silent backend records (e.g. "musicAudio"). A channel plays
    // through the audio of the world it was given, which must outlive it; without one, through
    // the silent fallback.
    explicit AudioChannel(std::string name = "audio", const World* world = nullptr);
    // The world to play in from now on; what played in the last one stops.
    void PlayIn(const World& world);
    // Stops what the channel plays: a sound does not outlive its source.
    ~AudioChannel();
    // A copy is a new channel with the same settings, silent until played.
    AudioChannel(const AudioChannel& other);
    AudioChannel& operator=(const AudioChannel& other);
    // A move carries what is playing along; the moved-from channel is new and silent.
    AudioChannel(AudioChannel&& other) noexcept;
    AudioChannel& operator=(AudioChannel&& other) noexcept;

    const std::string& Name() const { return id_.name; }

    // The channel's own clip; takes effect at the next Play().
    void SetClip(const AudioClip& clip) { clip_ = clip; }
    const AudioClip& Clip() const { return clip_; }
    // Whether Play() loops the clip; takes effect at the next Play().
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    // Clamped to [0, 1]; applies at once to what the channel is playing.
    void SetVolume(float volume);
    float Volume() const { return volume_; }

    // Starts the clip from its beginning (looping if Loop()), replacing the channel's
    // own sound. Without a clip nothing plays.
    void Play();
    // Plays the clip once at loudness × Volume(), over whatever the channel plays.
    void PlayOneShot(const AudioClip& clip, float loudness = 1.0f);
    // Silences the channel's own sound and its one-shots.
    void Stop();
    // Whether the channel's own sound is playing.
    bool IsPlaying() const;

private:
    AudioBackend& Backend() const;

    const World* world_ = nullptr;
    ChannelId id_;
    AudioClip clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
};

}  // namespace engine

#pragma once
// Where sound goes: the one audio backend chosen at start-up (SDL_mixer in a
// window, silent when headless). The game never talks to it directly; its
// audio channels do.
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// One audio channel as the backend sees it: a number unique in the process,
// and the channel's name for anything that reports what played.
struct ChannelId {
    std::uint32_t serial = 0;
    std::string name;
};

class AudioBackend {
public:
    AudioBackend() = default;
    virtual ~AudioBackend();
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    // Plays the clip once on top of whatever the channel plays, at loudness × the channel's volume.
    virtual void PlayOnce(const ChannelId& channel, const AudioClip& clip, float loudness) = 0;
    // Makes the clip the channel's own sound, replacing the one it had, looping or once.
    virtual void Start(const ChannelId& channel, const AudioClip& clip, bool loop) = 0;
    // Starts the clip looping until the channel is stopped.
    void StartLoop(const ChannelId& channel, const AudioClip& clip) { Start(channel, clip, true); }
    // Silences everything the channel plays: its own sound and its one-shots.
    virtual void Stop(const ChannelId& channel) = 0;
    // The channel's volume in [0, 1]; applies at once to what it is playing.
    virtual void SetVolume(const ChannelId& channel, float volume) = 0;
    // Whether the channel's own sound (from Start) is still playing; one-shots do not count.
    virtual bool IsPlaying(const ChannelId& channel) const = 0;
    // The volume over every channel, in [0, 1].
    virtual void SetListenerVolume(float volume) = 0;
    // Does a small, bounded piece of the work of making the sounds not yet made (a waiting
    // loop's first); false once none is left. Called once a frame from the second on, so
    // the first frame never waits for sounds and no later frame waits long.
    virtual bool MakeWaitingSound() { return false; }
};

}  // namespace engine

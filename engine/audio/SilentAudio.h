#pragma once
// The headless backend: plays nothing, remembers everything. Tests and the
// script driver read what played and which loops are going.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// One clip that was started, as the player would have heard it.
struct PlayedSound {
    std::string clip;
    std::string channel;
    float loudness = 1.0f;  // the factor the caller passed (1 for a channel's own sound)
    float volume = 1.0f;    // what it sounded at: loudness × channel volume × listener volume
    bool loop = false;
    bool operator==(const PlayedSound&) const = default;
};

// A channel's own sound that is going on now.
struct PlayingLoop {
    std::string channel;
    std::string clip;
    float volume = 1.0f;  // channel volume × listener volume, as of now
    bool operator==(const PlayingLoop&) const = default;
};

class SilentAudio : public AudioBackend {
public:
    void PlayOnce(const ChannelId& channel, const AudioClip& clip, float loudness) override;
    // A silent clip takes no time: one played once is over as soon as it starts.
    void Start(const ChannelId& channel, const AudioClip& clip, bool loop) override;
    void Stop(const ChannelId& channel) override;
    void SetVolume(const ChannelId& channel, float volume) override;
    bool IsPlaying(const ChannelId& channel) const override;
    void SetListenerVolume(float volume) override { listenerVolume_ = volume; }

    // Everything started since the last take, in order; starts again empty.
    std::vector<PlayedSound> TakePlayed();
    const std::vector<PlayedSound>& Played() const { return played_; }
    // The loops going now, in the order they started.
    std::vector<PlayingLoop> Loops() const;

private:
    struct Channel {
        std::string name;
        float volume = 1.0f;
        std::string loopClip;  // empty: no loop going
        std::uint64_t loopOrder = 0;
    };
    Channel& Find(const ChannelId& id);

    std::map<std::uint32_t, Channel> channels_;
    std::vector<PlayedSound> played_;
    float listenerVolume_ = 1.0f;
    std::uint64_t nextLoopOrder_ = 0;
};

}  // namespace engine

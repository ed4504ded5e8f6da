#pragma once
// The window's backend: SDL_mixer. Each clip of the library is made and converted
// to the device's own format once: all at once when first played, or else a piece a
// frame (MakeWaitingSound: slices of its making, then slices of its converting). A loop started
// before its clip is made begins when it is. A channel's own sound gets a mixer channel
// reserved for it while it plays; one-shots take any free one.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipLibrary.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerAudio : public AudioBackend {
public:
    // Opens the sound device and converts the clips; nullptr and the reason when it can't.
    static std::unique_ptr<SdlMixerAudio> Open(ClipLibrary clips, std::string& error);
    ~SdlMixerAudio() override;

    void PlayOnce(const ChannelId& channel, const AudioClip& clip, float loudness) override;
    void Start(const ChannelId& channel, const AudioClip& clip, bool loop) override;
    void Stop(const ChannelId& channel) override;
    void SetVolume(const ChannelId& channel, float volume) override;
    bool IsPlaying(const ChannelId& channel) const override;
    void SetListenerVolume(float volume) override;
    bool MakeWaitingSound() override;

    // The device's actual sample rate and channel count, after the device chose.
    int DeviceRate() const { return deviceRate_; }
    int DeviceChannels() const { return deviceChannels_; }
    // The device's sample format, as SDL numbers it.
    std::uint16_t DeviceFormat() const { return deviceFormat_; }
    // A clip as the device plays it (made now if need be), or nullptr when the library had
    // no such clip.
    const std::vector<std::uint8_t>* DevicePcm(const std::string& clip);
    // Whether the clip is made and converted, ready to play at once.
    bool IsReady(const std::string& clip) const { return sounds_.count(clip) != 0; }

private:
    struct Sound {
        std::vector<std::uint8_t> pcm;  // owned here: the chunk only points at it
        Mix_Chunk* chunk = nullptr;
    };
    // Who a mixer channel is playing for; serial 0: nobody.
    struct Voice {
        std::uint32_t serial = 0;
        float loudness = 1.0f;
    };

    SdlMixerAudio() = default;
    struct Converting;
    bool ConvertSome(Converting& converting);
    void Keep(Converting& converting);
    void MakeSlice(const std::string& name);
    Mix_Chunk* FindChunk(const AudioClip& clip);
    void StartNow(const ChannelId& channel, Mix_Chunk* chunk, bool loop);
    int FreeMixerChannel() const;
    int ReserveSlot(std::uint32_t serial);
    float ChannelVolume(std::uint32_t serial) const;
    void ApplyVolume(int mixerChannel);

    ClipLibrary clips_;
    std::unordered_map<std::string, Sound> sounds_;
    // Channels whose own sound waits for its clip to be made: serial → channel, clip, loop.
    struct Waiting {
        ChannelId channel;
        AudioClip clip;
        bool loop = false;
    };
    std::map<std::uint32_t, Waiting> waiting_;
    std::unique_ptr<Converting> converting_;  // the clip last made, converted between frames
    std::set<std::string> reportedMissing_;
    bool reportedFull_ = false;
    std::unordered_map<std::uint32_t, float> volumes_;
    std::unordered_map<std::uint32_t, int> slots_;  // channel → its reserved mixer channel
    std::vector<Voice> voices_;                     // by mixer channel
    float listenerVolume_ = 1.0f;
    int deviceRate_ = 0;
    int deviceChannels_ = 0;
    std::uint16_t deviceFormat_ = 0;
    bool opened_ = false;
};

}  // namespace engine

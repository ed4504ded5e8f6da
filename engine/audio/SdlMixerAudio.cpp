#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Mixer channels 0..kSlots-1 are kept for channels' own sounds, so one-shots
// never cut a loop off; the rest are shared by one-shots.
constexpr int kSlots = 16;
constexpr int kMixerChannels = kSlots + 32;
// A short fade on stop keeps a cut-off sound from clicking.
constexpr int kStopFadeMs = 20;
// How many of a clip's samples one slice of converting puts through: a long clip is
// converted over several frames.
constexpr std::size_t kSamplesPerConvertSlice = 65536;

bool IsPlayingOn(int mixerChannel) {
    return Mix_Playing(mixerChannel) != 0;
}

}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open(ClipLibrary clips, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kClipSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerAudio> audio(new SdlMixerAudio);
    audio->opened_ = true;
    Mix_QuerySpec(&audio->deviceRate_, &audio->deviceFormat_, &audio->deviceChannels_);
    Mix_AllocateChannels(kMixerChannels);
    Mix_ReserveChannels(kSlots);
    audio->voices_.assign(kMixerChannels, Voice{});
    audio->clips_ = std::move(clips);
    // A device SDL can't convert into fails here, not at the first sound.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, kClipSampleRate, audio->deviceFormat_,
                          static_cast<Uint8>(audio->deviceChannels_), audio->deviceRate_) < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    return audio;
}

SdlMixerAudio::~SdlMixerAudio() {
    converting_.reset();
    if (!opened_) return;
    Mix_HaltChannel(-1);
    for (auto& entry : sounds_) Mix_FreeChunk(entry.second.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A clip on its way to the device's format, a slice of samples at a time. The device
// may have taken another rate or channel count than asked for, so SDL converts each clip
// from mono float to whatever it opened, through a stream that carries its state from one
// slice to the next.
struct SdlMixerAudio::Converting {
    explicit Converting(std::string clip) : name(std::move(clip)) {}
    ~Converting() {
        if (stream) SDL_FreeAudioStream(stream);
    }
    Converting(const Converting&) = delete;
    Converting& operator=(const Converting&) = delete;

    std::string name;
    SDL_AudioStream* stream = nullptr;
    std::size_t fed = 0;  // samples put through so far
    std::vector<std::uint8_t> pcm;
    std::string error;
};

// Puts the next slice of the clip's samples through; true once all are through, or
// converting failed.
bool SdlMixerAudio::ConvertSome(Converting& converting) {
    const std::vector<float>& samples = *clips_.Find(converting.name);
    if (samples.empty()) return true;
    if (!converting.stream) {
        converting.stream = SDL_NewAudioStream(AUDIO_F32SYS, 1, kClipSampleRate, deviceFormat_,
                                               static_cast<Uint8>(deviceChannels_), deviceRate_);
        if (!converting.stream) {
            converting.error = std::string("converting: ") + SDL_GetError();
            return true;
        }
        // Room for the whole clip at once, so growing it never copies megabytes in one slice.
        const double frames = static_cast<double>(samples.size()) * deviceRate_ / kClipSampleRate;
        const int frameBytes = deviceChannels_ * SDL_AUDIO_BITSIZE(deviceFormat_) / 8;
        converting.pcm.reserve(static_cast<std::size_t>(frames + 1024) *
                               static_cast<std::size_t>(frameBytes));
    }
    const std::size_t count = std::min(kSamplesPerConvertSlice, samples.size() - converting.fed);
    const bool last = converting.fed + count == samples.size();
    if (SDL_AudioStreamPut(converting.stream, samples.data() + converting.fed,
                           static_cast<int>(count * sizeof(float))) != 0 ||
        (last && SDL_AudioStreamFlush(converting.stream) != 0)) {
        converting.error = std::string("converting: ") + SDL_GetError();
        return true;
    }
    converting.fed += count;
    const std::size_t at = converting.pcm.size();
    converting.pcm.resize(at +
                          static_cast<std::size_t>(SDL_AudioStreamAvailable(converting.stream)));
    const int got = SDL_AudioStreamGet(converting.stream, converting.pcm.data() + at,
                                       static_cast<int>(converting.pcm.size() - at));
    if (got < 0) {
        converting.error = std::string("converting: ") + SDL_GetError();
        return true;
    }
    converting.pcm.resize(at + static_cast<std::size_t>(got));
    return last;
}

// Hands a converted clip to the mixer; a clip that failed plays silently, said once.
void SdlMixerAudio::Keep(Converting& converting) {
    Sound& sound = sounds_[converting.name];
    std::string error = converting.error;
    if (error.empty() && !converting.pcm.empty()) {
        sound.pcm = std::move(converting.pcm);
        sound.chunk = Mix_QuickLoad_RAW(sound.pcm.data(), static_cast<Uint32>(sound.pcm.size()));
        if (!sound.chunk) error = std::string("loading: ") + Mix_GetError();
    }
    if (!error.empty()) Log("Audio clip \"" + converting.name + "\" plays silently: " + error);
}

bool SdlMixerAudio::MakeWaitingSound() {
    if (converting_) {
        if (ConvertSome(*converting_)) Keep(*std::exchange(converting_, nullptr));
        return true;
    }
    if (!waiting_.empty()) {
        const Waiting& next = waiting_.begin()->second;
        if (clips_.IsWaiting(next.clip.name)) {
            MakeSlice(next.clip.name);
            return true;
        }
        Waiting ready = next;
        waiting_.erase(waiting_.begin());
        Mix_Chunk* chunk = FindChunk(ready.clip);
        if (chunk) StartNow(ready.channel, chunk, ready.loop);
        return true;
    }
    std::string name = clips_.NextToMake();
    if (name.empty()) return false;
    MakeSlice(name);
    return true;
}

void SdlMixerAudio::MakeSlice(const std::string& name) {
    if (clips_.MakeSome(name)) converting_ = std::make_unique<Converting>(name);
}

const std::vector<std::uint8_t>* SdlMixerAudio::DevicePcm(const std::string& clip) {
    FindChunk({clip});
    auto it = sounds_.find(clip);
    return it == sounds_.end() ? nullptr : &it->second.pcm;
}

Mix_Chunk* SdlMixerAudio::FindChunk(const AudioClip& clip) {
    auto it = sounds_.find(clip.name);
    if (it != sounds_.end()) return it->second.chunk;
    if (clips_.Find(clip.name)) {
        // Wanted now: finished here, going on from where the frames left it, if they had begun.
        std::unique_ptr<Converting> converting = converting_ && converting_->name == clip.name
                                                     ? std::exchange(converting_, nullptr)
                                                     : std::make_unique<Converting>(clip.name);
        while (!ConvertSome(*converting)) {
        }
        Keep(*converting);
        return sounds_[clip.name].chunk;
    }
    // Once per name: a scene that names a missing sound would otherwise flood the log.
    if (reportedMissing_.insert(clip.name).second)
        Log("Audio clip \"" + clip.name + "\" not found; it plays silently");
    return nullptr;
}

int SdlMixerAudio::FreeMixerChannel() const {
    for (int c = kSlots; c < kMixerChannels; ++c)
        if (!IsPlayingOn(c)) return c;
    return -1;
}

int SdlMixerAudio::ReserveSlot(std::uint32_t serial) {
    auto it = slots_.find(serial);
    if (it != slots_.end()) return it->second;
    for (int c = 0; c < kSlots; ++c) {
        bool taken = std::any_of(slots_.begin(), slots_.end(),
                                 [c](const auto& entry) { return entry.second == c; });
        if (!taken) return slots_[serial] = c;
    }
    return -1;
}

float SdlMixerAudio::ChannelVolume(std::uint32_t serial) const {
    auto it = volumes_.find(serial);
    return it == volumes_.end() ? 1.0f : it->second;
}

void SdlMixerAudio::ApplyVolume(int mixerChannel) {
    const Voice& voice = voices_[static_cast<std::size_t>(mixerChannel)];
    float volume = voice.loudness * ChannelVolume(voice.serial) * listenerVolume_;
    volume = std::clamp(volume, 0.0f, 1.0f);
    Mix_Volume(mixerChannel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void SdlMixerAudio::PlayOnce(const ChannelId& channel, const AudioClip& clip, float loudness) {
    Mix_Chunk* chunk = FindChunk(clip);
    int mixerChannel = chunk ? FreeMixerChannel() : -1;
    if (mixerChannel < 0) return;  // every channel busy: this one is dropped
    voices_[static_cast<std::size_t>(mixerChannel)] = {channel.serial, loudness};
    ApplyVolume(mixerChannel);
    Mix_PlayChannel(mixerChannel, chunk, 0);
}

void SdlMixerAudio::Start(const ChannelId& channel, const AudioClip& clip, bool loop) {
    waiting_.erase(channel.serial);
    // A clip not made yet (the music at start-up) is made between frames; the channel
    // plays once it is.
    if (clips_.IsWaiting(clip.name)) {
        auto slot = slots_.find(channel.serial);
        if (slot != slots_.end()) Mix_HaltChannel(slot->second);
        waiting_[channel.serial] = {channel, clip, loop};
        return;
    }
    StartNow(channel, FindChunk(clip), loop);
}

void SdlMixerAudio::StartNow(const ChannelId& channel, Mix_Chunk* chunk, bool loop) {
    int slot = ReserveSlot(channel.serial);
    if (slot < 0) {
        if (!reportedFull_)
            Log("Too many audio channels playing at once; \"" + channel.name +
                "\" and any more are not heard");
        reportedFull_ = true;
        return;
    }
    // Halting first also ends a fade-out still running there and restores its volume.
    Mix_HaltChannel(slot);
    if (!chunk) return;
    voices_[static_cast<std::size_t>(slot)] = {channel.serial, 1.0f};
    ApplyVolume(slot);
    Mix_PlayChannel(slot, chunk, loop ? -1 : 0);
}

void SdlMixerAudio::Stop(const ChannelId& channel) {
    for (int c = 0; c < kMixerChannels; ++c) {
        Voice& voice = voices_[static_cast<std::size_t>(c)];
        if (voice.serial != channel.serial) continue;
        if (IsPlayingOn(c)) Mix_FadeOutChannel(c, kStopFadeMs);
        voice.serial = 0;
    }
    slots_.erase(channel.serial);
    volumes_.erase(channel.serial);
    waiting_.erase(channel.serial);
}

void SdlMixerAudio::SetVolume(const ChannelId& channel, float volume) {
    volumes_[channel.serial] = volume;
    for (int c = 0; c < kMixerChannels; ++c)
        if (voices_[static_cast<std::size_t>(c)].serial == channel.serial) ApplyVolume(c);
}

bool SdlMixerAudio::IsPlaying(const ChannelId& channel) const {
    if (waiting_.count(channel.serial)) return true;
    auto it = slots_.find(channel.serial);
    if (it == slots_.end()) return false;
    return voices_[static_cast<std::size_t>(it->second)].serial == channel.serial &&
           IsPlayingOn(it->second);
}

void SdlMixerAudio::SetListenerVolume(float volume) {
    listenerVolume_ = volume;
    for (int c = 0; c < kMixerChannels; ++c) ApplyVolume(c);
}

}  // namespace engine

/*
 * Picks the backend that sound goes to and keeps one process-wide listener volume for it.
 * OpenAudio() gives the caller a backend to own, HandAudioTo() stores a plain pointer to it in the
 * world, and AudioOf() looks it up there. A world without a backend gets a shared silent one, so
 * channels need no null check.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/audio/SdlMixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

float listenerVolume = 1.0f;

SilentAudio& Fallback() {
    // Never destroyed: channels that outlive everything else at exit still stop through it.
    static SilentAudio* fallback = [] {
        Log("audio: no audio was handed to the world; sound is off");
        return new SilentAudio;
    }();
    return *fallback;
}

}  // namespace

AudioBackend::~AudioBackend() = default;

std::unique_ptr<AudioBackend> OpenAudio(bool headless, ClipLibrary clips) {
    if (headless) return std::make_unique<SilentAudio>();
    std::string error;
    if (auto mixer = SdlMixerAudio::Open(std::move(clips), error)) return mixer;
    Log("No audio device could be opened (" + error + "); sound is off");
    return std::make_unique<SilentAudio>();
}

std::unique_ptr<AudioBackend> OpenAudio(bool headless) {
    if (headless) return std::make_unique<SilentAudio>();
    ClipLibrary clips;
    AddGameClips(clips);
    return OpenAudio(false, std::move(clips));
}

AudioBackend& AudioOf(const World* world) {
    AudioBackend* audio = world ? world->Services().audio : nullptr;
    return audio ? *audio : Fallback();
}

void HandAudioTo(World& world, AudioBackend* backend) {
    // Null is allowed and puts the world back on the silent fallback.
    world.Services().audio = backend;
    if (backend) backend->SetListenerVolume(listenerVolume);
}

void SetListenerVolume(float volume) {
    // NaN is caught first because std::clamp would let it through. A volume of 1.5 becomes 1 and
    // -0.2 becomes 0.
    listenerVolume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void SetListenerVolume(World& world, float volume) {
    SetListenerVolume(volume);
    // The silent fallback has nothing to scale.
    if (AudioBackend* audio = world.Services().audio) audio->SetListenerVolume(listenerVolume);
}

float ListenerVolume() {
    return listenerVolume;
}

}  // namespace engine

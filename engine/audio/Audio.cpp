#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/SdlMixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

AudioBackend* active = nullptr;
float listenerVolume = 1.0f;

SilentAudio& Fallback() {
    // Never destroyed: channels that outlive everything else at exit still stop through it.
    static SilentAudio* fallback = new SilentAudio;
    return *fallback;
}

}  // namespace

AudioBackend::~AudioBackend() {
    if (active == this) SetActiveAudio(nullptr);
}

std::unique_ptr<AudioBackend> OpenAudio(bool headless, const ClipLibrary& clips) {
    if (headless) return std::make_unique<SilentAudio>();
    std::string error;
    if (auto mixer = SdlMixerAudio::Open(clips, error)) return mixer;
    Log("No audio device could be opened (" + error + "); sound is off");
    return std::make_unique<SilentAudio>();
}

std::unique_ptr<AudioBackend> OpenAudio(bool headless) {
    if (headless) return std::make_unique<SilentAudio>();
    ClipLibrary clips;
    AddGameClips(clips);
    return OpenAudio(false, clips);
}

AudioBackend& ActiveAudio() {
    return active ? *active : Fallback();
}

void SetActiveAudio(AudioBackend* backend) {
    active = backend;
    ActiveAudio().SetListenerVolume(listenerVolume);
}

void SetListenerVolume(float volume) {
    listenerVolume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    ActiveAudio().SetListenerVolume(listenerVolume);
}

float ListenerVolume() {
    return listenerVolume;
}

}  // namespace engine

#pragma once
// Choosing the audio backend at start-up, the one in use, and the listener
// volume that scales every channel.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipLibrary.h"

namespace engine {

class World;

// Headless: a silent backend. Window: SDL_mixer with these clips (which it keeps, making
// each as it is needed), or the silent backend (and one log line) when no sound device
// can be opened.
std::unique_ptr<AudioBackend> OpenAudio(bool headless, ClipLibrary clips);
// As above with the game's synthesised clips, made only when they can be heard.
std::unique_ptr<AudioBackend> OpenAudio(bool headless);

// The backend a world's channels play through: the one handed to the world. Without one
// (or without a world), a process-wide silent backend, with one log line the first time.
AudioBackend& AudioOf(const World* world);
// Makes the backend the world's audio and hands it the listener volume. The caller
// keeps ownership and keeps the backend alive as long as the world.
void HandAudioTo(World& world, AudioBackend* backend);

// The volume over every channel, clamped to [0, 1]; kept across backend changes and handed
// to each backend handed to a world from now on.
void SetListenerVolume(float volume);
// The same, and handed at once to the backend this world plays through.
void SetListenerVolume(World& world, float volume);
float ListenerVolume();

}  // namespace engine

#pragma once
// Choosing the audio backend at start-up, the one in use, and the listener
// volume that scales every channel.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipLibrary.h"

namespace engine {

// Headless: a silent backend. Window: SDL_mixer with these clips, or the silent
// backend (and one log line) when no sound device can be opened.
std::unique_ptr<AudioBackend> OpenAudio(bool headless, const ClipLibrary& clips);
// As above with the game's synthesised clips, made only when they can be heard.
std::unique_ptr<AudioBackend> OpenAudio(bool headless);

// The backend channels play through; a process-wide silent one until one is set.
AudioBackend& ActiveAudio();
// Makes the backend the active one (nullptr: back to the silent fallback) and
// hands it the listener volume. The caller keeps ownership.
void SetActiveAudio(AudioBackend* backend);

// The volume over every channel, clamped to [0, 1]; kept across backend changes.
void SetListenerVolume(float volume);
float ListenerVolume();

}  // namespace engine

/*
 * Plays music, effects and the low-time warning on three channels of one sound manager. Awake
 * makes the object the current instance, and the static calls go through it, doing nothing or
 * logging a line when there is none. Clips then pass through PlaySound, which turns one sent to
 * the music channel into the new track and plays others once over what is already sounding. Muting
 * is a channel volume of 0, not a stopped channel.
 */
#include "game/sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Schema.h"
#include "game/control/GameManager.h"
#include "game/progress/GlobalValue.h"

namespace onet {

SoundManager* SoundManager::instance = nullptr;

ONET_TYPE_TABLE(SoundManager)

void SoundManager::Describe(engine::Schema<SoundManager>& s) {
    s.Field("musics", &SoundManager::musics)
        .Field("musicVolume", &SoundManager::musicVolume)
        .Field("sounds", &SoundManager::sounds)
        .Field("correct", &SoundManager::correct)
        .Field("pick", &SoundManager::pick)
        .Field("wrong", &SoundManager::wrong)
        .Field("winning", &SoundManager::winning)
        .Field("swap", &SoundManager::swap)
        .Field("timerOut", &SoundManager::timerOut)
        .Field("gameover", &SoundManager::gameover)
        .Field("unlock", &SoundManager::unlock)
        .Field("soundClick", &SoundManager::soundClick);
}

void SoundManager::Awake() {
    // Set before the PlayMusic call below, which goes through instance and would otherwise play
    // nothing. A later manager takes over from an earlier one.
    instance = this;
    for (engine::AudioChannel* channel : {&musicAudio, &soundFx, &timerOutSource})
        channel->PlayIn(*GetWorld());
    musicAudio.SetLoop(true);
    musicAudio.SetVolume(musicVolume);
    timerOutSource.SetLoop(true);
    timerOutSource.SetVolume(musicVolume);
    timerOutSource.SetClip(timerOut);
    // Comes after the normal volumes are set, which would otherwise undo the mute.
    if (!GlobalValue::isMusic) musicAudio.SetVolume(0);
    if (!GlobalValue::isSound) soundFx.SetVolume(0);
    // A track starts even with music off, at volume 0, so raising the volume later is enough to
    // hear it. The volume passed along is not used for music and cannot lift the mute.
    if (!musics.empty())
        PlayMusic(musics[engine::RandomRange(0, static_cast<int>(musics.size()))], musicVolume);
}

void SoundManager::Start() {
    engine::SetListenerVolume(*GetWorld(), 1);
}

void SoundManager::OnDestroy() {
    // An old manager destroyed after a new one has woken must not clear the new one's pointer.
    if (instance == this) instance = nullptr;
}

// The pause panel, an open offer and the end of a game all stop the clock,
// and with it the warning.
void SoundManager::Update(float) {
    GameManager* gm = GameManager::Instance;
    // Only stops the warning; starting it again is up to TimerSound.
    if (gm && !gm->isPlaying && timerOutSource.IsPlaying()) timerOutSource.Stop();
}

float SoundManager::MusicVolume() {
    // Without a manager this reads 0, the same as muted.
    return instance ? instance->musicAudio.Volume() : 0;
}

void SoundManager::SetMusicVolume(float volume) {
    if (!instance) return;
    // Exactly 1 means "on" and brings back the manager's own music level: with musicVolume at 0.4,
    // passing 1 sets 0.4, while 0.5 is set as it is.
    if (volume == 1) volume = instance->musicVolume;
    instance->musicAudio.SetVolume(volume);
}

float SoundManager::SoundVolume() {
    return instance ? instance->soundFx.Volume() : 0;
}

void SoundManager::SetSoundVolume(float volume) {
    if (!instance) return;
    instance->soundFx.SetVolume(volume);
    // The warning follows the effects volume, so both are muted together.
    instance->timerOutSource.SetVolume(volume);
}

void SoundManager::PlaySfx(const engine::AudioClip& clip) {
    if (instance) instance->PlaySound(clip, instance->soundFx);
}

void SoundManager::PlaySfx(const engine::AudioClip& clip, float volume) {
    if (instance) instance->PlaySound(clip, instance->soundFx, volume);
}

void SoundManager::PlaySfx(const std::string& nameSound) {
    if (!instance) {
        engine::Log("No SoundManager found");
        return;
    }
    instance->PlaySound(nameSound, instance->sounds, instance->soundFx);
}

void SoundManager::PlayMusic(const std::string& nameMusic) {
    if (!instance) {
        engine::Log("No SoundManager found");
        return;
    }
    instance->PlaySound(nameMusic, instance->musics, instance->musicAudio);
}

void SoundManager::PlayMusic(const engine::AudioClip& clip, float volume) {
    if (instance) instance->PlaySound(clip, instance->musicAudio, volume);
}

// Looks the clip up by exact name; when two share a name, the first in the pool plays.
void SoundManager::PlaySound(const std::string& name, const std::vector<engine::AudioClip>& pool,
                             engine::AudioChannel& audio) {
    for (const engine::AudioClip& clip : pool) {
        if (clip.name == name) {
            PlaySound(clip, audio);
            return;
        }
    }
    engine::Log("No audio found, check the name correctly");
}

void SoundManager::PlaySound(const engine::AudioClip& clip, engine::AudioChannel& audioOut) {
    PlaySound(clip, audioOut, 1);
}

// Handed the music channel, a clip becomes the new track instead of playing over it.
// Effects are played with the loudness factor SoundVolume × volume, on top of the
// channel's own volume, so a muted effects channel stays silent either way.
void SoundManager::PlaySound(const engine::AudioClip& clip, engine::AudioChannel& audioOut,
                             float volume) {
    if (!clip.IsSet()) return;
    // Compares addresses, so only this manager's own music channel counts. The volume is ignored
    // on this path.
    if (&audioOut == &musicAudio) {
        PlayMusic(clip, audioOut);
        return;
    }
    // With the channel at 0.5 and volume 0.8 the factor is 0.4, which the channel's own 0.5 then
    // brings down to 0.2.
    audioOut.PlayOneShot(clip, SoundVolume() * volume);
}

void SoundManager::PlayMusic(const engine::AudioClip& clip, engine::AudioChannel& audio) {
    // The clip goes in first, as Play takes none and starts what the channel holds.
    audio.SetClip(clip);
    audio.Play();
}

// With low at 10, a timer of 10 is still quiet and 9.9 starts the loop. The IsPlaying checks let
// it be called repeatedly without starting a warning that is already sounding.
void SoundManager::TimerSound(float timer, int low) {
    if (timer >= static_cast<float>(low)) {
        if (timerOutSource.IsPlaying()) timerOutSource.Stop();
    } else if (!timerOutSource.IsPlaying()) {
        timerOutSource.Play();
    }
}

}  // namespace onet

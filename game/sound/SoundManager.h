#pragma once
// Music, sound effects and the time-running-out warning of a screen, on three
// channels of its own. Every other part of the game plays sounds through its
// static operations.
#include <string>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"

namespace onet {

class SoundManager : public engine::Component {
    ONET_COMPONENT(SoundManager)
public:
    static SoundManager* instance;

    std::vector<engine::AudioClip> musics;
    float musicVolume = 0.7f;
    std::vector<engine::AudioClip> sounds;
    engine::AudioClip correct, pick, wrong, winning, swap, timerOut, gameover, unlock, soundClick;

    // Plays one of the current sound manager's named clips (PlaySfx(&SoundManager::pick)); nothing
    // plays when the screen has no sound manager.
    static void PlaySfx(engine::AudioClip SoundManager::*which) {
        if (instance) PlaySfx(instance->*which);
    }

    static float MusicVolume();
    // 1 stands for music switched on and becomes the configured musicVolume.
    static void SetMusicVolume(float volume);
    static float SoundVolume();
    static void SetSoundVolume(float volume);

    static void PlaySfx(const engine::AudioClip& clip);
    static void PlaySfx(const engine::AudioClip& clip, float volume);
    static void PlaySfx(const std::string& nameSound);
    static void PlayMusic(const std::string& nameMusic);
    static void PlayMusic(const engine::AudioClip& clip, float volume);

    void PlaySound(const std::string& name, const std::vector<engine::AudioClip>& pool,
                   engine::AudioChannel& audio);
    void PlaySound(const engine::AudioClip& clip, engine::AudioChannel& audioOut);
    void PlaySound(const engine::AudioClip& clip, engine::AudioChannel& audioOut, float volume);
    void PlayMusic(const engine::AudioClip& clip, engine::AudioChannel& audio);
    void TimerSound(float timer, int low);

    const engine::AudioChannel& MusicChannel() const { return musicAudio; }
    const engine::AudioChannel& EffectsChannel() const { return soundFx; }
    const engine::AudioChannel& WarningChannel() const { return timerOutSource; }

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    engine::AudioChannel musicAudio{"musicAudio"};
    engine::AudioChannel soundFx{"soundFx"};
    engine::AudioChannel timerOutSource{"timerOutSource"};
};

}  // namespace onet

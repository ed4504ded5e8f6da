// The sound manager over the silent backend, which records every clip started,
// on which channel and at which loudness, and which loops are going.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "game/control/GameManager.h"
#include "game/sound/SoundManager.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using engine::AudioClip;
using engine::PlayingLoop;

// Builds a sound manager with known clip names in a test world and reads back what reached the
// silent backend. Music and the low-time warning are loops on channels of their own, looked up
// with LoopOn, while effects land in a list of started clips. Taking that list empties it, so
// tests take it once after setup to be rid of earlier starts. Most calls under test are static and
// need a manager in the world to play anything. A game controller is added only where its clock or
// its outcomes matter.
class SoundManagerTest : public testing::GameTest {
protected:
    // The clips are filled in before Add, because the music starts during Add: tests find its loop
    // straight afterwards, without a frame. The object is handed over to the world, so the pointer
    // returned is only for looking and calling.
    SoundManager* AddSoundManager() {
        auto o = Make("Managers");
        auto* sm = o->AddComponent<SoundManager>();
        // Two tracks, so that the random choice can be seen to vary. Lookup by name searches these
        // lists, while the fields below are passed to PlaySfx as clips.
        sm->musics = {{"music_calm"}, {"music_bright"}};
        sm->sounds = {{"reward"}, {"soundClick"}};
        sm->correct = {"correct"}, sm->pick = {"pick"}, sm->wrong = {"wrong"},
        sm->winning = {"winning"};
        sm->swap = {"swap"}, sm->timerOut = {"timerOut"}, sm->gameover = {"gameover"},
        sm->unlock = {"unlock"};
        sm->soundClick = {"soundClick"};
        Add(std::move(o));
        return sm;
    }
    // Separate from the sound manager because the warning behaves differently in a world without a
    // controller.
    GameManager* AddGameManager() {
        auto o = Make("Game");
        auto* gm = o->AddComponent<GameManager>();
        Add(std::move(o));
        return gm;
    }
    // The loop going on a channel, if any.
    std::optional<PlayingLoop> LoopOn(const std::string& channel) {
        // Returns a copy, so a volume read from it is that of the moment; tests call again after
        // each change.
        for (auto& l : Audio().Loops())
            if (l.channel == channel) return l;
        return std::nullopt;
    }
    // How many times the warning was started since the last take.
    int WarningStarts() {
        int n = 0;
        // Taking the list drops the starts of other clips as well, so a test that needs those must
        // read them first.
        for (auto& s : Audio().TakePlayed()) n += s.clip == "timerOut" ? 1 : 0;
        return n;
    }
};

TEST_F(SoundManagerTest, MusicStartsOnARandomTrackAtTheConfiguredVolume) {
    std::set<std::string> tracks;
    for (int seed = 1; seed <= 20; ++seed) {
        // Each seed gets a fresh world with one manager, and the seed is set before the manager is
        // added because the track is drawn then.
        NewWorld();
        engine::SeedRandom(seed);
        AddSoundManager();
        auto music = LoopOn("musicAudio");
        ASSERT_TRUE(music.has_value());
        EXPECT_FLOAT_EQ(music->volume, 0.7f) << "switched on means musicVolume, not full volume";
        tracks.insert(music->clip);
    }
    // Twenty seeds must between them bring up both tracks, and nothing else.
    EXPECT_EQ(tracks, (std::set<std::string>{"music_bright", "music_calm"}));
}

TEST_F(SoundManagerTest, MusicSwitchedOffStartsSilentAndSwitchingOnGivesMusicVolume) {
    GlobalValue::isMusic = false;
    AddSoundManager();
    ASSERT_TRUE(LoopOn("musicAudio").has_value()) << "the track still starts";
    EXPECT_FLOAT_EQ(LoopOn("musicAudio")->volume, 0);
    // The track is already looping at volume 0, so switching on needs only a new volume, not a new
    // start.
    SoundManager::SetMusicVolume(1);
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.7f);
    SoundManager::SetMusicVolume(0.15f);
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.15f)
        << "only exactly 1 stands for the configured volume";
}

TEST_F(SoundManagerTest, SoundSwitchedOffSilencesEffectsAndTheWarningFromTheStart) {
    GlobalValue::isSound = false;
    SoundManager* sm = AddSoundManager();
    Audio().TakePlayed();
    SoundManager::PlaySfx(sm->pick);
    auto played = Audio().TakePlayed();
    // A silenced effect is still started and recorded, with volume 0, rather than skipped.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_FLOAT_EQ(played[0].volume, 0);
    // 2 is below the mark of 3, so the warning starts here, after the sound was switched off, and
    // has to come up silent.
    sm->TimerSound(2, 3);
    EXPECT_FLOAT_EQ(LoopOn("timerOutSource")->volume, 0) << "the switch is remembered";
    // The loop is already running, so a change of volume must act on it and not only on later
    // starts.
    SoundManager::SetSoundVolume(1);
    EXPECT_FLOAT_EQ(LoopOn("timerOutSource")->volume, 1)
        << "a write of SoundVolume reaches the warning";
    SoundManager::SetSoundVolume(0);
    EXPECT_FLOAT_EQ(LoopOn("timerOutSource")->volume, 0);
}

TEST_F(SoundManagerTest, EffectsPlayOnceWithTheLoudnessSoundVolumeTimesTheirVolume) {
    SoundManager* sm = AddSoundManager();
    Audio().TakePlayed();
    // The loudness is the product of the two volumes: 1 x 1 = 1, then 1 x 0.5 = 0.5, and after the
    // switch to 0, 0 x 0.5 = 0.
    SoundManager::PlaySfx(sm->correct);
    SoundManager::PlaySfx(sm->unlock, 0.5f);
    SoundManager::SetSoundVolume(0);
    SoundManager::PlaySfx(sm->wrong, 0.5f);
    auto played = Audio().TakePlayed();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0], (engine::PlayedSound{"correct", "soundFx", 1, 1, false}));
    EXPECT_EQ(played[1], (engine::PlayedSound{"unlock", "soundFx", 0.5f, 0.5f, false}));
    EXPECT_EQ(played[2], (engine::PlayedSound{"wrong", "soundFx", 0, 0, false}));
}

TEST_F(SoundManagerTest, TheWarningStartsBelowTheLowMarkAndIsNeverRestarted) {
    SoundManager* sm = AddSoundManager();
    Audio().TakePlayed();
    // One call of TimerSound with the mark at 3. `starts` counts the new starts caused by that
    // call, not a running total.
    struct Case {
        float timer;
        bool playing;
        int starts;
    };
    // The rows run in order on one manager, and each builds on the one before. At exactly 3 there
    // is no warning yet; 2 starts it; 2, 1 and 0 keep it going without another start; 3 stops it,
    // and the next 2 starts it afresh.
    const Case cases[] = {{5, false, 0}, {3, false, 0}, {2, true, 1},  {2, true, 0},
                          {1, true, 0},  {0, true, 0},  {3, false, 0}, {2, true, 1}};
    for (const Case& c : cases) {
        sm->TimerSound(c.timer, 3);
        EXPECT_EQ(sm->WarningChannel().IsPlaying(), c.playing) << c.timer;
        EXPECT_EQ(WarningStarts(), c.starts) << c.timer;
    }
    EXPECT_EQ(LoopOn("timerOutSource")->clip, "timerOut");
}

TEST_F(SoundManagerTest, AStoppedClockSilencesTheWarning) {
    SoundManager* sm = AddSoundManager();
    sm->TimerSound(1, 3);
    Frame();
    EXPECT_TRUE(sm->WarningChannel().IsPlaying()) << "the home screen has no game controller";
    GameManager* gm = AddGameManager();
    // Set by hand, without starting a level. The clock's state takes effect during a frame, so a
    // Frame comes between each change and its check.
    gm->isPlaying = true;
    Frame();
    EXPECT_TRUE(sm->WarningChannel().IsPlaying());
    gm->isPlaying = false;  // pause panel, an offer, a time-out
    Frame();
    EXPECT_FALSE(sm->WarningChannel().IsPlaying());
}

TEST_F(SoundManagerTest, AClipHandedToTheMusicChannelReplacesTheTrack) {
    SoundManager* sm = AddSoundManager();
    // Whichever track was drawn at the start, handing over the calm one and then the bright one
    // makes the second call a real change.
    SoundManager::PlayMusic(AudioClip{"music_calm"}, 0.2f);
    EXPECT_EQ(LoopOn("musicAudio")->clip, "music_calm");
    EXPECT_FLOAT_EQ(LoopOn("musicAudio")->volume, 0.7f)
        << "the volume is ignored on the music channel";
    SoundManager::PlayMusic("music_bright");
    EXPECT_EQ(LoopOn("musicAudio")->clip, "music_bright");
    EXPECT_EQ(Audio().Loops().size(), 1u) << "not played over the old track";
    EXPECT_TRUE(sm->MusicChannel().IsPlaying());
}

TEST_F(SoundManagerTest, NamedEffectsAreLookedUpAndAMissingNameIsReported) {
    AddSoundManager();
    Audio().TakePlayed();
    // The explicit std::string picks the lookup by name instead of the overload that takes a clip.
    SoundManager::PlaySfx(std::string("reward"));
    EXPECT_EQ(Played(), std::vector<std::string>{"reward"});
    // Names match by case, so "Reward" misses "reward". Each of the two misses adds a log line and
    // plays nothing.
    SoundManager::PlaySfx(std::string("Reward"));
    SoundManager::PlayMusic(std::string("music_loud"));
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(Log().Lines(),
              (std::vector<std::string>{"No audio found, check the name correctly",
                                        "No audio found, check the name correctly"}));
}

TEST_F(SoundManagerTest, WithoutASoundManagerNamesAreReportedAndClipsAreSkipped) {
    // No manager is added in this test. Of the five calls, the two by name log a line each; the
    // two with clips and the volume change pass in silence.
    SoundManager::PlaySfx(std::string("reward"));
    SoundManager::PlayMusic(std::string("music_calm"));
    SoundManager::PlaySfx(AudioClip{"pick"});
    SoundManager::PlayMusic(AudioClip{"music_calm"}, 1);
    SoundManager::SetMusicVolume(1);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(Log().Lines(),
              (std::vector<std::string>{"No SoundManager found", "No SoundManager found"}));
}

TEST_F(SoundManagerTest, TheListenerIsAtFullVolumeFromTheFirstFrame) {
    // A value other than 1, so the check cannot pass on a volume that was there before.
    engine::SetListenerVolume(0.3f);
    AddSoundManager();
    Frame();
    EXPECT_FLOAT_EQ(engine::ListenerVolume(), 1);
}

TEST_F(SoundManagerTest, TheGameControllersOutcomesPlayTheirClips) {
    struct Case {
        const char* what;
        std::function<void(GameManager&)> event;
        std::vector<std::string> clips;
    };
    // The third case leaves SwapLeft as a new controller has it, which counts as no swap left. The
    // fourth sets it to 1, and being stuck is then not the end, so no clip plays.
    const Case cases[] = {
        {"board cleared", [](GameManager& gm) { gm.Success(); }, {"winning"}},
        {"time up", [](GameManager& gm) { gm.OutOfTime(); }, {"gameover"}},
        {"stuck, no swap left", [](GameManager& gm) { gm.CantLink(); }, {"gameover"}},
        {"stuck, a swap left", [](GameManager& gm) { gm.SwapLeft = 1, gm.CantLink(); }, {}},
    };
    for (const Case& c : cases) {
        // One outcome per world, so that no case starts from a level already won or lost.
        NewWorld();
        AddSoundManager();
        GameManager* gm = AddGameManager();
        Frame();
        Audio().TakePlayed();
        c.event(*gm);
        EXPECT_EQ(Played(), c.clips) << c.what;
    }
}

TEST_F(SoundManagerTest, AWinLowersTheMusicTo015) {
    AddSoundManager();
    GameManager* gm = AddGameManager();
    gm->Success();
    EXPECT_FLOAT_EQ(LoopOn("musicAudio")->volume, 0.15f);
}

TEST(NoAudioDevice, TheGameGoesOnSilentWithOneLogLine) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the text getenv pointed to; afterwards `before` only
    // tells whether the variable was set.
    std::string saved = before ? before : "";
    // SDL takes its audio driver from this variable, so a name no driver has makes opening fail
    // even on a machine with sound.
    setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
    engine::LogCapture log;
    auto audio = engine::OpenAudio(false, engine::ClipLibrary());
    // Put back before the checks, and removed again if it was not set, so later tests see the
    // environment as it was.
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_NE(dynamic_cast<engine::SilentAudio*>(audio.get()), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace onet

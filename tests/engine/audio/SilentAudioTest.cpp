/*
 * Checks the backend that makes no sound but records what was asked of it. Channels built on the
 * fixture's `world_` pass their plays on to `audio_`, which keeps two records: a log of starts,
 * which TakePlayed returns and empties, and the loops that are running now, with their current
 * volumes. The tests drive the channels and compare these records with what a listener should have
 * heard.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/SilentAudio.h"
#include "tests/engine/audio/AudioFixture.h"

using engine::AudioChannel;
using engine::AudioClip;
using engine::PlayedSound;

namespace engine {
// GoogleTest finds this printer through the argument's type, so it has to stay in the namespace of
// PlayedSound. Failed comparisons of sounds then show their fields by name.
void PrintTo(const PlayedSound& p, std::ostream* os) {
    *os << "{" << p.clip << " on " << p.channel << " loudness " << p.loudness << " volume "
        << p.volume << (p.loop ? " loop}" : "}");
}
}  // namespace engine

TEST_F(SilentAudioTest, RecordsOneShotsInOrderWithChannelLoudnessAndEffectiveVolume) {
    AudioChannel soundFx("soundFx", &world_);
    AudioChannel other("other", &world_);
    soundFx.SetVolume(0.5f);
    engine::SetListenerVolume(world_, 0.5f);
    soundFx.PlayOneShot({"pick"}, 0.8f);
    other.PlayOneShot({"wrong"});
    soundFx.PlayOneShot({"pick"}, 0.8f);

    // The fourth value is loudness times channel volume times listener volume: 0.8 * 0.5 * 0.5 =
    // 0.2 for "pick" and 1.0 * 1.0 * 0.5 = 0.5 for "wrong", which uses the default loudness and
    // channel volume. The third value stays the loudness as it was asked for.
    std::vector<PlayedSound> expected{{"pick", "soundFx", 0.8f, 0.2f, false},
                                      {"wrong", "other", 1.0f, 0.5f, false},
                                      {"pick", "soundFx", 0.8f, 0.2f, false}};
    EXPECT_EQ(audio_.TakePlayed(), expected);
    EXPECT_TRUE(audio_.Played().empty());
}

TEST_F(SilentAudioTest, ALoopPlaysUntilStoppedAndOnceOnlySoundsAreOverAtOnce) {
    AudioChannel music("musicAudio", &world_);
    music.SetClip({"music_calm"});
    music.SetLoop(true);
    EXPECT_FALSE(music.IsPlaying());
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    ASSERT_EQ(audio_.Loops().size(), 1u);
    EXPECT_EQ(audio_.Loops()[0].clip, "music_calm");
    EXPECT_EQ(audio_.Loops()[0].channel, "musicAudio");

    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(audio_.Loops().empty());

    // Without the loop flag a play still goes into the log, but the channel does not count as
    // playing afterwards.
    music.SetLoop(false);
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
    // Both starts are here, told apart by the last field; Stop adds no entry of its own.
    std::vector<PlayedSound> expected{{"music_calm", "musicAudio", 1.0f, 1.0f, true},
                                      {"music_calm", "musicAudio", 1.0f, 1.0f, false}};
    EXPECT_EQ(audio_.TakePlayed(), expected);
}

TEST_F(SilentAudioTest, PlayingAnotherClipReplacesTheLoopInsteadOfLayeringIt) {
    AudioChannel music("musicAudio", &world_);
    music.SetLoop(true);
    music.SetClip({"music_calm"});
    music.Play();
    music.SetClip({"music_bright"});
    music.Play();
    ASSERT_EQ(audio_.Loops().size(), 1u);
    EXPECT_EQ(audio_.Loops()[0].clip, "music_bright");
}

TEST_F(SilentAudioTest, AOneShotPlaysOverALoopWithoutEndingIt) {
    AudioChannel timer("timerOutSource", &world_);
    timer.SetClip({"timerOut"});
    timer.SetLoop(true);
    timer.Play();
    timer.PlayOneShot({"pick"}, 1.0f);
    EXPECT_TRUE(timer.IsPlaying());
    ASSERT_EQ(audio_.Loops().size(), 1u);
    EXPECT_EQ(audio_.Loops()[0].clip, "timerOut");
}

TEST_F(SilentAudioTest, ChannelAndListenerVolumesApplyToALoopWhilePlaying) {
    AudioChannel music("musicAudio", &world_);
    music.SetClip({"music_calm"});
    music.SetLoop(true);
    music.SetVolume(0.7f);
    music.Play();
    EXPECT_FLOAT_EQ(audio_.Loops()[0].volume, 0.7f);
    music.SetVolume(0.15f);
    EXPECT_FLOAT_EQ(audio_.Loops()[0].volume, 0.15f);
    engine::SetListenerVolume(world_, 0.5f);
    // 0.15 for the channel times 0.5 for the listener gives 0.075. The running loop's own entry
    // changes, while the log keeps its single start.
    EXPECT_FLOAT_EQ(audio_.Loops()[0].volume, 0.075f);
    EXPECT_EQ(audio_.TakePlayed().size(), 1u) << "a volume change is not a new start";
}

TEST_F(SilentAudioTest, LoopsAreListedInTheOrderTheyStarted) {
    AudioChannel first("first", &world_);
    AudioChannel second("second", &world_);
    for (AudioChannel* c : {&second, &first}) {
        c->SetClip({"timerOut"});
        c->SetLoop(true);
    }
    // Started in the opposite order to their creation and to their names, so a list sorted by
    // either would fail here.
    second.Play();
    first.Play();
    ASSERT_EQ(audio_.Loops().size(), 2u);
    EXPECT_EQ(audio_.Loops()[0].channel, "second");
    EXPECT_EQ(audio_.Loops()[1].channel, "first");
}

/*
 * Checks that an AudioChannel keeps its settings and owns the loop it starts. The fixture's silent
 * backend records what reaches it: Loops lists what is looping now, and Played holds the
 * one-shots. Tests act on channels and then read those lists, so copying, moving, destroying and
 * stopping are judged by which loops remain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/audio/AudioChannel.h"
#include "tests/engine/audio/AudioFixture.h"

using engine::AudioChannel;
using engine::AudioClip;

using AudioChannelTest = SilentAudioTest;

// A looping channel set up but not started, so that a test chooses when the loop appears in the
// backend.
AudioChannel LoopingChannel(const engine::World& world, const std::string& name,
                            const std::string& clip) {
    AudioChannel channel(name, &world);
    channel.SetClip({clip});
    channel.SetLoop(true);
    return channel;
}

TEST_F(AudioChannelTest, KeepsItsSettings) {
    AudioChannel channel("soundFx", &world_);
    EXPECT_EQ(channel.Name(), "soundFx");
    // A new channel has no clip, doesn't loop and plays at full volume.
    EXPECT_FALSE(channel.Clip().IsSet());
    EXPECT_FALSE(channel.Loop());
    EXPECT_FLOAT_EQ(channel.Volume(), 1.0f);
    channel.SetClip({"timerOut"});
    channel.SetLoop(true);
    channel.SetVolume(0.7f);
    EXPECT_EQ(channel.Clip(), AudioClip{"timerOut"});
    EXPECT_TRUE(channel.Loop());
    EXPECT_FLOAT_EQ(channel.Volume(), 0.7f);
}

TEST_F(AudioChannelTest, VolumeIsHeldBetweenSilenceAndFull) {
    struct Case {
        float set;
        float kept;
    };
    // Values outside 0 to 1 go to the nearer end: 1.5 to 1, -0.2 to 0. NaN compares false with
    // everything, so it needs an answer of its own, silence.
    for (Case c : {Case{0.0f, 0.0f}, Case{0.15f, 0.15f}, Case{1.0f, 1.0f}, Case{1.5f, 1.0f},
                   Case{-0.2f, 0.0f}, Case{std::nanf(""), 0.0f}}) {
        AudioChannel channel("soundFx", &world_);
        channel.SetVolume(c.set);
        EXPECT_FLOAT_EQ(channel.Volume(), c.kept) << "set " << c.set;
    }
}

TEST_F(AudioChannelTest, WithoutAClipNothingPlays) {
    AudioChannel channel("soundFx", &world_);
    channel.SetLoop(true);
    channel.Play();
    // Neither way of playing may pass an unset clip to the backend.
    channel.PlayOneShot(AudioClip{}, 1.0f);
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_TRUE(audio_.Played().empty());
}

TEST_F(AudioChannelTest, AVolumeSetBeforePlayingIsTheOneHeard) {
    AudioChannel channel("soundFx", &world_);
    channel.SetVolume(0.25f);
    engine::SilentAudio later;
    engine::HandAudioTo(world_, &later);  // the backend can arrive after the channel was set up
    channel.PlayOneShot({"pick"}, 1.0f);
    ASSERT_EQ(later.Played().size(), 1u);
    EXPECT_FLOAT_EQ(later.Played()[0].volume, 0.25f);
    // The world must stop pointing at the local backend before that is destroyed.
    engine::HandAudioTo(world_, &audio_);
}

TEST_F(AudioChannelTest, ADestroyedChannelStopsItsLoop) {
    {
        // The inner scope destroys the channel while its loop still plays.
        AudioChannel music = LoopingChannel(world_, "musicAudio", "music_calm");
        music.Play();
        EXPECT_EQ(audio_.Loops().size(), 1u);
    }
    EXPECT_TRUE(audio_.Loops().empty());
}

// Each screen has its own sound manager with a channel of the same name; the
// old screen's channel going away must not silence the new screen's music.
TEST_F(AudioChannelTest, ChannelsOfTheSameNameAreIndependent) {
    // Held by pointer so that it can be destroyed while newMusic plays on.
    auto oldMusic =
        std::make_unique<AudioChannel>(LoopingChannel(world_, "musicAudio", "music_calm"));
    AudioChannel newMusic = LoopingChannel(world_, "musicAudio", "music_bright");
    oldMusic->Play();
    newMusic.Play();
    ASSERT_EQ(audio_.Loops().size(), 2u);
    oldMusic.reset();
    EXPECT_TRUE(newMusic.IsPlaying());
    ASSERT_EQ(audio_.Loops().size(), 1u);
    EXPECT_EQ(audio_.Loops()[0].clip, "music_bright");
}

TEST_F(AudioChannelTest, ACopyIsASilentChannelWithTheSameSettings) {
    AudioChannel music = LoopingChannel(world_, "musicAudio", "music_calm");
    music.SetVolume(0.7f);
    music.Play();
    // The copy takes clip, loop flag and volume but not the running loop, so stopping it leaves
    // the original playing.
    AudioChannel copy(music);
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_EQ(copy.Clip(), music.Clip());
    EXPECT_TRUE(copy.Loop());
    EXPECT_FLOAT_EQ(copy.Volume(), 0.7f);
    copy.Stop();
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioChannelTest, AMoveCarriesThePlayingLoopAlong) {
    AudioChannel music = LoopingChannel(world_, "musicAudio", "music_calm");
    music.Play();
    AudioChannel moved(std::move(music));
    EXPECT_TRUE(moved.IsPlaying());
    EXPECT_FALSE(music.IsPlaying());  // NOLINT(bugprone-use-after-move): it is a fresh channel
    // Stopping through the new owner empties the backend, so the move left no second loop behind.
    moved.Stop();
    EXPECT_TRUE(audio_.Loops().empty());
}

TEST_F(AudioChannelTest, StopSilencesOnlyItsOwnChannel) {
    AudioChannel music = LoopingChannel(world_, "musicAudio", "music_calm");
    AudioChannel timer = LoopingChannel(world_, "timerOutSource", "timerOut");
    music.Play();
    timer.Play();
    timer.Stop();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(timer.IsPlaying());
}

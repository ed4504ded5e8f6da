/*
 * Checks which backend a world's sounds go to and how the listener volume follows. Tests open or
 * hand over a backend, play one-shots through channels, and read what the silent backends recorded
 * or what was logged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioFixture.h"

using ActiveAudioTest = SilentAudioTest;

TEST_F(ActiveAudioTest, HeadlessOpensTheSilentBackendQuietly) {
    engine::LogCapture log;
    auto audio = engine::OpenAudio(true);
    EXPECT_NE(dynamic_cast<engine::SilentAudio*>(audio.get()), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ActiveAudioTest, ChannelsPlayThroughTheirWorldsAudioAndASilentFallbackServesAWorldWithout) {
    EXPECT_EQ(&engine::AudioOf(&world_), &audio_);
    {
        engine::World bare;
        // This first lookup may log the fallback's notice, so the capture below starts after it.
        engine::AudioBackend& fallback = engine::AudioOf(&bare);
        EXPECT_NE(&fallback, &audio_);
        EXPECT_NE(dynamic_cast<engine::SilentAudio*>(&fallback), nullptr);
        engine::LogCapture log;
        engine::AudioChannel channel("soundFx", &bare);
        channel.PlayOneShot({"pick"}, 1.0f);
        // No world at all gets the same fallback object.
        EXPECT_EQ(&engine::AudioOf(nullptr), &fallback);
        EXPECT_TRUE(log.Lines().empty()) << "the fallback says so once, the first time";
    }
    EXPECT_TRUE(audio_.Played().empty());
    // A world that lived and went leaves this one's channels playing through its audio.
    engine::AudioChannel channel("soundFx", &world_);
    channel.PlayOneShot({"pick"}, 1.0f);
    EXPECT_EQ(audio_.Played().size(), 1u);
}

TEST_F(ActiveAudioTest, ListenerVolumeIsClampedAndCarriedToANewBackend) {
    struct Case {
        float set;
        float kept;
    };
    for (Case c :
         {Case{0.5f, 0.5f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.0f}, Case{std::nanf(""), 0.0f}}) {
        // Set through a world but read without one; NaN ends as silence.
        engine::SetListenerVolume(world_, c.set);
        EXPECT_FLOAT_EQ(engine::ListenerVolume(), c.kept) << "set " << c.set;
    }
    engine::SetListenerVolume(world_, 0.5f);
    engine::SilentAudio next;
    engine::HandAudioTo(world_, &next);
    engine::AudioChannel channel("soundFx", &world_);
    channel.PlayOneShot({"pick"}, 1.0f);
    engine::HandAudioTo(world_, &audio_);  // before `next` goes
    ASSERT_EQ(next.Played().size(), 1u);
    // Channel and one-shot are at full volume, so 0.5 is the listener's share, set before this
    // backend arrived.
    EXPECT_FLOAT_EQ(next.Played()[0].volume, 0.5f);
}

/*
 * Runs the window audio backend on SDL's dummy driver and checks what it converts for the device,
 * how channels play through it, and when clips get made. The fixture opens a backend on a small
 * library and hands it to a World; channels built on that world play through it. Where no device
 * opens, `mixer_` is null and the tests that need a mixer skip. A test that plays through a second
 * backend lends it to the world and must put the fixture's back before its own is destroyed.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthVoice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

engine::ClipLibrary SmallLibrary() {
    engine::ClipLibrary clips;
    std::vector<float> tone(4410);
    // A square wave with a period of 100 samples: 0 to 49 at 0.25, 50 to 99 at -0.25. The
    // conversion test works out its expected levels by the same rule.
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = (i % 100 < 50) ? 0.25f : -0.25f;
    clips.Add("tone", tone);
    // All zeros: the tests that play this clip look at whether it is playing, not at its sound.
    clips.Add("loop", std::vector<float>(44100, 0.0f));
    return clips;
}

// ReadyClips counts over this list, and the slicing test compares clips by it, so a game clip that
// is not named here goes unchecked.
const std::vector<std::string> kGameClips{"correct",  "gameover", "music_bright", "music_calm",
                                          "pick",     "reward",   "soundClick",   "swap",
                                          "timerOut", "unlock",   "winning",      "wrong"};

// The window backend with the game's own clips, none made yet; nullptr without a device.
std::unique_ptr<engine::AudioBackend> OpenWithGameClips() {
    engine::ClipLibrary clips;
    engine::AddGameClips(clips);
    auto audio = engine::OpenAudio(false, std::move(clips));
    // OpenAudio can also return a silent backend, so the type of the object, not a null pointer,
    // tells whether a device was opened.
    if (!dynamic_cast<engine::SdlMixerAudio*>(audio.get())) return nullptr;
    return audio;
}

int ReadyClips(const engine::SdlMixerAudio& mixer) {
    return static_cast<int>(std::count_if(kGameClips.begin(), kGameClips.end(),
                                          [&](const std::string& c) { return mixer.IsReady(c); }));
}

// Opens the window backend on SDL's dummy driver, which mixes without a sound card.
class SdlMixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before OpenAudio, because SDL reads the variable when it starts its audio.
        // The final 1 replaces a value already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::SetListenerVolume(1.0f);
        audio_ = engine::OpenAudio(false, SmallLibrary());
        // A second view of the object `audio_` owns, not another owner.
        mixer_ = dynamic_cast<engine::SdlMixerAudio*>(audio_.get());
        world_ = std::make_unique<engine::World>();
        engine::HandAudioTo(*world_, audio_.get());
    }
    void TearDown() override {
        // The world was handed a bare pointer to the backend, so it goes first; in the other order
        // it would be left pointing at a destroyed object while it is torn down.
        world_.reset();
        audio_.reset();
    }
    // Built with the fixture, before SetUp opens the backend, so lines logged during the opening
    // are caught too.
    engine::LogCapture log_;
    std::unique_ptr<engine::AudioBackend> audio_;
    std::unique_ptr<engine::World> world_;
    engine::SdlMixerAudio* mixer_ = nullptr;
};

}  // namespace

TEST_F(SdlMixerAudioTest, OpensOrFallsBackToSilenceWithOneLogLine) {
    ASSERT_NE(audio_, nullptr);
    if (mixer_) {
        EXPECT_TRUE(log_.Lines().empty());
        EXPECT_GT(mixer_->DeviceRate(), 0);
        EXPECT_GT(mixer_->DeviceChannels(), 0);
    } else {
        EXPECT_NE(dynamic_cast<engine::SilentAudio*>(audio_.get()), nullptr);
        EXPECT_EQ(log_.Lines().size(), 1u);
    }
}

// We ask for 16-bit stereo at the clips' rate; when the device agrees, each
// mono float sample must arrive as the same level in both ears.
TEST_F(SdlMixerAudioTest, ConvertsClipsToTheDeviceFormat) {
    if (!mixer_) GTEST_SKIP() << "no sound device, not even the dummy one";
    const std::vector<std::uint8_t>* pcm = mixer_->DevicePcm("tone");
    ASSERT_NE(pcm, nullptr);
    EXPECT_EQ(mixer_->DevicePcm("nosuch"), nullptr);
    // The exact checks below hold for this layout alone. A device is free to pick another, so that
    // is a skip and not a failure.
    if (mixer_->DeviceFormat() != AUDIO_S16SYS || mixer_->DeviceChannels() != 2 ||
        mixer_->DeviceRate() != engine::kClipSampleRate)
        GTEST_SKIP() << "the device chose another format";
    // Each mono sample becomes two 16-bit values: 4410 * 2 * 2 = 17640 bytes.
    ASSERT_EQ(pcm->size(), 4410u * 2 * sizeof(std::int16_t));
    std::vector<std::int16_t> frames(pcm->size() / sizeof(std::int16_t));
    // The bytes are copied into real 16-bit values, as reading them through a cast pointer would
    // break the language's aliasing rule.
    std::memcpy(frames.data(), pcm->data(), pcm->size());
    // 0.25 * 32767 is 8191.75, cut to 8191. The tolerance of 2 below leaves room for a converter
    // that rounds or scales slightly differently.
    const int high = static_cast<int>(0.25 * 32767);
    // The first frame, both sides of the first jump from high to low, and the last frame, which is
    // high again since 4409 % 100 is 9.
    for (std::size_t frame :
         {std::size_t{0}, std::size_t{49}, std::size_t{50}, std::size_t{4409}}) {
        const int expected = (frame % 100 < 50) ? high : -high;
        // Left and right alternate, so frame 49 has its left value at index 98 and its right at
        // 99.
        EXPECT_NEAR(frames[2 * frame], expected, 2) << "left, frame " << frame;
        EXPECT_NEAR(frames[2 * frame + 1], expected, 2) << "right, frame " << frame;
    }
}

TEST_F(SdlMixerAudioTest, PlaysLoopsAndOneShotsThroughChannels) {
    if (!mixer_) GTEST_SKIP() << "no sound device, not even the dummy one";
    engine::AudioChannel music("musicAudio", world_.get());
    engine::AudioChannel fx("soundFx", world_.get());
    music.SetClip({"loop"});
    music.SetLoop(true);
    music.SetVolume(0.7f);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    fx.PlayOneShot({"tone"}, 0.5f);
    EXPECT_FALSE(fx.IsPlaying()) << "a one-shot is not the channel's own sound";
    // Both volumes change while the loop is sounding, and neither change may end it.
    music.SetVolume(0.15f);
    engine::SetListenerVolume(*world_, 0.5f);
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    music.Play();
    EXPECT_TRUE(music.IsPlaying()) << "a stopped channel can start again";
}

// Opening makes no sound; a loop started early waits for its clip, which is made
// before any other; a one-shot's clip is made when it is played.
TEST_F(SdlMixerAudioTest, ClipsAreMadeWhenPlayedOrBetweenFramesNeverAtOpen) {
    std::vector<std::string> made;
    engine::ClipLibrary clips;
    // "music" is added last and also sorts last, so when it is made ahead of "a_effect" the cause
    // must be the waiting loop and not the list order. Each recipe copies its name, because the
    // loop variable is gone by the time the recipe runs.
    for (std::string name : {"a_effect", "b_effect", "music"})
        clips.AddRecipe(name, [&made, name] {
            made.push_back(name);
            return std::vector<float>(4410, 0.1f);
        });
    auto audio = engine::OpenAudio(false, std::move(clips));
    auto* mixer = dynamic_cast<engine::SdlMixerAudio*>(audio.get());
    if (!mixer) GTEST_SKIP() << "no sound device, not even the dummy one";
    engine::HandAudioTo(*world_, audio.get());
    EXPECT_TRUE(made.empty());

    engine::AudioChannel music("musicAudio", world_.get());
    music.SetClip({"music"});
    music.SetLoop(true);
    music.Play();
    EXPECT_TRUE(made.empty()) << "the loop waits for the next frame";
    EXPECT_TRUE(music.IsPlaying());
    engine::AudioChannel fx("soundFx", world_.get());
    fx.PlayOneShot({"b_effect"});
    EXPECT_EQ(made, (std::vector<std::string>{"b_effect"}));

    // One call stands for one frame and makes a single clip here, so "a_effect" is still left for
    // the loop below.
    EXPECT_TRUE(audio->MakeWaitingSound());
    EXPECT_EQ(made, (std::vector<std::string>{"b_effect", "music"}));
    EXPECT_TRUE(music.IsPlaying());
    // Runs until a call reports that nothing is left. The bound turns a backend that never
    // finishes into a failure instead of a hang.
    for (int frame = 0; audio->MakeWaitingSound(); ++frame) ASSERT_LT(frame, 10);
    EXPECT_EQ(made, (std::vector<std::string>{"b_effect", "music", "a_effect"}));
    EXPECT_TRUE(log_.Lines().empty());
    // The local backend dies with this test while the fixture's world lives on, so the loop is
    // stopped and the world is given the fixture's backend again first.
    music.Stop();
    engine::HandAudioTo(*world_, audio_.get());
}

TEST_F(SdlMixerAudioTest, AMissingClipIsReportedOnceAndPlaysNothing) {
    if (!mixer_) GTEST_SKIP() << "no sound device, not even the dummy one";
    engine::AudioChannel fx("soundFx", world_.get());
    fx.PlayOneShot({"nosuch"}, 1.0f);
    fx.PlayOneShot({"nosuch"}, 1.0f);
    fx.SetClip({"nosuch"});
    fx.SetLoop(true);
    fx.Play();
    EXPECT_FALSE(fx.IsPlaying());
    // Two one-shots and a loop ask for the same name, yet one line is logged, so a repeated bad
    // name does not flood the log.
    EXPECT_EQ(log_.Lines().size(), 1u);
}

TEST_F(SdlMixerAudioTest, ManyChannelsAtOnceDoNotBreakPlayback) {
    if (!mixer_) GTEST_SKIP() << "no sound device, not even the dummy one";
    std::vector<engine::AudioChannel> channels;
    // All channels are built before any of them plays, so the vector's growth never moves one that
    // is sounding. Together they then ask for 40 loops and 40 one-shots, 80 sounds at once.
    for (int i = 0; i < 40; ++i) channels.emplace_back("channel" + std::to_string(i), world_.get());
    for (auto& c : channels) {
        c.SetClip({"loop"});
        c.SetLoop(true);
        c.Play();
        c.PlayOneShot({"tone"}, 1.0f);
    }
    // The first channel got its place while there was still room, and later requests must not take
    // it away.
    EXPECT_TRUE(channels.front().IsPlaying());
    EXPECT_EQ(log_.Lines().size(), 1u) << "running out of mixer channels is said once";
    channels.clear();
    engine::AudioChannel late("late", world_.get());
    late.SetClip({"loop"});
    late.SetLoop(true);
    late.Play();
    EXPECT_TRUE(late.IsPlaying()) << "channels that went away give their mixer channels back";
}

// The music switched on before it is made, as at a window's start: no frame makes more than
// one slice of it, a frame that converts a clip mixes nothing, the music is ready within
// five seconds of frames and every clip within ten, and what the frames made and converted
// is the very sound a backend makes at once.
TEST_F(SdlMixerAudioTest, TheGamesClipsAreMadeASliceAFrame) {
    if (!mixer_) GTEST_SKIP() << "no sound device, not even the dummy one";
    auto audio = OpenWithGameClips();
    ASSERT_NE(audio, nullptr);
    // A cast to a reference throws on the wrong type, but OpenWithGameClips has already turned any
    // other backend into nullptr.
    auto& mixer = dynamic_cast<engine::SdlMixerAudio&>(*audio);
    engine::HandAudioTo(*world_, audio.get());
    engine::AudioChannel music("musicAudio", world_.get());
    music.SetClip({"music_bright"});
    music.SetLoop(true);
    music.Play();

    // At 60 frames a second, 600 frames are the ten seconds allowed for every clip, and the 300
    // further down are the five for the music.
    constexpr int kFrames = 600;
    int frame = 0;
    int musicReadyAt = -1;
    // `frame` also rises after the last call, so on leaving the loop it holds the number of calls
    // made. It must stay below 600, so the work has to be done by call 599.
    for (bool more = true; more && frame < kFrames; ++frame) {
        const int readyBefore = ReadyClips(mixer);
        // SamplesMixed is a running total, so one frame's share is the difference between two
        // readings.
        const long mixedBefore = engine::synth::SamplesMixed();
        more = audio->MakeWaitingSound();
        const long mixed = engine::synth::SamplesMixed() - mixedBefore;
        ASSERT_LE(mixed, engine::synth::kSamplesPerSlice) << "frame " << frame;
        if (ReadyClips(mixer) > readyBefore) {
            ASSERT_EQ(mixed, 0) << "frame " << frame << " converts and mixes";
        }
        // Keeps the first such frame only. If the music is never ready the value stays -1, which
        // would pass the upper limit below; the check against 0 is there to catch it.
        if (musicReadyAt < 0 && mixer.IsReady("music_bright")) musicReadyAt = frame;
    }
    EXPECT_LT(frame, kFrames) << "clips still to make after " << kFrames << " frames";
    EXPECT_EQ(ReadyClips(mixer), static_cast<int>(kGameClips.size()));
    EXPECT_GE(musicReadyAt, 0);
    EXPECT_LT(musicReadyAt, 300);
    EXPECT_TRUE(music.IsPlaying());
    // No frames are run on this backend, so DevicePcm has to make each clip in one go. Both
    // backends convert for the device themselves, which lets the bytes be compared whatever its
    // format is.
    auto atOnce = OpenWithGameClips();
    ASSERT_NE(atOnce, nullptr);
    for (const std::string& clip : kGameClips)
        EXPECT_TRUE(*mixer.DevicePcm(clip) ==
                    *dynamic_cast<engine::SdlMixerAudio&>(*atOnce).DevicePcm(clip))
            << clip;
    EXPECT_TRUE(log_.Lines().empty());
    music.Stop();
    engine::HandAudioTo(*world_, audio_.get());
}

// A clip wanted at once while it is being made between frames is finished there and then:
// the device gets the same sound as from a backend that made it in one go.
TEST_F(SdlMixerAudioTest, AClipWantedHalfMadeIsWhole) {
    if (!mixer_) GTEST_SKIP() << "no sound device, not even the dummy one";
    auto sliced = OpenWithGameClips();
    auto atOnce = OpenWithGameClips();
    ASSERT_NE(sliced, nullptr);
    ASSERT_NE(atOnce, nullptr);
    auto& mixer = dynamic_cast<engine::SdlMixerAudio&>(*sliced);
    // Sixty calls must all leave work to do, and the assertion after them makes sure the music is
    // still unfinished. If clips became quicker to make, the comparison below would otherwise pass
    // without testing a half-made clip.
    for (int frame = 0; frame < 60; ++frame) EXPECT_TRUE(sliced->MakeWaitingSound());
    ASSERT_FALSE(mixer.IsReady("music_bright")) << "the first clips are made by now";
    const std::vector<std::uint8_t>* half = mixer.DevicePcm("music_bright");
    const std::vector<std::uint8_t>* whole =
        dynamic_cast<engine::SdlMixerAudio&>(*atOnce).DevicePcm("music_bright");
    ASSERT_NE(half, nullptr);
    ASSERT_NE(whole, nullptr);
    EXPECT_GT(whole->size(), 0u);
    EXPECT_TRUE(*half == *whole);
    EXPECT_TRUE(log_.Lines().empty());
}

#pragma once
// A silent backend handed to a world for one test, with the listener at full volume,
// and the listener volume put back afterwards.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/World.h"

class SilentAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetListenerVolume(1.0f);
        engine::HandAudioTo(world_, &audio_);
    }
    void TearDown() override { engine::SetListenerVolume(1.0f); }
    engine::SilentAudio audio_;
    engine::World world_;
};

#pragma once
// A silent backend made active for one test, with the listener at full volume,
// and the process-wide audio state put back afterwards.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"

class SilentAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetListenerVolume(1.0f);
        engine::SetActiveAudio(&audio_);
    }
    void TearDown() override {
        engine::SetActiveAudio(nullptr);
        engine::SetListenerVolume(1.0f);
    }
    engine::SilentAudio audio_;
};

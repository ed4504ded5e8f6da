// The start of a window's session as its sound sees it: the window backend on SDL's dummy
// driver with the game's synthesised clips, the bright music switched on before any is made,
// then one MakeWaitingSound a frame until every clip is made. A frame must never stall on
// it, so what counts is the longest single call, not the total.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

void BM_AudioStart_LongestFrame(benchmark::State& state) {
    engine::SetLogEcho(false);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    double longest = 0.0;
    double calls = 0.0;
    for (auto _ : state) {
        std::unique_ptr<engine::AudioBackend> audio = engine::OpenAudio(false);
        if (!dynamic_cast<engine::SdlMixerAudio*>(audio.get()))
            return state.SkipWithError("no sound device, not even the dummy one");
        engine::World world;
        engine::HandAudioTo(world, audio.get());
        engine::AudioChannel music("musicAudio", &world);
        music.SetClip({"music_bright"});
        music.SetLoop(true);
        music.Play();
        calls = 0.0;
        for (bool more = true; more; ++calls) {
            const auto start = std::chrono::steady_clock::now();
            more = audio->MakeWaitingSound();
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            longest = std::max(longest, took.count());
        }
        music.Stop();
        engine::HandAudioTo(world, nullptr);
    }
    state.counters["longestCall_ms"] = longest;
    state.counters["calls"] = calls;
}
BENCHMARK(BM_AudioStart_LongestFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

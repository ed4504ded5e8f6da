#pragma once
// What every fuzz target shares: the game's component types, silent audio, an in-memory
// store, a private copy of the game's assets to write inputs into, and a world that loads
// a scene and runs its first frames, as the game would.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/SceneReader.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/store/Store.h"
#include "game/Register.h"

namespace onetfuzz {

namespace fs = std::filesystem;

// The game's assets, copied once per run into a temporary folder removed at exit. The
// name is kept on the heap for good: the exit handler needs it after statics are gone.
inline const std::string& AssetsCopy() {
    static const std::string* dir = [] {
        fs::path d = fs::temp_directory_path() / ("onet-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(d);
        fs::copy(ONET_ASSETS_DIR, d, fs::copy_options::recursive);
        auto* name = new std::string(d.string());
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(AssetsCopy(), ignored);
        });
        return name;
    }();
    return *dir;
}

inline void WriteAsset(const std::string& relative, const uint8_t* data, size_t size) {
    std::ofstream(fs::path(AssetsCopy()) / relative, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Services every fuzzed world is handed, set up on first use.
inline void SetUpGame(engine::World& world) {
    static engine::SilentAudio audio;
    static std::unique_ptr<engine::Store> store = [] {
        onet::RegisterGameTypes();
        engine::SetLogEcho(false);
        return engine::Store::OpenInMemory();
    }();
    engine::HandAudioTo(world, &audio);
    world.Services().store = store.get();
}

// Loads a scene whose text comes from `read` into a fresh world and runs a few frames
// when it loads: creation, the first frame and the board's opening all run.
template <class Read>
void LoadAndRun(Read read) {
    engine::LogCapture log;
    // Copies made later in the frames read their templates here: it outlives the world.
    engine::TemplateLibrary templates(AssetsCopy());
    engine::World world;
    SetUpGame(world);
    world.SetWindowSize(1080, 1920);
    world.SetSceneSource(
        [&](const std::string&, std::vector<std::unique_ptr<engine::Object>>& out) {
            return read(templates, out);
        });
    if (!world.LoadSceneNow("fuzz")) return;
    for (int frame = 0; frame < 4; ++frame) world.Step(0.3);
}

}  // namespace onetfuzz

#pragma once
// A world made ready for the game: the services it talks to, the window it shows in, the
// scenes it can switch to, and where it reads them. The session readies its world this
// way, and so does every test, fuzz target and benchmark that makes a world of its own.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/World.h"
#include "engine/data/TemplateLibrary.h"

namespace engine {
class SimulatedAds;
}

namespace onet {

// Scene names are plain words: they become file names.
bool IsSceneName(const std::string& name);

// What the world talks to outside itself; null parts are served by the engine's fallbacks.
// The caller keeps them alive as long as the world.
struct GameServices {
    engine::Store* store = nullptr;
    engine::AudioBackend* audio = nullptr;
    engine::SimulatedAds* ads = nullptr;
};

// Hands the world its services (the audio with the listener volume), sets its window size
// and its list of scenes ("Home", then "play").
void ReadyWorld(engine::World& world, const GameServices& services, int windowWidth,
                int windowHeight);

// Scene NAME from ASSETS/scenes/NAME.json, read with these templates, which must outlive
// the source. A name that is not a plain word is refused: it becomes a file name.
engine::SceneSource SceneFilesIn(const std::string& assetsDir, engine::TemplateLibrary& templates);

// The scene text with these fields of the HandleGameplay on its object "Board" replaced
// (e.g. {"rowItems": 4}); "" with `error` set when the text is no scene or has no "Board".
std::string WithBoardFields(const std::string& sceneText, const nlohmann::json& fields,
                            std::string& error);

}  // namespace onet

/*
 * Connects a world to the game's services and scenes. ReadyWorld plugs in the services, the window
 * size and the scene list. SceneFilesIn returns the reader that the world calls with a scene name,
 * which passes IsSceneName before it becomes a path. WithBoardFields works on scene text alone and
 * needs no world.
 */
#include "app/GameWorld.h"

#include <cctype>

#include "engine/ads/SimulatedAds.h"
#include "engine/audio/Audio.h"
#include "engine/data/SceneReader.h"

namespace onet {
bool IsSceneName(const std::string& name) {
    // With letters, digits, _ and - only, a name has no dot or slash and stays a single part of
    // the path: "Home" passes, "a/b" doesn't. The cast is needed because isalnum is undefined for
    // negative char values.
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

namespace {
// Searches depth first, an object before its children, and returns the first match. The pointer
// reaches into the given JSON, so changes through it change the scene.
nlohmann::json* FindNamed(nlohmann::json& objects, const std::string& name) {
    if (!objects.is_array()) return nullptr;
    for (nlohmann::json& o : objects) {
        if (o.is_object() && o.value("name", "") == name) return &o;
        if (o.is_object() && o.contains("children"))
            if (nlohmann::json* found = FindNamed(o["children"], name)) return found;
    }
    return nullptr;
}
}  // namespace

void ReadyWorld(engine::World& world, const GameServices& services, int windowWidth,
                int windowHeight) {
    world.Services().store = services.store;
    engine::HandAudioTo(world, services.audio);
    if (services.ads) services.ads->ServeIn(world);
    world.SetWindowSize(windowWidth, windowHeight);
    world.SetSceneList({"Home", "play"});
}

engine::SceneSource SceneFilesIn(const std::string& assetsDir, engine::TemplateLibrary& templates) {
    // The folder is copied into the lambda, but the templates are held by reference.
    return [assetsDir, &templates](const std::string& name,
                                   std::vector<std::unique_ptr<engine::Object>>& out) {
        if (!IsSceneName(name)) return "\"" + name + "\" is not a scene name";
        return engine::ReadSceneFile(assetsDir + "/scenes/" + name + ".json", templates, out);
    };
}

std::string WithBoardFields(const std::string& sceneText, const nlohmann::json& fields,
                            std::string& error) {
    // The last argument turns exceptions off: text that can't be parsed becomes a discarded value,
    // which is no object, so board stays null.
    nlohmann::json scene = nlohmann::json::parse(sceneText, nullptr, false);
    nlohmann::json* board = scene.is_object() && scene.contains("objects")
                                ? FindNamed(scene["objects"], "Board")
                                : nullptr;
    if (!board) {
        error =
            scene.is_discarded() ? "the scene is not JSON" : "the scene has no object \"Board\"";
        return {};
    }
    // Indexing creates "set" and "HandleGameplay" where they are absent. {"rowItems": 4} changes
    // that one field and leaves the others as they were.
    for (auto& [k, v] : fields.items()) (*board)["set"]["HandleGameplay"][k] = v;
    return scene.dump();
}

}  // namespace onet

#pragma once
// One running game: the world with its scenes and templates, the store, the
// audio and the random seed, set up from the command line. The window, the
// headless loop and the script driver all run one of these.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/ads/SimulatedAds.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/gfx/Screenshot.h"
#include "engine/store/Store.h"

namespace onet {

// What a session changes in the game it runs, beyond the command line's options.
struct SessionOverrides {
    // Fields of the HandleGameplay on the first scene's object "Board" to replace (e.g.
    // {"rowItems": 4}). Once the first scene loaded, it is read again from the assets,
    // changed, and loaded in its place as FIRST:board; every later load reads that one too.
    nlohmann::json boardFields = nlohmann::json::object();
};

class GameSession {
public:
    explicit GameSession(Options options, SessionOverrides overrides = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Sets everything up and loads the first scene; false with a message when it can't.
    bool Start(std::string& error);
    // One frame of the configured duration (headless), or of dt seconds.
    void Step();
    void Step(double dt);
    // Frames of the configured duration until `seconds` more have passed.
    void RunFor(double seconds);

    engine::World& World() { return *world_; }
    engine::TemplateLibrary& Templates() { return *templates_; }
    // Where scenes, templates and levels are read from, once Start has found it.
    const std::string& AssetsDir() const { return assetsDir_; }
    engine::Store& Store() { return *store_; }
    engine::AudioBackend& Audio() { return *audio_; }
    engine::SimulatedAds& Ads() { return *ads_; }
    // What went wrong with the store while starting, for runs that don't echo the log.
    const std::vector<std::string>& StartErrors() const { return startErrors_; }
    const Options& Settings() const { return options_; }
    // The canvas screenshots are drawn on, at the screen's size. It keeps its
    // painted pictures and texts from one shot to the next; null (with
    // `error` set) when it can't be made.
    engine::SoftwareCanvas* ScreenshotCanvas(std::string& error);

    // Reads the player's settings from the store and uses them; a language chosen in the
    // settings wins over the system's, `--lang` over both. `systemReducedMotion`: the page's
    // prefers-reduced-motion, for a player who has not chosen.
    void LoadSettings(bool systemReducedMotion = false);

    // Scene names are plain words: they become file names.
    static bool IsSceneName(const std::string& name);

private:
    bool LoadFirstScene(const std::string& first, std::string& error);
    // Reads the string table and chooses the run's language.
    bool UseTexts(const std::string& assets, std::string& error);

    Options options_;
    SessionOverrides overrides_;
    // The services outlive the world that uses them.
    std::unique_ptr<engine::Store> store_;
    std::unique_ptr<engine::AudioBackend> audio_;
    bool stepped_ = false;
    std::shared_ptr<engine::SimulatedAds> ads_;
    std::vector<std::string> startErrors_;
    std::unique_ptr<engine::SoftwareCanvas> screenshotCanvas_;
    std::string assetsDir_;
    std::unique_ptr<engine::TemplateLibrary> templates_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace onet

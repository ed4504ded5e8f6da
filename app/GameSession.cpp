#include "app/GameSession.h"

#include <filesystem>

#include "app/AssetsFolder.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/SceneReader.h"
#include "engine/platform/AppInfo.h"
#include "engine/store/Store.h"
#include "game/Register.h"
#include "game/progress/GlobalValue.h"

namespace onet {

GameSession::GameSession(Options options) : options_(std::move(options)) {}

GameSession::~GameSession() = default;

bool GameSession::IsSceneName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

bool GameSession::Start(std::string& error) {
    RegisterGameTypes();
    GlobalValue::ResetSession();
    if (options_.seed)
        engine::SeedRandom(*options_.seed);
    else
        engine::SeedRandomFromClock();

    std::string assets =
        options_.assetsDir.empty() ? FindAssets(engine::ProgramDir()) : options_.assetsDir;
    if (!std::filesystem::is_directory(assets)) {
        error = "the assets folder " + assets + " does not exist";
        return false;
    }
    assetsDir_ = assets;
    {
        engine::LogCapture storeLines;
        store_ = options_.memoryStore
                     ? engine::Store::OpenInMemory()
                     : engine::Store::Open(options_.dataDir.empty() ? engine::DefaultDataDir()
                                                                    : options_.dataDir);
        startErrors_ = storeLines.Errors();
    }
    engine::AddGameClips(clips_);
    audio_ = engine::OpenAudio(options_.headless, clips_);
    ads_ = engine::SimulatedAds::Create();

    world_ = std::make_unique<engine::World>();
    world_->Services().store = store_.get();
    engine::HandAudioTo(*world_, audio_.get());
    ads_->ServeIn(*world_);
    // The remembered sound switches, now that the world has its store.
    GlobalValue::LoadSwitches(engine::StoreOf(*world_));
    world_->SetWindowSize(options_.screenWidth, options_.screenHeight);
    templates_ = std::make_unique<engine::TemplateLibrary>(assets);
    world_->SetSceneList({"Home", "play"});
    world_->SetSceneSource(
        [this, assets](const std::string& name, std::vector<std::unique_ptr<engine::Object>>& out) {
            if (!IsSceneName(name)) return "\"" + name + "\" is not a scene name";
            return engine::ReadSceneFile(assets + "/scenes/" + name + ".json", *templates_, out);
        });

    std::string first = options_.scene;
    if (first.empty())
        first = std::filesystem::exists(assets + "/scenes/Home.json") ? "Home" : "play";
    if (!IsSceneName(first)) {
        error = "\"" + first + "\" is not a scene name";
        return false;
    }
    engine::LogCapture capture;
    if (!world_->LoadSceneNow(first)) {
        error = capture.Errors().empty() ? "the scene " + first + " could not be loaded"
                                         : capture.Errors().back();
        return false;
    }
    return true;
}

engine::SoftwareCanvas* GameSession::ScreenshotCanvas(std::string& error) {
    int w = world_->WindowWidth(), h = world_->WindowHeight();
    if (!screenshotCanvas_ || screenshotCanvas_->Width() != w || screenshotCanvas_->Height() != h) {
        screenshotCanvas_.reset();
        screenshotCanvas_ = engine::SoftwareCanvas::Create(w, h, error);
    }
    return screenshotCanvas_.get();
}

void GameSession::Step() {
    Step(options_.dt);
}

void GameSession::Step(double dt) {
    world_->Step(dt);
}

void GameSession::RunFor(double seconds) {
    world_->RunFor(seconds, options_.dt);
}

}  // namespace onet

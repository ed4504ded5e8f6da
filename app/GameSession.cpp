/*
 * Sets up one game and advances it frame by frame. Start resets what an earlier session left,
 * fixes seed and day, finds the assets and texts, opens store, audio and ads, and only then builds
 * the world on them and loads the first scene. A failing step returns false with a message and
 * leaves what was made so far in place. Stepping, settings and screenshots go through the world,
 * so they need a Start that got far enough to make it.
 */
#include "app/GameSession.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "app/AssetsFolder.h"
#include "app/GameWorld.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/RegularFile.h"
#include "engine/data/SceneReader.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Vibration.h"
#include "engine/store/Store.h"
#include "engine/ui/Language.h"
#include "game/Register.h"
#include "game/progress/GlobalValue.h"
#include "game/settings/Settings.h"
#include "game/text/Languages.h"

namespace onet {

GameSession::GameSession(Options options, SessionOverrides overrides)
    : options_(std::move(options)), overrides_(std::move(overrides)) {}

// Members are destroyed in reverse order of declaration, so the world goes before the templates,
// ads, audio and store it was given.
GameSession::~GameSession() = default;

bool GameSession::IsSceneName(const std::string& name) {
    // The qualifier picks the free function; without it this method would call itself without end.
    return onet::IsSceneName(name);
}

bool GameSession::Start(std::string& error) {
    RegisterGameTypes();
    // These resets are called on no object of this session: what they clear is shared by sessions
    // that run one after another in the same process.
    GlobalValue::ResetSession();
    onet::Settings::ResetSession();
    engine::ForgetVibrations();
    if (options_.seed)
        engine::SeedRandom(*options_.seed);
    else
        engine::SeedRandomFromClock();
    FixToday(options_.today);

    // A folder given in the options is used as it stands; the search from the program's folder
    // runs only without one.
    std::string assets =
        options_.assetsDir.empty() ? FindAssets(engine::ProgramDir()) : options_.assetsDir;
    if (!std::filesystem::is_directory(assets)) {
        error = "the assets folder " + assets + " does not exist";
        return false;
    }
    assetsDir_ = assets;
    if (!UseTexts(assets, error)) return false;
    {
        // Lives only to the end of this block, so the start errors hold what was logged while
        // opening the store and nothing from later steps.
        engine::LogCapture storeLines;
        store_ = options_.memoryStore
                     ? engine::Store::OpenInMemory()
                     : engine::Store::Open(options_.dataDir.empty() ? engine::DefaultDataDir()
                                                                    : options_.dataDir);
        startErrors_ = storeLines.Errors();
    }
    // A headless run hears nothing; a window's sounds are made once the first frame is up.
    engine::ClipLibrary clips;
    // Without a window the library stays empty, and the audio is opened with no clips.
    if (!options_.headless) engine::AddGameClips(clips);
    audio_ = engine::OpenAudio(options_.headless, std::move(clips));
    ads_ = engine::SimulatedAds::Create();

    world_ = std::make_unique<engine::World>();
    // The world gets plain pointers; the session goes on owning the services.
    ReadyWorld(*world_, {store_.get(), audio_.get(), ads_.get()}, options_.screenWidth,
               options_.screenHeight);
    // The remembered settings, now that the world has its store.
    LoadSettings();
    templates_ = std::make_unique<engine::TemplateLibrary>(assets);
    // The scene source keeps a reference to the templates, so they are made first and must not be
    // replaced while the world can still load scenes.
    world_->SetSceneSource(SceneFilesIn(assets, *templates_));

    std::string first = options_.scene;
    if (first.empty())
        first = std::filesystem::exists(assets + "/scenes/Home.json") ? "Home" : "play";
    // Checked before loading because the name becomes part of a file path.
    if (!IsSceneName(first)) {
        error = "\"" + first + "\" is not a scene name";
        return false;
    }
    return LoadFirstScene(first, error);
}

void GameSession::LoadSettings(bool systemReducedMotion) {
    // The settings are loaded even when the options name a language; only the stored language
    // choice is then skipped. Without a stored choice the language set by UseTexts stays.
    onet::Settings::Load(engine::StoreOf(*world_), systemReducedMotion);
    if (!options_.lang.empty()) return;
    if (std::optional<std::string> chosen = onet::Settings::ChosenLanguage())
        engine::SetLanguage(*chosen, world_.get());
}

bool GameSession::LoadFirstScene(const std::string& first, std::string& error) {
    // Collects what is logged during the loads below, so the last error logged can serve as the
    // message.
    engine::LogCapture capture;
    if (!world_->LoadSceneNow(first)) {
        error = capture.Errors().empty() ? "the scene " + first + " could not be loaded"
                                         : capture.Errors().back();
        return false;
    }
    if (overrides_.boardFields.empty()) return true;
    const std::string path = assetsDir_ + "/scenes/" + first + ".json";
    std::string text;
    if (std::string unread = engine::ReadRegularFile(path, text); !unread.empty()) {
        error = path + ": " + unread;
        return false;
    }
    // An empty result means failure, with the reason in error; the path is then put in front of
    // it.
    text = WithBoardFields(text, overrides_.boardFields, error);
    if (text.empty()) {
        error = path + ": " + error;
        return false;
    }
    // Every load from now on reads the changed scene, under a name of no scene of the list:
    // a test or a benchmark plays that board and nothing else.
    world_->SetSceneSource([this, text, first](const std::string&, auto& out) {
        // The name asked for is ignored. The lambda holds its own copy of the text, since the
        // local one ends with this function, and reaches the templates through the session that
        // owns the world.
        return engine::ReadSceneText(text, first + ".json", *templates_, out);
    });
    if (!world_->LoadSceneNow(first + ":board")) {
        error = "the scene " + first + " with the board's fields replaced did not load" +
                (capture.Errors().empty() ? "" : ": " + capture.Errors().back());
        return false;
    }
    return true;
}

bool GameSession::UseTexts(const std::string& assets, std::string& error) {
    std::optional<engine::StringTable> table =
        engine::StringTable::Read(assets + "/text/strings.json", error);
    if (!table) return false;
    // Refused before the table is put to use, so a table that doesn't match the game's languages
    // never replaces the current one.
    if (table->Languages() != LanguageCodes()) {
        error = assets + "/text/strings.json: \"languages\" must be " + LanguageList();
        return false;
    }
    engine::UseStringTable(std::move(*table));
    // A language list from the options stands in for the system's. The result is stored apart from
    // the language in use, so an explicit language below doesn't overwrite it.
    onet::Settings::systemLanguage =
        options_.languages.empty() ? SystemLanguage() : FirstShippedLanguage(options_.languages);
    engine::SetLanguage(options_.lang.empty() ? onet::Settings::systemLanguage : options_.lang);
    return true;
}

engine::SoftwareCanvas* GameSession::ScreenshotCanvas(std::string& error) {
    int w = world_->WindowWidth(), h = world_->WindowHeight();
    // A canvas that still fits the window is reused, which keeps its cached drawings. On a size
    // change the old one is freed before the new one is made, so the two never take memory
    // together.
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
    // A small piece of the sounds' making a frame, from the second on: the first frame
    // waits for none, and none waits long.
    if (stepped_) audio_->MakeWaitingSound();
    stepped_ = true;
    world_->Step(dt);
}

void GameSession::RunFor(double seconds) {
    // These frames go straight to the world: they make no waiting sound and don't count as the
    // first Step.
    world_->RunFor(seconds, options_.dt);
}

}  // namespace onet

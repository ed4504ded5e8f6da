#pragma once
// The real game, headless, on the play screen: the session the script driver
// runs, with a store in a temporary folder and a fixed seed, plus a few
// shortcuts for tests that look inside the world afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "engine/core/Log.h"
#include "game/control/GameManager.h"
#include "game/progress/GlobalValue.h"
#include "tests/TempDir.h"

namespace onet::testing {

class PlaySession {
public:
    explicit PlaySession(int screenWidth = 1080, int screenHeight = 1920) {
        Options options;
        options.headless = true;
        options.seed = 5;
        options.scene = "play";
        options.dataDir = data_.Path();
        options.screenWidth = screenWidth;
        options.screenHeight = screenHeight;
        session_ = std::make_unique<GameSession>(options);
        std::string error;
        started_ = session_->Start(error);
        EXPECT_TRUE(started_) << error;
        driver_ = std::make_unique<ScriptDriver>(*session_);
    }
    ~PlaySession() { GlobalValue::ResetSession(); }

    bool Started() const { return started_; }
    // One driver command; the answer as the driver gives it.
    nlohmann::json Do(const nlohmann::json& command) {
        bool quit = false;
        return driver_->Handle(command.dump(), quit);
    }
    // Reloads the play screen for a mode, as the home screen's mode button would.
    void Load(const std::string& mode) {
        nlohmann::json answer = Do({{"cmd", "load"}, {"scene", "play"}, {"mode", mode}});
        EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    }
    void Step(double seconds) { Do({{"cmd", "step"}, {"seconds", seconds}}); }
    void Frames(int frames) { Do({{"cmd", "step"}, {"frames", frames}}); }

    engine::World& World() { return session_->World(); }
    engine::Store& Store() { return session_->Store(); }
    GameManager& Game() { return *GameManager::Instance; }
    engine::Object* Find(const std::string& path) { return World().Find(path); }
    // Whether the object at a path is switched on itself (its parents may be off).
    bool Shown(const std::string& path) {
        engine::Object* root = nullptr;
        for (auto& r : World().Roots())
            if (path.rfind(r->Name() + "/", 0) == 0) root = r.get();
        engine::Object* o = root ? root->FindPath(path.substr(root->Name().size() + 1)) : nullptr;
        return o && o->ActiveSelf();
    }

private:
    TempDir data_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<ScriptDriver> driver_;
    bool started_ = false;
};

}  // namespace onet::testing

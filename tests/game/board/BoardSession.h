#pragma once
// The practice screen with its board set up as a test needs it: the real game, run headless,
// with helpers to lay out pictures, take tiles off and step time.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"
#include "engine/data/SceneReader.h"
#include "engine/physics/BoxCollider.h"
#include "game/board/HandleGameplay.h"
#include "game/control/GameManager.h"
#include "game/tiles/OnetItem.h"
#include "tests/TempDir.h"

namespace onet::testing {

class BoardSession {
public:
    using Json = nlohmann::json;

    // `board` overrides fields of the practice board's HandleGameplay (e.g. {"rowItems": 4}).
    explicit BoardSession(const Json& board = Json::object(), std::uint64_t seed = 7) {
        engine::SetLogEcho(false);
        Options options;
        options.headless = true;
        options.seed = seed;
        options.scene = "practice";
        options.dataDir = data_.Path();
        session_ = std::make_unique<GameSession>(options);
        std::string error;
        EXPECT_TRUE(session_->Start(error)) << error;
        Json scene = ReadPractice();
        Json* boardObject = FindNamed(scene["objects"], "Board");
        EXPECT_NE(boardObject, nullptr) << "the practice scene has no object \"Board\"";
        if (boardObject)
            for (auto& [k, v] : board.items()) (*boardObject)["set"]["HandleGameplay"][k] = v;
        std::string text = scene.dump();
        engine::TemplateLibrary& templates = session_->Templates();
        World().SetSceneSource([text, &templates](const std::string&, std::vector<std::unique_ptr<engine::Object>>& out) {
            return engine::ReadSceneText(text, "test scene", templates, out);
        });
        EXPECT_TRUE(World().LoadSceneNow("test"));
        driver_ = std::make_unique<ScriptDriver>(*session_);
    }
    ~BoardSession() {
        driver_.reset();
        session_.reset();
        engine::SetLogEcho(true);
    }

    engine::World& World() { return session_->World(); }
    HandleGameplay& Board() { return *HandleGameplay::Instance; }
    GameManager& Game() { return *GameManager::Instance; }
    GameSession& Session() { return *session_; }
    engine::LogCapture& Log() { return log_; }

    // One command of the script driver; a failing one fails the test.
    Json Do(const Json& command) {
        bool quit = false;
        Json answer = driver_->Handle(command.dump(), quit);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " → " << answer.dump();
        return answer;
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) session_->Step();
    }
    void Seconds(double s) { Do({{"cmd", "step"}, {"seconds", s}}); }

    // Past the board's first second (layout frozen, pitch measured) and into play.
    void Play() {
        Seconds(1.2);
        Game().StartGame();
        Frames(1);
    }

    // Pictures by cell, row by row: a letter is a picture ('a' is 0), '.' takes the tile off.
    // Capitals are locked, '*' before a letter marks an explosion.
    void Layout(const std::vector<std::string>& rows) {
        Json ids = Json::array(), locked = Json::array(), explosion = Json::array();
        for (size_t r = 0; r < rows.size(); ++r) {
            Json line = Json::array();
            int c = 0;
            for (size_t k = 0; k < rows[r].size(); ++k, ++c) {
                char ch = rows[r][k];
                if (ch == '*') {
                    explosion.push_back({r, c});
                    ch = rows[r][++k];
                }
                if (ch == '.') {
                    line.push_back(-1);
                    continue;
                }
                if (ch >= 'A' && ch <= 'Z') {
                    locked.push_back({r, c});
                    ch = static_cast<char>(ch - 'A' + 'a');
                }
                line.push_back(ch - 'a');
            }
            ids.push_back(line);
        }
        Do({{"cmd", "layout"}, {"ids", ids}, {"locked", locked}, {"explosion", explosion}});
    }

    // The tile in play standing on a cell, or null.
    OnetItem* At(int row, int col) {
        for (OnetItem* t : Board().onetItems) {
            int r, c;
            Board().NearestCell(t->Centre(), r, c);
            if (r == row && c == col) return t;
        }
        return nullptr;
    }
    // Taps two cells, as a player would.
    void Link(int r1, int c1, int r2, int c2) {
        At(r1, c1)->Pick();
        At(r2, c2)->Pick();
    }
    // Sounds played since the last call, by clip name.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> out;
        if (auto* silent = dynamic_cast<engine::SilentAudio*>(&session_->Audio()))
            for (auto& s : silent->TakePlayed()) out.push_back(s.clip);
        return out;
    }

private:
    static Json* FindNamed(Json& objects, const std::string& name) {
        for (Json& o : objects) {
            if (o.value("name", "") == name) return &o;
            if (o.contains("children"))
                if (Json* found = FindNamed(o["children"], name)) return found;
        }
        return nullptr;
    }
    static Json ReadPractice() {
        std::ifstream in(std::string(ONET_ASSETS_DIR) + "/scenes/practice.json");
        std::stringstream text;
        text << in.rdbuf();
        return Json::parse(text.str());
    }

    TempDir data_;
    engine::LogCapture log_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<ScriptDriver> driver_;
};

}  // namespace onet::testing

#pragma once
// A world with the game's types, an in-memory store and silent audio, for tests that
// run a real board: a scene given as text (a tiny test scene) or the practice scene,
// on a screen of a chosen size.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/SceneReader.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/store/Store.h"
#include "game/Register.h"
#include "game/board/HandleGameplay.h"
#include "game/control/GameManager.h"
#include "game/progress/GlobalValue.h"
#include "game/tiles/OnetItem.h"

namespace onet::testing {

// A listener that writes down every notification it gets, and the combo at success.
// Scene files may place it as "ListenerLog".
class ListenerLog : public engine::Component, public IListener {
    ONET_COMPONENT(ListenerLog)
public:
    static void Describe(engine::Schema<ListenerLog>&) {}
    std::vector<std::string> heard;
    int comboAtSuccess = -1;
    size_t tilesAtSuccess = 0;

    void IPlay() override { heard.push_back("IPlay"); }
    void ISuccess() override {
        heard.push_back("ISuccess");
        comboAtSuccess = GameManager::Instance ? GameManager::Instance->Combo : -1;
        tilesAtSuccess = HandleGameplay::Instance ? HandleGameplay::Instance->onetItems.size() : 0;
    }
    void IPause() override { heard.push_back("IPause"); }
    void IUnPause() override { heard.push_back("IUnPause"); }
    void IGameOver() override { heard.push_back("IGameOver"); }
};

class PlayWorld {
public:
    explicit PlayWorld(int screenWidth = 1080, int screenHeight = 1920, std::uint64_t seed = 1)
        : store_(engine::Store::OpenInMemory()), templates_(ONET_ASSETS_DIR) {
        RegisterGameTypes();
        engine::RegisterType<ListenerLog>();
        GlobalValue::ResetSession();
        engine::SetLogEcho(false);
        engine::SetActiveStore(store_.get());
        engine::SetActiveAudio(&audio_);
        engine::SeedRandom(seed);
        world_ = std::make_unique<engine::World>();
        world_->SetScreenSize(screenWidth, screenHeight);
        world_->SetSceneList({"Home", "play"});
        world_->SetSceneSource(
            [this](const std::string& name, std::vector<std::unique_ptr<engine::Object>>& out) {
                if (name == "text")
                    return engine::ReadSceneText(sceneText_, "test.json", templates_, out);
                return engine::ReadSceneFile(
                    std::string(ONET_ASSETS_DIR) + "/scenes/" + name + ".json", templates_, out);
            });
    }
    ~PlayWorld() {
        world_.reset();
        engine::SetActiveAudio(nullptr);
        engine::SetActiveStore(nullptr);
        engine::SetLogEcho(true);
    }
    PlayWorld(const PlayWorld&) = delete;
    PlayWorld& operator=(const PlayWorld&) = delete;

    // Loads a scene from its JSON text; the error the reader gave, or "" when it loaded.
    std::string LoadText(const std::string& sceneText) {
        sceneText_ = sceneText;
        return Load("text");
    }
    // Loads assets/scenes/NAME.json.
    std::string Load(const std::string& name) {
        if (world_->LoadSceneNow(name)) return {};
        return log_.Errors().empty() ? "not loaded" : log_.Errors().back();
    }

    engine::World& World() { return *world_; }
    engine::LogCapture& Log() { return log_; }
    engine::SilentAudio& Audio() { return audio_; }
    HandleGameplay& Board() { return *HandleGameplay::Instance; }
    GameManager& Manager() { return *GameManager::Instance; }

    // Runs frames of dt until at least `seconds` of frame time have passed.
    void Step(double seconds, double dt = 1.0 / 60) {
        double until = world_->Time() + seconds;
        while (world_->Time() + 1e-9 < until) world_->Step(dt);
    }
    // One frame: the components start (the board deals) and run once.
    void FirstFrame() { world_->Step(1.0 / 60); }
    // Past the opening animation and the board's first second: the layout is frozen.
    void Settle() {
        Step(std::max(1.2, 0.1 * static_cast<double>(Board().onetItems.size()) / 2 + 0.2));
    }

    // The tile resting nearest to cell (row, column), or null.
    OnetItem* TileAt(int row, int column) {
        for (OnetItem* t : AllTiles()) {
            if (t->GetObject()->IsMarkedForDestroy()) continue;
            int r, c;
            Board().NearestCell(t->Centre(), r, c);
            if (r == row && c == column) return t;
        }
        return nullptr;
    }
    // Every tile object below the board, resolved or not, in grid order.
    std::vector<OnetItem*> AllTiles() {
        std::vector<OnetItem*> tiles;
        Board().GetObject()->GetComponentsInChildren(tiles);
        return tiles;
    }

    // Gives the board's tiles these pictures row by row; -1 takes a tile off the board
    // at once (out of the list, collider off, destroyed) with no score or effect.
    void Layout(const std::vector<std::vector<int>>& ids,
                const std::vector<std::pair<int, int>>& locked = {},
                const std::vector<std::pair<int, int>>& explosion = {}) {
        HandleGameplay& board = Board();
        ASSERT_EQ(static_cast<int>(ids.size()), board.Rows());
        std::vector<std::pair<OnetItem*, int>> plan;
        for (int r = 0; r < board.Rows(); ++r) {
            ASSERT_EQ(static_cast<int>(ids[r].size()), board.Columns()) << "row " << r;
            for (int c = 0; c < board.Columns(); ++c) {
                OnetItem* t = TileAt(r, c);
                ASSERT_NE(t, nullptr) << "no tile at " << r << "," << c;
                plan.push_back({t, ids[r][c]});
                auto has = [&](const std::vector<std::pair<int, int>>& cells) {
                    return std::find(cells.begin(), cells.end(), std::make_pair(r, c)) !=
                           cells.end();
                };
                if (ids[r][c] >= 0) {
                    const auto& sprites = board.itemSprites;
                    t->Init(sprites[static_cast<size_t>(ids[r][c]) % sprites.size()], ids[r][c],
                            has(locked), has(explosion));
                }
            }
        }
        for (auto& [t, id] : plan) {
            if (id >= 0) continue;
            board.onetItems.erase(std::remove(board.onetItems.begin(), board.onetItems.end(), t),
                                  board.onetItems.end());
            if (auto* box = t->GetObject()->GetComponent<engine::BoxCollider>())
                box->SetEnabled(false);
            t->SetEnabled(false);
            world_->Destroy(t->GetObject());
        }
        world_->FlushDestroyed();
        board.MarkGridDirty();
    }

    // Adds a top-level object with a ListenerLog, after everything the scene has.
    ListenerLog& AddListenerLog(const std::string& name = "ListenerLog") {
        engine::Object* o = world_->AddRoot(std::make_unique<engine::Object>(name));
        return *o->AddComponent<ListenerLog>();
    }

    // Picks the tile at (row, column) as a tap would.
    void Tap(int row, int column) {
        OnetItem* t = TileAt(row, column);
        ASSERT_NE(t, nullptr) << "no tile at " << row << "," << column;
        t->Pick();
    }

private:
    std::unique_ptr<engine::Store> store_;
    engine::SilentAudio audio_;
    engine::TemplateLibrary templates_;
    engine::LogCapture log_;
    std::string sceneText_;
    std::unique_ptr<engine::World> world_;
};

// A play screen with one board from the board template; `boardFields` are JSON members
// of its HandleGameplay ("\"rowItems\": 14, ..."). Beside it: the controller, the sound
// manager, a panel manager with bare panels, and a "PopUp" widget; no heads-up display.
inline std::string BoardScene(const std::string& boardFields) {
    return R"({"objects": [
  {"name": "Managers", "components": [
    {"type": "GameManager"},
    {"type": "SoundManager", "correct": "correct", "pick": "pick", "wrong": "wrong", "winning": "winning",
     "swap": "swap", "timerOut": "timerOut", "gameover": "gameover", "unlock": "unlock", "soundClick": "soundClick"},
    {"type": "MenuManager", "GUI_StartUI": "Canvas/Start", "GUI_Pause": "Canvas/Pause",
     "GUI_OutOfSwap": "Canvas/OutOfSwap", "GUI_CantLinkItems": "Canvas/CantLink", "GUI_Success": "Canvas/Success",
     "GUI_WIN": "Canvas/Win"}
  ]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "PopUp", "rect": {"anchor": [0.5, 0.5], "pos": [0, 800], "size": [1040, 230]}},
    {"name": "Levels", "rect": {"fill": [1, 1]}, "children": [
      {"template": "templates/Board", "name": "Board",
       "set": {"HandleGameplay": {"_ArcadeGravityDirection": "None", )" +
           boardFields + R"(}}}
    ]},
    {"name": "Start"}, {"name": "Pause"}, {"name": "OutOfSwap"}, {"name": "CantLink"}, {"name": "Success"},
    {"name": "Win"}
  ]}
]})";
}

// Shown is active: the panels switch their objects on and off.
inline bool Shown(engine::World& world, const std::string& path) {
    engine::Object* o = world.Find(path);
    return o && o->ActiveSelf();
}

// The clips played since the last call, by name.
inline std::vector<std::string> Played(engine::SilentAudio& audio) {
    std::vector<std::string> names;
    for (auto& s : audio.TakePlayed()) names.push_back(s.clip);
    return names;
}

}  // namespace onet::testing

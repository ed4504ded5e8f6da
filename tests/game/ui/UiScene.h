#pragma once
// A small world read from scene text with the game's own templates and an
// in-memory store: enough of a play screen for one panel or the star rating.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/data/SceneReader.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/store/Store.h"
#include "game/Register.h"
#include "game/control/GameManager.h"

namespace onet::testing {

class UiScene {
public:
    explicit UiScene(const std::string& sceneText) {
        RegisterGameTypes();
        engine::SetActiveStore(store_.get());
        std::vector<std::unique_ptr<engine::Object>> roots;
        std::string error = engine::ReadSceneText(sceneText, "test scene", templates_, roots);
        EXPECT_EQ(error, "");
        for (auto& r : roots) world_->AddRoot(std::move(r));
    }
    ~UiScene() {
        world_.reset();  // components may still store while they are torn down
        engine::SetActiveStore(nullptr);
    }

    engine::World& World() { return *world_; }
    GameManager& Game() { return *GameManager::Instance; }
    engine::Object* Find(const std::string& path) { return world_->Find(path); }
    template <class T>
    T* Get(const std::string& path) {
        engine::Object* o = FindAny(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // An object by path whether it is switched on or not.
    engine::Object* FindAny(const std::string& path) {
        std::string first = path.substr(0, path.find('/'));
        for (auto& r : world_->Roots())
            if (r->Name() == first)
                return first.size() == path.size() ? r.get()
                                                   : r->FindPath(path.substr(first.size() + 1));
        return nullptr;
    }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) world_->Step(dt);
    }

private:
    std::unique_ptr<engine::Store> store_ = engine::Store::OpenInMemory();
    engine::TemplateLibrary templates_{ONET_ASSETS_DIR};
    std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>();
};

}  // namespace onet::testing

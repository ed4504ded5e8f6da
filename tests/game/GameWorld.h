#pragma once
// A world for one test of the game's components, with everything process-wide
// they reach set up fresh and put back afterwards: the store (in memory), the
// audio (silent, recording), the advert networks (simulated, ended by the test),
// the switches of GlobalValue, the random sequence and the web-link opener.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdsService.h"
#include "engine/ads/SimulatedAds.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/OpenUrl.h"
#include "engine/store/Store.h"
#include "game/Register.h"
#include "game/progress/GlobalValue.h"

namespace onet::testing {

class GameWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        RegisterGameTypes();
        engine::SetActiveStore(store_.get());
        engine::SetListenerVolume(1);
        engine::SetActiveAudio(&audio_);
        ads_->settings.driverDecides = true;
        engine::SetActiveAds(ads_.get(), ads_.get());
        engine::SetUrlOpener([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
        GlobalValue::ResetSession();
        engine::SeedRandom(1);
        world_ = std::make_unique<engine::World>();
    }
    void TearDown() override {
        world_.reset();
        engine::SetUrlOpener(nullptr);
        engine::SetActiveAds(nullptr, nullptr);
        engine::SetActiveAudio(nullptr);
        engine::SetActiveStore(nullptr);
        GlobalValue::ResetSession();
    }

    // A detached object: give it its components and fields, then put it in the world with Add.
    static std::unique_ptr<engine::Object> Make(const std::string& name) {
        auto o = std::make_unique<engine::Object>(name);
        o->SetRect({});
        return o;
    }
    engine::Object* Add(std::unique_ptr<engine::Object> o) { return world_->AddRoot(std::move(o)); }

    // Frames of 1/60 s until the world's clock has moved on by `seconds`.
    void Run(double seconds) {
        double until = world_->Time() + seconds;
        while (world_->Time() + 1e-9 < until) world_->Step(kFrame);
    }
    void Frame() { world_->Step(kFrame); }

    // The clips played since the last call, by name.
    std::vector<std::string> PlayedClips() {
        std::vector<std::string> names;
        for (auto& s : audio_.TakePlayed()) names.push_back(s.clip);
        return names;
    }
    // The requests made to the advert networks since the last call, by kind.
    std::vector<std::string> AdRequests() {
        std::vector<std::string> kinds;
        for (auto& r : ads_->TakeRequests()) kinds.push_back(r.request);
        return kinds;
    }

    std::unique_ptr<engine::Store> store_ = engine::Store::OpenInMemory();
    engine::SilentAudio audio_;
    std::shared_ptr<engine::SimulatedAds> ads_ = engine::SimulatedAds::Create();
    std::vector<std::string> opened_;
    engine::LogCapture log_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace onet::testing

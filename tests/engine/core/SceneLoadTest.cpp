/*
 * Checks how a World swaps scenes: a source function builds the root objects for a name,
 * LoadSceneNow puts them in at once, and LoadScene leaves a request that the next Step carries
 * out. The tests follow which roots remain, which frame rate holds and what is logged when a load
 * fails. The last test covers seeded random numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

using engine::Object;
using engine::World;

namespace {
// Asks for as many frames as the device allows, as the play screen does.
struct FastFrames : engine::Component {
    // Runs as part of the load: the rate is already 999 when LoadSceneNow returns, before a Step.
    void Awake() override {
        GetWorld()->SetVSync(false);
        GetWorld()->SetTargetFrameRate(999);
    }
};

// Appends the scene's root to out and returns an empty string, or returns an error text and leaves
// out untouched. "Home" yields one root named "HomeRoot".
std::string MakeScene(const std::string& name, std::vector<std::unique_ptr<Object>>& out) {
    if (name == "missing") return "no such scene";
    out.push_back(std::make_unique<Object>(name + "Root"));
    if (name == "fast") out.back()->AddComponent<FastFrames>();
    return {};
}
}  // namespace

TEST(SceneLoad, HappensBetweenFramesAndKeepsSurvivors) {
    World w;
    w.SetSceneSource(MakeScene);
    w.SetSceneList({"Home", "play"});
    ASSERT_TRUE(w.LoadSceneNow("Home"));
    Object* keeper = w.AddRoot(std::make_unique<Object>("Keeper"));
    keeper->survivesLoad = true;
    w.LoadScene("play");
    EXPECT_NE(w.Find("HomeRoot"), nullptr) << "the request waits for the frame to end";
    w.Step(0.1);
    EXPECT_EQ(w.Find("HomeRoot"), nullptr);
    EXPECT_NE(w.Find("playRoot"), nullptr);
    EXPECT_NE(w.Find("Keeper"), nullptr);
    EXPECT_EQ(w.ActiveSceneIndex(), 1);
    w.LoadScene(0);
    w.Step(0.1);
    EXPECT_EQ(w.ActiveSceneName(), "Home");
}

TEST(SceneLoad, ASceneThatAsksForNoRateGetsTheDefaultAgain) {
    World w;
    w.SetSceneSource(MakeScene);
    ASSERT_TRUE(w.LoadSceneNow("fast"));
    EXPECT_EQ(w.TargetFrameRate(), 999);
    EXPECT_FALSE(w.VSync());
    w.LoadScene("Home");
    // "Home" sets no rate itself, so the defaults seen below come from the scene change.
    w.Step(0.1);
    EXPECT_EQ(w.TargetFrameRate(), World::kDefaultFrameRate);
    EXPECT_EQ(w.VSync(), World::kDefaultVSync);
    ASSERT_TRUE(w.LoadSceneNow("fast"));
    w.LoadScene("missing");  // a failed load leaves the running scene's rate alone
    w.Step(0.1);
    EXPECT_EQ(w.TargetFrameRate(), 999);
}

TEST(SceneLoad, MissingSceneIsAnErrorNotACrash) {
    World w;
    w.SetSceneSource(MakeScene);
    ASSERT_TRUE(w.LoadSceneNow("Home"));
    engine::LogCapture log;
    w.LoadScene("missing");
    w.Step(0.1);
    EXPECT_NE(w.Find("HomeRoot"), nullptr) << "the running scene stays";
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("missing"), std::string::npos);
    w.SetSceneList({"Home"});
    // The list has one entry, so index 7 is refused, and the error is logged by the call itself,
    // without a Step.
    w.LoadScene(7);
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(Random, SeededSequencesRepeatAndStayInRange) {
    engine::SeedRandom(42);
    std::vector<int> a, b;
    // The upper bound is left out: values run from 6 to 14. Equal bounds, as in the last check,
    // give that bound back.
    for (int i = 0; i < 100; ++i) a.push_back(engine::RandomRange(6, 15));
    engine::SeedRandom(42);
    for (int i = 0; i < 100; ++i) b.push_back(engine::RandomRange(6, 15));
    EXPECT_EQ(a, b);
    for (int v : a) {
        EXPECT_GE(v, 6);
        EXPECT_LT(v, 15);
    }
    EXPECT_EQ(engine::RandomRange(3, 3), 3);
}

// The two loading texts and the timed load of the scene at position 1.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/home/Loading.h"
#include "game/home/LoadingInGame.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

// Puts up a two-name scene list, so position 1 is "play", and a source that gives each scene a
// single root object. The tests can then watch a load by name without real scene files.
class LoadingTest : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        World().SetSceneList({"Home", "play"});
        World().SetSceneSource(
            [](const std::string& name, std::vector<std::unique_ptr<engine::Object>>& out) {
                out.push_back(std::make_unique<engine::Object>(name + "Root"));
                return std::string();
            });
        ASSERT_TRUE(World().LoadSceneNow("Home"));
    }
    // A label with the given animation on it, switched off until shown.
    template <class Animation>
    engine::Text* AddLabel(engine::Text* Animation::*field, bool active) {
        auto o = Make("Loading");
        o->SetActive(active);
        auto* label = o->AddComponent<engine::Text>();
        label->text = "Please wait";
        // Arrow binds tighter than the member-pointer operator, so this adds the component first
        // and then sets the field passed in. That lets one helper serve both animations, whose
        // fields have different names.
        o->AddComponent<Animation>()->*field = label;
        panel_ = Add(std::move(o));
        return label;
    }
    engine::Object* panel_ = nullptr;
};

TEST_F(LoadingTest, TheHomeTextMovesEveryQuarterSecondAndStartsOverWhenShownAgain) {
    engine::Text* label = AddLabel(&Loading::text, false);
    Step(0.3);
    EXPECT_EQ(label->text, "Please wait") << "nothing before it is shown";
    panel_->SetActive(true);
    EXPECT_EQ(label->text, "LOADING") << "the first frame at once";
    for (const char* frame : {"LOADING.", "LOADING..", "LOADING...", "LOADING", "LOADING."}) {
        Step(0.25);
        EXPECT_EQ(label->text, frame);
    }
    panel_->SetActive(false);
    Step(0.1);
    panel_->SetActive(true);
    EXPECT_EQ(label->text, "LOADING");
    // The text was hidden for 0.1 s, so a routine that kept its old timing would change 0.15 s
    // after being shown. Still reading the bare word one frame short of 0.25 s rules that out.
    Step(0.25 - kFrame);
    EXPECT_EQ(label->text, "LOADING") << "a fresh routine, not the old one's timing";
    Frame();
    EXPECT_EQ(label->text, "LOADING.");
}

TEST_F(LoadingTest, TheInGameTextKeepsTheScenesTextForHalfASecondThenPutsItsDotsBelow) {
    engine::Text* label = AddLabel(&LoadingInGame::loadingText, true);
    Frame();  // it starts
    Step(0.5 - kFrame);
    EXPECT_EQ(label->text, "Please wait");
    Frame();
    EXPECT_EQ(label->text, "LOADING\n.");
    for (const char* frame : {"LOADING\n..", "LOADING\n...", "LOADING", "LOADING\n."}) {
        Step(0.5);
        EXPECT_EQ(label->text, frame);
    }
}

TEST_F(LoadingTest, TheInGameWaitIsAWholeNumberOfSecondsFromSixToFourteen) {
    std::set<int> waits;
    for (int seed = 1; seed <= 80; ++seed) {
        engine::SeedRandom(seed);
        ASSERT_TRUE(World().LoadSceneNow("Home"));
        AddLabel(&LoadingInGame::loadingText, true);
        // The label starts on the first step of 0.25, so the wait is counted from there. Quarters
        // have an exact binary form, so the sums don't drift and the wait can be compared with its
        // floor.
        double started = World().Time() + 0.25;  // its first frame
        while (!World().HasPendingLoad() && World().Time() < started + 20) World().Step(0.25);
        double wait = World().Time() - started;
        EXPECT_EQ(wait, std::floor(wait)) << "seed " << seed;
        EXPECT_GE(wait, 6);
        EXPECT_LE(wait, 14);
        waits.insert(static_cast<int>(wait));
        // The loop stops while the load is still pending; one more step carries it out.
        World().Step(0.25);
        EXPECT_EQ(World().ActiveSceneName(), "play") << "the scene at position 1";
    }
    EXPECT_EQ(waits.size(), 9u) << "every whole number from 6 to 14 comes up";
}

TEST_F(LoadingTest, LeavingTheSceneFirstCancelsTheInGameLoad) {
    AddLabel(&LoadingInGame::loadingText, true);
    Step(3);
    ASSERT_TRUE(World().LoadSceneNow("Home"));
    // At sixty frames a second this is 20 s, well past the longest wait of 14 s.
    for (int i = 0; i < 20 * 60 && !World().HasPendingLoad(); ++i) Frame();
    EXPECT_FALSE(World().HasPendingLoad());
    EXPECT_EQ(World().ActiveSceneName(), "Home");
}

}  // namespace
}  // namespace onet

// The combo display on the practice screen's heads-up display, driven by real links.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/tiles/Combo.h"
#include "game/ui/GUI_UI.h"
#include "tests/fixtures/TestGame.h"

namespace onet::testing {
namespace {

// Plays real rounds on the practice screen and checks the combo count, its countdown circle and
// when the display shows. The fixture starts practice, lays out a board full of ready pairs and
// finds the display; each test then links pairs and steps time between them. Results are read both
// from the game's Combo value and from the display's own text, fill and animator state. Checks of
// whether the display is shown come after at least one more frame.
struct ComboFixture : ::testing::Test {
    TestGame s;
    engine::Object* display = nullptr;
    Combo* combo = nullptr;

    void SetUp() override {
        ASSERT_TRUE(s.StartPractice());
        s.Play();
        // Every row holds three side-by-side pairs: each link is one segment, and moves stay.
        s.Layout(std::vector<std::string>(10, "aabbcc"));
        ASSERT_NE(GUI_UI::instance, nullptr);
        display = GUI_UI::instance->Combo;
        ASSERT_NE(display, nullptr);
        combo = display->GetComponent<Combo>();
        ASSERT_NE(combo, nullptr);
    }
    // Counts up with each link, so no link meets a row already used; the layout has ten rows,
    // which caps the links in one test.
    int row = 0;
    void LinkNext() {
        s.Link(row, 0, row, 1);
        ++row;
    }
    float Fill() const { return combo->circleTimer->fillAmount; }
    std::string Count() const { return combo->combo->text; }
    std::string Pose() const { return display->GetComponent<engine::Animator>()->CurrentState(); }
};

TEST_F(ComboFixture, TwoQuickLinksShowTheCountWithAFullCircle) {
    LinkNext();
    s.Step(0.5);
    EXPECT_FALSE(display->ActiveSelf()) << "a combo of one is not shown";
    LinkNext();
    ASSERT_EQ(s.Game().Combo, 2);
    s.Frames(2);
    ASSERT_TRUE(display->ActiveSelf());
    EXPECT_EQ(Count(), "2");
    EXPECT_EQ(Pose(), "pulse");
    EXPECT_GT(Fill(), 0.98f);
}

TEST_F(ComboFixture, ALinkWithinTheTimeRefillsTheCircle) {
    LinkNext();
    LinkNext();
    s.Step(1.5);
    // Of the two seconds, 1.5 are gone, so 0.5 / 2 = 0.25 of the circle is left.
    EXPECT_NEAR(Fill(), 0.25f, 0.02f);
    LinkNext();
    s.Frames(2);
    EXPECT_EQ(Count(), "3");
    EXPECT_GT(Fill(), 0.98f);
    EXPECT_EQ(Pose(), "pulse");
}

TEST_F(ComboFixture, TwoSecondsWithoutALinkEmptyTheCircleAndEndTheCombo) {
    LinkNext();
    LinkNext();
    s.Frames(1);
    // One frame and 1.9 s stay just short of two seconds; the next 0.2 s crosses the limit.
    s.Step(1.9);
    EXPECT_EQ(s.Game().Combo, 2) << "still within the combo time";
    s.Step(0.2);
    EXPECT_EQ(s.Game().Combo, 0);
    EXPECT_EQ(Fill(), 0.0f);
    s.Frames(1);
    EXPECT_FALSE(display->ActiveSelf());
}

TEST_F(ComboFixture, AComboOfOneNeverRunsOut) {
    LinkNext();
    s.Step(5);
    EXPECT_EQ(s.Game().Combo, 1);
}

TEST_F(ComboFixture, TheNextComboCountsAgainFromNothing) {
    LinkNext();
    LinkNext();
    s.Step(2.5);
    ASSERT_EQ(s.Game().Combo, 0);
    LinkNext();
    LinkNext();
    s.Frames(2);
    EXPECT_EQ(Count(), "2");
    EXPECT_EQ(Pose(), "pulse") << "the count rose from the 0 the display starts at";
    EXPECT_GT(Fill(), 0.98f);
}

TEST_F(ComboFixture, AWrongPickEndsTheComboAtOnce) {
    LinkNext();
    LinkNext();
    s.Frames(2);
    s.TileAt(row, 0)->Pick();
    // Columns 0 and 2 of "aabbcc" hold a and b, so this second pick cannot match the first.
    s.TileAt(row, 2)->Pick();
    EXPECT_EQ(s.Game().Combo, 0);
    s.Frames(1);
    EXPECT_FALSE(display->ActiveSelf());
}

}  // namespace
}  // namespace onet::testing

// Explosion marks: a linked tile with the mark takes every other tile of its picture with it,
// one frame later, by force.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/ui/MenuManager.h"
#include "tests/fixtures/TestGame.h"

namespace onet::testing {
namespace {

// Only whole names match, and a sound that was not played counts 0.
long Count(const std::vector<std::string>& v, const std::string& what) {
    return std::count(v.begin(), v.end(), what);
}

struct ExplosionFixture : ::testing::Test {
    TestGame s;
    void SetUp() override {
        ASSERT_TRUE(s.StartPractice());
        s.Play();
    }
    // The rest of the board: pairs side by side, pictures the cases don't use.
    static std::vector<std::string> Filler() { return std::vector<std::string>(10, "xxyyzz"); }
};

TEST_F(ExplosionFixture, ALockedTileOfThePictureGoesAFrameLaterWithoutUnlockingAtTheRaisedCombo) {
    std::vector<std::string> rows = Filler();
    // A star belongs to the letter after it, so this text still fills six cells. The capital in
    // row 6 is the locked tile of the same picture.
    rows[2] = "*aaxxyy";
    rows[6] = "xxAyzz";
    s.Layout(rows);
    OnetItem* locked = s.TileAt(6, 2);
    // The result is dropped on purpose: the count at the end is about sounds made from the link
    // on.
    s.Played();
    s.Link(2, 0, 2, 1);
    EXPECT_EQ(s.Game().Score, 10);
    EXPECT_EQ(s.Game().Combo, 1);
    EXPECT_TRUE(locked->IsEnabled()) << "not in the same frame";
    s.Frames(1);
    EXPECT_FALSE(locked->IsEnabled());
    EXPECT_TRUE(locked->IsLocked()) << "taken by force, lock and all";
    EXPECT_EQ(s.Game().Score, 20) << "5 + 5 × the combo the link raised";
    EXPECT_EQ(Count(s.Played(), "unlock"), 0);
    EXPECT_EQ(s.World().Find("UnlockFX"), nullptr);
}

TEST_F(ExplosionFixture, TwoMarkedTilesTakeEveryOtherTileOfThePictureOnce) {
    std::vector<std::string> rows = Filler();
    rows[0] = "*a*axxyy";
    rows[3] = "ayyzza";
    rows[8] = "xxAzza";
    s.Layout(rows);
    // Six tiles must go: the linked pair and four others, two in row 3 and two in row 8. Both
    // marks point at the same four, so taking one twice would push the score past 10 + 4 × 10 =
    // 50.
    const size_t tiles = s.Board().onetItems.size();
    s.Link(0, 0, 0, 1);
    s.Frames(3);
    EXPECT_EQ(s.Board().onetItems.size(), tiles - 6);
    for (OnetItem* t : s.Board().onetItems) EXPECT_NE(t->ID, 0) << t->GetObject()->Name();
    EXPECT_EQ(s.Game().Score, 10 + 4 * 10);
}

TEST_F(ExplosionFixture, WhenTheFirstPickedCarriesTheMarkItsPartnerGoesOnlyOnce) {
    std::vector<std::string> rows = Filler();
    rows[5] = "x*aayyz";
    rows[9] = "zzxxza";
    s.Layout(rows);
    s.Link(5, 1, 5, 2);
    s.Frames(2);
    // One tile in row 9 is taken at combo 1, worth 5 + 5 × 1 = 10. Counting the partner again
    // would give 30.
    EXPECT_EQ(s.Game().Score, 10 + 10);
    EXPECT_EQ(s.TileAt(9, 5), nullptr);
}

TEST_F(ExplosionFixture, AnExplosionThatClearsTheBoardWinsOnce) {
    std::vector<std::string> rows(10, "......");
    rows[1] = ".*aa...";
    rows[4] = "a....a";
    rows[7] = "..A...";
    s.Layout(rows);
    s.Played();
    s.Link(1, 1, 1, 2);
    // Three tiles still stand right after the link, so the win can only come with the explosion.
    EXPECT_EQ(s.Game().State, GameState::Playing);
    s.Frames(1);
    EXPECT_TRUE(s.Board().onetItems.empty());
    EXPECT_EQ(s.Game().State, GameState::GameSuccess);
    // Long enough to pass the move check that follows a link by one second.
    s.Step(2);
    EXPECT_EQ(Count(s.Played(), "winning"), 1);
    EXPECT_EQ(s.Game().State, GameState::GameSuccess) << "no cannot-link after a cleared board";
}

TEST_F(ExplosionFixture, TheCheckAfterTheLinkSeesTheBoardAfterTheExplosion) {
    std::vector<std::string> rows(10, "......");
    rows[1] = "*aa....";
    rows[3] = "..bc..";
    rows[4] = "..cb..";
    rows[6] = ".a..a.";
    s.Layout(rows);
    s.Game().SwapLeft = 1;
    s.Link(1, 0, 1, 1);
    // Just past the one-second check. Had the two tiles of row 6 stayed, the free cells between
    // them would be a straight link and the panel would not be due.
    s.Step(1.1);
    EXPECT_TRUE(MenuManager::Instance->GUI_CantLinkItems->ActiveSelf())
        << "the a tiles that could still link are gone, only the stuck square is left";
}

}  // namespace
}  // namespace onet::testing

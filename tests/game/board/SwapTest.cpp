// The reshuffle: what it keeps, what it costs, and that it always ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/ui/GUI_UI.h"
#include "game/ui/MenuManager.h"
#include "tests/fixtures/TestGame.h"

namespace onet::testing {
namespace {

using Content = std::tuple<int, bool, bool>;  // picture, locked, explosion

std::vector<Content> Contents(HandleGameplay& board) {
    std::vector<Content> out;
    for (OnetItem* t : board.onetItems) out.emplace_back(t->ID, t->IsLocked(), t->IsExplosion());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<engine::Vec2> Cells(HandleGameplay& board) {
    std::vector<engine::Vec2> out;
    for (OnetItem* t : board.onetItems) out.push_back(t->Centre());
    return out;
}

// How many of the board's tile names the log holds since it was last emptied.
long NamesLogged(TestGame& s) {
    std::vector<std::string> lines = s.Log().TakeLines();
    return std::count_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.rfind("Tile", 0) == 0; });
}

TEST(Swap, KeepsWhatTheTilesCarryOnTheSameCells) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice());
    s.Play();
    std::vector<std::string> rows(10, "abcdef");
    rows[1] = "A*bCd*ef";
    rows[7] = "*a.b.c.";
    s.Layout(rows);
    const std::vector<Content> before = Contents(s.Board());
    const std::vector<engine::Vec2> cells = Cells(s.Board());
    for (int k = 0; k < 5; ++k) {
        s.Board().Swap();
        EXPECT_EQ(Contents(s.Board()), before);
        EXPECT_EQ(Cells(s.Board()), cells);
    }
    for (OnetItem* t : s.Board().onetItems) {
        EXPECT_EQ(t->spriteX, s.Board().itemSprites[static_cast<size_t>(t->ID)])
            << "a picture keeps its number";
        EXPECT_EQ(t->itemImage->sprite, t->spriteX);
    }
}

TEST(Swap, EndsWithAMoveAndPlaysItsSoundOnce) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice());
    s.Play();
    std::vector<std::string> rows(10, "......");
    rows[4] = "..ab..";
    rows[5] = "..ba..";
    s.Layout(rows);
    s.Played();
    s.Board().Swap();
    EXPECT_TRUE(s.Board().AnyMoveLeft());
    std::vector<std::string> sounds = s.Played();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "swap"), 1);
}

// Four tiles crossed in a block: many deals of them have no move, and the swap deals again
// until one has. Over these seeds some first deals are stuck; every swap still ends linkable.
TEST(Swap, DealsAgainUntilAMoveExists) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice());
    s.Play();
    std::vector<std::string> rows(10, "......");
    rows[4] = "..ab..";
    rows[5] = "..ba..";
    int dealtAgain = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        s.Layout(rows);
        engine::SeedRandom(seed);
        s.Log().TakeLines();
        s.Board().Swap();
        EXPECT_TRUE(s.Board().AnyMoveLeft()) << "seed " << seed;
        // A deal with no move names all four tiles before the next deal is looked at.
        if (NamesLogged(s) > 4) ++dealtAgain;
    }
    EXPECT_GE(dealtAgain, 3) << "the seeds must include first deals with no move";
}

TEST(Swap, ABoughtSwapCostsOneAndAFreeOneNothing) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice());
    s.Play();
    s.Layout(std::vector<std::string>(10, "aabbcc"));
    s.Game().SwapLeft = 3;
    s.Board().Swap();
    EXPECT_EQ(s.Game().SwapLeft, 3) << "the board's own reshuffle is free";
    GUI_UI::instance->Swap();
    EXPECT_EQ(s.Game().SwapLeft, 2);
}

TEST(Swap, TheSelectedTileIsNoLongerSelected) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice());
    s.Play();
    s.Layout(std::vector<std::string>(10, "aabbcc"));
    s.Game().SwapLeft = 1;
    OnetItem* picked = s.TileAt(3, 3);
    picked->Pick();
    ASSERT_EQ(s.Board().startItem.Get(), picked);
    GUI_UI::instance->Swap();
    EXPECT_EQ(s.Board().startItem.Get(), nullptr);
    EXPECT_FALSE(picked->anim()->GetBool("ispicked"));
    EXPECT_FALSE(picked->pickedEffect->ActiveSelf());
    EXPECT_EQ(picked->imageBox->sprite, picked->normalSprite);
}

TEST(Swap, TwoTilesOfOnePictureEndAfterTheFirstDeal) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice());
    s.Play();
    std::vector<std::string> rows(10, "......");
    rows[0] = "a.....";
    rows[9] = ".....a";
    s.Layout(rows);
    s.Log().TakeLines();
    s.Board().Swap();
    EXPECT_EQ(NamesLogged(s), 1) << "the first tile checked already links, through the ring";
}

// A locked tile left as the last of its picture: nothing on the board can ever link.
TEST(Swap, WithNoPictureOnTwoTilesItDealsOnceAndTheLinkCheckEndsTheGame) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice());
    s.Play();
    std::vector<std::string> rows(10, "......");
    rows[2] = ".b.aa.";  // a lone tile: no deal gives it a partner
    s.Layout(rows);
    s.Game().SwapLeft = 2;
    s.Link(2, 3, 2, 4);
    ASSERT_EQ(s.Board().onetItems.size(), 1u);
    s.Log().TakeLines();
    s.Board().Swap();
    EXPECT_EQ(NamesLogged(s), 0) << "no deal can have a move, so none is looked for";
    EXPECT_EQ(s.Board().onetItems.size(), 1u);
    s.Step(1.1);
    EXPECT_FALSE(MenuManager::Instance->GUI_CantLinkItems->ActiveSelf())
        << "no swap can help, so none is offered";
    EXPECT_EQ(s.Game().State, GameState::GameOver) << "the check after the link ends the game";
    EXPECT_EQ(s.Game().SwapLeft, 2);
}

// Free runs that meet nothing stop after twenty cells, so on a grid wider and taller than
// that two tiles in opposite corners never link, however they are dealt.
TEST(Swap, WhenNoDealCanHaveAMoveItGivesUpAndTheLinkCheckReportsIt) {
    TestGame s;
    ASSERT_TRUE(
        s.StartPractice(nlohmann::json{{"rowItems", 22}, {"columnItem", 22}, {"sizeOfItem", 40}}));
    s.Play();
    std::vector<std::string> rows(22, std::string(22, '.'));
    rows[0][0] = 'a';
    rows[21][21] = 'a';
    s.Layout(rows);
    ASSERT_FALSE(s.Board().AnyMoveLeft());
    const std::vector<Content> before = Contents(s.Board());
    s.Board().Swap();
    EXPECT_EQ(Contents(s.Board()), before);
    EXPECT_FALSE(s.Board().AnyMoveLeft());
    s.Game().SwapLeft = 0;
    s.Board().StartRoutine(s.Board().CheckAvailableItemCo());
    s.Step(1.1);
    EXPECT_EQ(s.Game().State, GameState::GameOver)
        << "with no swap left the stuck board ends the game";
}

}  // namespace
}  // namespace onet::testing

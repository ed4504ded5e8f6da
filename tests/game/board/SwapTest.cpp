// The reshuffle: what it keeps, what it costs, and that it always ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/ui/Image.h"
#include "game/ui/GUI_UI.h"
#include "game/ui/MenuManager.h"
#include "tests/game/board/BoardSession.h"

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
long NamesLogged(BoardSession& s) {
    std::vector<std::string> lines = s.Log().TakeLines();
    return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Tile", 0) == 0; });
}

TEST(Swap, KeepsWhatTheTilesCarryOnTheSameCells) {
    BoardSession s;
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
        EXPECT_EQ(t->spriteX, s.Board().itemSprites[static_cast<size_t>(t->ID)]) << "a picture keeps its number";
        EXPECT_EQ(t->itemImage->sprite, t->spriteX);
    }
}

TEST(Swap, EndsWithAMoveAndPlaysItsSoundOnce) {
    BoardSession s;
    s.Play();
    std::vector<std::string> rows(10, "......");
    rows[4] = "..ab..";
    rows[5] = "..ba..";
    s.Layout(rows);
    s.TakeSounds();
    s.Board().Swap();
    EXPECT_TRUE(s.Board().AnyMoveLeft());
    std::vector<std::string> sounds = s.TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "swap"), 1);
}

TEST(Swap, ABoughtSwapCostsOneAndAFreeOneNothing) {
    BoardSession s;
    s.Play();
    s.Layout(std::vector<std::string>(10, "aabbcc"));
    s.Game().SwapLeft = 3;
    s.Board().Swap();
    EXPECT_EQ(s.Game().SwapLeft, 3) << "the board's own reshuffle is free";
    GUI_UI::instance->Swap();
    EXPECT_EQ(s.Game().SwapLeft, 2);
}

TEST(Swap, TheSelectedTileIsNoLongerSelected) {
    BoardSession s;
    s.Play();
    s.Layout(std::vector<std::string>(10, "aabbcc"));
    s.Game().SwapLeft = 1;
    OnetItem* picked = s.At(3, 3);
    picked->Pick();
    ASSERT_EQ(s.Board().startItem.Get(), picked);
    GUI_UI::instance->Swap();
    EXPECT_EQ(s.Board().startItem.Get(), nullptr);
    EXPECT_FALSE(picked->anim()->GetBool("ispicked"));
    EXPECT_FALSE(picked->pickedEffect->ActiveSelf());
    EXPECT_EQ(picked->imageBox->sprite, picked->normalSprite);
}

TEST(Swap, TwoTilesOfOnePictureEndAfterTheFirstDeal) {
    BoardSession s;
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
    BoardSession s;
    s.Play();
    std::vector<std::string> rows(10, "......");
    rows[2] = ".A.aa.";
    s.Layout(rows);
    s.Game().SwapLeft = 2;
    s.Link(2, 3, 2, 4);
    ASSERT_EQ(s.Board().onetItems.size(), 1u);
    s.Log().TakeLines();
    s.Board().Swap();
    EXPECT_EQ(NamesLogged(s), 0) << "no deal can have a move, so none is looked for";
    EXPECT_EQ(s.Board().onetItems.size(), 1u);
    s.Seconds(1.1);
    EXPECT_FALSE(MenuManager::Instance->GUI_CantLinkItems->ActiveSelf()) << "no swap can help, so none is offered";
    EXPECT_EQ(s.Game().State, GameState::GameOver) << "the check after the link ends the game";
    EXPECT_EQ(s.Game().SwapLeft, 2);
}

// Free runs that meet nothing stop after twenty cells, so on a grid wider and taller than
// that two tiles in opposite corners never link, however they are dealt.
TEST(Swap, WhenNoDealCanHaveAMoveItGivesUpAndTheLinkCheckReportsIt) {
    BoardSession s(nlohmann::json{{"rowItems", 22}, {"columnItem", 22}, {"sizeOfItem", 40}});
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
    s.Seconds(1.1);
    EXPECT_EQ(s.Game().State, GameState::GameOver) << "with no swap left the stuck board ends the game";
}

}  // namespace
}  // namespace onet::testing

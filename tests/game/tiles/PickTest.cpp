// Taps on tiles: a first pick waits, a second one either links, or is a wrong pick that
// leaves both tiles plain and no tile waiting.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "tests/fixtures/BoardScene.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::BoardScene;
using testing::TestGame;
using Clips = std::vector<std::string>;

// (0,0)-(0,1) link straight; (1,1) and (2,3) share a picture but every cell around
// (1,1) is taken, so they cannot link.
const std::vector<std::string> kBoard = {"aabc", "defg", "bcde", "fghh"};

struct Picks : ::testing::Test {
    TestGame w;
    void Open(const std::string& mode = "ClassicEasy") {
        ASSERT_EQ(w.LoadText(BoardScene(
                      "\"Mode\": \"" + mode +
                      "\", \"rowItems\": 4, \"columnItem\": 4, \"maxTypeOfItems\": 8, "
                      "\"ArcadeExplosionItemsLockedCouple\": 0, \"ArcadeExplosionItems\": 0")),
                  "");
        w.Settle();
        w.Game().StartGame();
        w.Layout(kBoard);
        w.Game().Combo = 3;
        w.Played();
    }
    OnetItem* At(int r, int c) { return w.TileAt(r, c); }
    OnetItem* Waiting() { return w.Board().startItem.Get(); }
    // The plain look: normal frame, no picked effect, "ispicked" off.
    static bool Plain(OnetItem* t) {
        return t->imageBox->sprite == t->normalSprite && !t->pickedEffect->ActiveSelf() &&
               !t->anim()->GetBool("ispicked");
    }
    static bool LooksPicked(OnetItem* t) {
        return t->imageBox->sprite == t->pickedSprite && t->pickedEffect->ActiveSelf() &&
               t->anim()->GetBool("ispicked");
    }
};

TEST_F(Picks, FirstPickWaits) {
    Open();
    w.Tap(1, 1);
    EXPECT_EQ(Waiting(), At(1, 1));
    EXPECT_TRUE(LooksPicked(At(1, 1)));
    EXPECT_EQ(w.Played(), Clips{"pick"});
    EXPECT_EQ(w.Game().Combo, 3) << "a first pick leaves the combo alone";
}

struct WrongPick {
    const char* name;
    int r1, c1, r2, c2;
};

// Each ends with both tiles plain, nothing waiting, the combo at 0 and `wrong` played.
TEST_F(Picks, WrongPicksResetEverything) {
    const WrongPick cases[] = {
        {"the waiting tile tapped again", 1, 1, 1, 1},
        {"another picture", 1, 1, 1, 2},
        {"the same picture with no link", 1, 1, 2, 3},
    };
    Open();
    for (const WrongPick& c : cases) {
        SCOPED_TRACE(c.name);
        w.Game().Combo = 3;
        w.Tap(c.r1, c.c1);
        w.Tap(c.r2, c.c2);
        EXPECT_EQ(Waiting(), nullptr);
        EXPECT_TRUE(Plain(At(c.r1, c.c1)));
        EXPECT_TRUE(Plain(At(c.r2, c.c2)));
        EXPECT_EQ(w.Game().Combo, 0);
        EXPECT_EQ(w.Played(), (Clips{"pick", "wrong"}));
        EXPECT_EQ(w.Board().onetItems.size(), 16u);
        EXPECT_EQ(w.Game().Score, 0);
        // Both tiles flash red and shake, then look as before.
        w.Step(1.0 / 60);
        for (OnetItem* t : {At(c.r1, c.c1), At(c.r2, c.c2)}) {
            auto* flash = t->wrongEffect->GetComponent<engine::Animator>();
            EXPECT_EQ(flash->CurrentState(), "flash");
            EXPECT_GT(engine::VisualAlphaOf(*t->wrongEffect), 0.5f);
        }
        w.Step(0.6);
        EXPECT_EQ(engine::VisualAlphaOf(*At(c.r1, c.c1)->wrongEffect), 0);
        EXPECT_EQ(At(c.r1, c.c1)->wrongEffect->visualRotation, 0);
    }
}

// In the no-mistake mode a wrong pick alone brings up the out-of-swaps panel.
TEST_F(Picks, NoMistakeModeEndsOnAWrongPick) {
    Open("NoMistake");
    w.Tap(1, 1);
    w.Tap(1, 1);
    w.Step(1.6);
    EXPECT_TRUE(w.Shown("Canvas/OutOfSwap"));
}

TEST_F(Picks, OtherModesIgnoreAWrongPick) {
    Open();
    w.Tap(1, 1);
    w.Tap(1, 2);
    w.Step(1.6);
    EXPECT_FALSE(w.Shown("Canvas/OutOfSwap"));
}

TEST_F(Picks, AfterALinkNothingWaitsAndTheNextTapIsAFirstPick) {
    Open();
    w.Tap(0, 0);
    w.Tap(0, 1);
    EXPECT_EQ(Waiting(), nullptr);
    EXPECT_EQ(w.Board().onetItems.size(), 14u);
    w.Played();
    w.Tap(1, 1);
    EXPECT_EQ(Waiting(), At(1, 1));
    EXPECT_EQ(w.Played(), Clips{"pick"});
}

// A resolved tile keeps its button while it vanishes; a tap on it must not resolve or
// score it again, nor make it the waiting tile.
TEST_F(Picks, TapOnAVanishingTileDoesNothing) {
    Open();
    w.Tap(0, 0);
    w.Tap(0, 1);
    OnetItem* gone = w.AllTiles()[0];
    ASSERT_FALSE(gone->IsEnabled());
    const int score = w.Game().Score;
    w.Played();
    gone->Pick();
    EXPECT_EQ(Waiting(), nullptr);
    w.Tap(1, 1);
    gone->Pick();
    EXPECT_EQ(Waiting(), At(1, 1)) << "nor does it count as a second pick";
    EXPECT_EQ(w.Game().Score, score);
    EXPECT_EQ(w.Played(), Clips{"pick"});
}

TEST_F(Picks, InitShowsAndHidesTheMarks) {
    Open();
    OnetItem* t = At(2, 2);
    const engine::Sprite apple{"emoji:🍎"};
    t->Init(apple, 9, true, true);
    EXPECT_TRUE(t->lockedObj->ActiveSelf());
    EXPECT_TRUE(t->explosionObject->ActiveSelf());
    EXPECT_EQ(t->ID, 9);
    EXPECT_EQ(t->spriteX, apple);
    EXPECT_EQ(t->itemImage->sprite, apple);
    t->Init(apple, 9, false, false);
    EXPECT_FALSE(t->lockedObj->ActiveSelf());
    EXPECT_FALSE(t->explosionObject->ActiveSelf());
}

}  // namespace
}  // namespace onet

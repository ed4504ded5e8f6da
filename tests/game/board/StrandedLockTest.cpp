// A locked tile is matched twice. Linking the last two free tiles of its picture would leave
// it with no partner and the board unwinnable: that link is refused with a word on the board,
// the hint never shows it and the move check doesn't count it.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/tiles/FloatingText.h"
#include "tests/fixtures/TestGame.h"

namespace onet::testing {
namespace {

std::vector<std::string> Rows(std::vector<std::pair<int, std::string>> set) {
    std::vector<std::string> rows(10, "......");
    for (auto& [r, text] : set) rows[static_cast<size_t>(r)] = text;
    return rows;
}

bool MessageShown(TestGame& s, const std::string& text) {
    for (FloatingText* f : s.World().FindObjectsOfType<FloatingText>())
        if (f->floatingText && f->floatingText->text == text) return true;
    return false;
}

TEST(StrandedLock, TheLinkIsRefusedWithAWordAndCostsNothing) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice());
    s.Play();
    s.Layout(Rows({{0, "aa...."}, {9, "A....b"}, {8, ".....b"}}));
    s.Game().Combo = 2;
    const int score = s.Game().Score;
    s.Link(0, 0, 0, 1);
    s.Frames(2);
    EXPECT_NE(s.TileAt(0, 0), nullptr) << "both free tiles stay";
    EXPECT_NE(s.TileAt(0, 1), nullptr);
    EXPECT_EQ(s.Game().Score, score);
    EXPECT_EQ(s.Game().Combo, 2) << "not a mistake";
    EXPECT_EQ(s.Board().startItem.Get(), nullptr);
    EXPECT_TRUE(MessageShown(s, "Unlock the locked tile first"));

    // Through the lock the picture clears: first the lock opens, then the last pair goes.
    s.Link(0, 0, 9, 0);
    s.Frames(2);
    EXPECT_EQ(s.TileAt(0, 0), nullptr);
    ASSERT_NE(s.TileAt(9, 0), nullptr);
    EXPECT_FALSE(s.TileAt(9, 0)->IsLocked());
    s.Link(0, 1, 9, 0);
    s.Frames(2);
    EXPECT_EQ(s.TileAt(0, 1), nullptr);
    EXPECT_EQ(s.TileAt(9, 0), nullptr);
}

TEST(StrandedLock, TheHintShowsTheLockNotTheStrandingPair) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice());
    s.Play();
    s.Layout(Rows({{0, "aa...."}, {9, "A....."}}));
    s.Board().CheckHint();
    EXPECT_EQ(s.Board().hint1.Get(), s.TileAt(0, 0));
    EXPECT_EQ(s.Board().hint2.Get(), s.TileAt(9, 0));
}

TEST(StrandedLock, AMoveThatWouldStrandALockIsNoMove) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        bool move;
    };
    const Case cases[] = {
        {"the lock walled in", Rows({{0, "aa...."}, {3, "..b..."}, {4, ".cAd.."}, {5, "..e..."}}),
         false},
        {"the lock in reach", Rows({{0, "aa...."}, {9, "A....."}}), true},
        {"two locks open each other", Rows({{0, "aa...."}, {4, ".cAd.."}, {9, "A....."}}), true},
        {"an explosion takes the lock too",
         Rows({{0, "*aa...."}, {3, "..b..."}, {4, ".cAd.."}, {5, "..e..."}}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame s;
        ASSERT_TRUE(s.StartPractice());
        s.Play();
        s.Layout(c.rows);
        EXPECT_EQ(s.Board().AnyMoveLeft(), c.move);
    }
}

}  // namespace
}  // namespace onet::testing

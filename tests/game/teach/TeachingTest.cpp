// The lessons taught once: the hand over a pair on the very first board, the link rule after
// the first link, remembered across runs and shown again once forgotten.
#include <gtest/gtest.h>

#include "engine/ui/Language.h"
#include "engine/ui/Text.h"
#include "game/teach/FirstLinkLesson.h"
#include "game/teach/TeachingKeys.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::GameTest;

const std::string kTeaching = "Canvas/HUD/Teaching/";

class Teaching : public GameTest {
protected:
    // A run of the game from its saved progress: a new session on the same data folder,
    // Classic Easy's current board started with PLAY.
    void PlayClassicEasy() {
        ASSERT_TRUE(StartSession());
        Do({{"cmd", "ads"}, {"mobile_fill", false}, {"video_ready", false}});
        LoadMode("ClassicEasy");
        Step(6);
        ASSERT_TRUE(Shown("Canvas/Panels/StartUI"));
        Do({{"cmd", "press"}, {"object", "PlayButton"}});
        Frame();
        ASSERT_EQ(Game().CurrentLevel, 1);
    }
    FirstLinkLesson& Lesson() { return *Get<FirstLinkLesson>("Canvas/HUD/Teaching"); }
    bool HandsUp() { return Shown(kTeaching + "Hand1") && Shown(kTeaching + "Hand2"); }
    // The line over the board, or "" while none shows.
    std::string Line() {
        return Shown(kTeaching + "Line") ? Get<engine::Text>(kTeaching + "Line/Text")->text : "";
    }
    void LinkTiles(OnetItem& a, OnetItem& b) {
        int r1, c1, r2, c2;
        Board().NearestCell(a.Centre(), r1, c1);
        Board().NearestCell(b.Centre(), r2, c2);
        Link(r1, c1, r2, c2);
        Frame();
    }
};

TEST_F(Teaching, TheFirstBoardPointsAtAPairOnceAndAgainAfterTheLessonsAreForgotten) {
    PlayClassicEasy();
    ASSERT_TRUE(HandsUp());
    EXPECT_EQ(Line(), engine::Translate("teach.firstPair"));
    OnetItem* a = Lesson().PointedAt(0);
    OnetItem* b = Lesson().PointedAt(1);
    ASSERT_TRUE(a && b);
    for (auto [hand, tile] : {std::pair{"Hand1", a}, std::pair{"Hand2", b}})
        EXPECT_LT(engine::Distance(Find(kTeaching + hand)->WorldPosition().XY(), tile->Centre()),
                  Board().CellPitch())
            << hand << " points at its tile";
    // The pair pointed at links, and the line that follows is the link rule, for a while.
    LinkTiles(*a, *b);
    EXPECT_EQ(Game().Score, 10) << "the pointed pair linked";
    EXPECT_FALSE(HandsUp());
    EXPECT_EQ(Line(), engine::Translate("teach.linkRule"));
    Step(8);
    EXPECT_EQ(Line(), "");
    EXPECT_EQ(Store().GetInt("TaughtFirstPair", 0), 1);
    EXPECT_EQ(Store().GetInt("TaughtLinkRule", 0), 1);

    // The next run plays the same first board without a lesson, before or after a link.
    PlayClassicEasy();
    EXPECT_FALSE(HandsUp());
    EXPECT_EQ(Line(), "");
    OnetItem *c = nullptr, *d = nullptr;
    ASSERT_TRUE(Board().FindLinkablePair(c, d));
    LinkTiles(*c, *d);
    EXPECT_GT(Game().Score, 0);
    EXPECT_EQ(Line(), "");

    // "Show tips again": both lessons come back on the next run.
    ForgetTeaching(Store());
    PlayClassicEasy();
    EXPECT_TRUE(HandsUp());
    EXPECT_EQ(Line(), engine::Translate("teach.firstPair"));
}

TEST_F(Teaching, OnlyTheFirstBoardOfClassicEasyPointsButAnyFirstLinkTeachesTheRule) {
    ASSERT_TRUE(StartSession());
    Do({{"cmd", "ads"}, {"mobile_fill", false}, {"video_ready", false}});
    Do({{"cmd", "set_pref"}, {"key", "Classic EasyReach"}, {"value", 2}});
    LoadMode("ClassicEasy");
    Step(6);
    Do({{"cmd", "press"}, {"object", "PlayButton"}});
    Frame();
    EXPECT_EQ(Game().CurrentLevel, 2);
    EXPECT_FALSE(HandsUp());
    EXPECT_EQ(Store().GetInt("TaughtFirstPair", 0), 0) << "still to come on level 1";
    OnetItem *a = nullptr, *b = nullptr;
    ASSERT_TRUE(Board().FindLinkablePair(a, b));
    LinkTiles(*a, *b);
    EXPECT_EQ(Line(), engine::Translate("teach.linkRule"));
}

}  // namespace
}  // namespace onet

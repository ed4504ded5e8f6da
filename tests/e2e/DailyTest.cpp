// The daily challenge, played through the driver as a player would: DAILY on the home screen,
// the day's board, its result panel with SHARE, and the days after.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "game/daily/DailyDate.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::Json;
using testing::SessionSetup;
using testing::TestGame;

const DailyDate kChristmasEve{2026, 12, 24};

bool StartOn(TestGame& g, DailyDate today, std::uint64_t seed = 5) {
    SessionSetup setup;
    setup.scene = "Home";
    setup.seed = seed;
    setup.today = today;
    return g.StartSession(setup);
}

Json State(TestGame& g) {
    return g.Do({{"cmd", "state"}});
}

// DAILY on the home screen, then the play screen's board past its opening.
Json OpenDaily(TestGame& g) {
    g.Do({{"cmd", "step"}, {"seconds", 0.1}});
    g.Do({{"cmd", "press"}, {"object", "Canvas/UI/TopBar/DailyButton"}});
    g.Do({{"cmd", "step"}, {"seconds", 5.1}});
    g.Do({{"cmd", "step"}, {"seconds", 12}});
    return State(g);
}

// What makes a board the same board: its set, level, clock, shape and every tile's picture
// and marks in grid order.
Json BoardOf(const Json& state) {
    Json tiles = Json::array();
    for (const Json& t : state["board"]["tiles"])
        tiles.push_back({t["index"], t["id"], t["locked"], t["explosion"]});
    return {{"mode", state["game"]["mode"]},
            {"level", state["game"]["level"]},
            {"timer", state["game"]["timer"]},
            {"rows", state["board"]["rows"]},
            {"cols", state["board"]["cols"]},
            {"gravity", state["board"]["gravity"]},
            {"tiles", tiles}};
}

// Leaves one pair on the board and links it: the board is cleared.
void ClearWithOnePair(TestGame& g) {
    Json board = State(g)["board"];
    Json ids = Json::array();
    for (int r = 0; r < board["rows"].get<int>(); ++r) {
        Json row = Json::array();
        for (int c = 0; c < board["cols"].get<int>(); ++c) row.push_back(r == 0 && c < 2 ? 0 : -1);
        ids.push_back(row);
    }
    g.Do({{"cmd", "layout"}, {"ids", ids}});
    g.Do({{"cmd", "press"}, {"object", "PlayButton"}});
    g.Do({{"cmd", "step"}, {"frames", 2}});
    const Json tiles = State(g)["board"]["tiles"];
    for (const Json& t : tiles) g.Do({{"cmd", "tap"}, {"row", t["row"]}, {"col", t["col"]}});
    // The pair vanishes, then the result panel comes 1.5 s after the win.
    g.Do({{"cmd", "step"}, {"seconds", 3}});
    // The advert that comes with a won board is closed, as a player would.
    if (!State(g)["ads"]["showing"].is_null()) {
        g.Do({{"cmd", "ad"}, {"result", "closed"}});
        g.Do({{"cmd", "step"}, {"frames", 2}});
    }
}

// The day's board played to its end, and back to the home screen from the result panel.
Json PlayDailyAndGoHome(TestGame& g) {
    OpenDaily(g);
    ClearWithOnePair(g);
    Json shown = State(g);
    g.Do({{"cmd", "press"}, {"object", "Canvas/Panels/Daily/Card/HomeButton"}});
    g.Do({{"cmd", "step"}, {"seconds", 5.1}});
    return shown;
}

TEST(Daily, TheBoardOfADateIsTheSameInEveryRunAndAnotherOnTheNextDay) {
    Json first, again, nextDay;
    {
        TestGame g;
        ASSERT_TRUE(StartOn(g, kChristmasEve, 5));
        first = BoardOf(OpenDaily(g));
    }
    {
        // Another seed of the game's own sequence, and a landscape window whose 3:4 play area
        // widens some boards: the day's board stays what it is.
        TestGame g(1920, 1080);
        ASSERT_TRUE(StartOn(g, kChristmasEve, 99));
        again = BoardOf(OpenDaily(g));
    }
    {
        TestGame g;
        ASSERT_TRUE(StartOn(g, {2026, 12, 25}, 5));
        nextDay = BoardOf(OpenDaily(g));
    }
    ASSERT_GT(first["tiles"].size(), 10u);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, nextDay);
}

TEST(Daily, TheFirstFinishIsScoredAReplayIsNotAndTheModeKeepsItsLevel) {
    TestGame g;
    ASSERT_TRUE(StartOn(g, kChristmasEve));
    const Json won = PlayDailyAndGoHome(g);
    EXPECT_TRUE(won["panels"]["GUI_Daily"]);
    EXPECT_FALSE(won["panels"]["GUI_Success"]);
    EXPECT_FALSE(won["panels"]["GUI_WIN"]);
    const Json last = won["daily"]["last"];
    EXPECT_EQ(last["date"], "2026-12-24");
    EXPECT_TRUE(last["scored"]);
    EXPECT_EQ(last["score"], 10);
    EXPECT_GE(last["stars"], 1);
    EXPECT_EQ(won["labels"]["Canvas/Panels/Daily/Card/Scored"], "The day's result is saved");
    EXPECT_EQ(won["labels"]["Canvas/Panels/Daily/Card/Streak"], "Days in a row: 1");
    const Json stored = g.Do({{"cmd", "prefs"}})["prefs"];
    EXPECT_EQ(stored["Daily20261224Score"], 10);
    EXPECT_EQ(stored["Daily20261224Stars"], last["stars"]);
    EXPECT_EQ(stored["DailyStreak"], 1);
    EXPECT_EQ(stored["DailyStreakDate"], 20261224);
    // The daily plays one of the sets' levels, but never moves that set on. What it teaches
    // along the way is the player's, wherever it was learnt.
    for (const auto& [key, value] : stored.items())
        if (key.rfind("Taught", 0) != 0) {
            EXPECT_EQ(key.rfind("Daily", 0), 0u) << key << " was written by the daily board";
        }

    // A replay of the day: its result is shown as not scored and stores nothing.
    OpenDaily(g);
    ClearWithOnePair(g);
    const Json replay = State(g);
    EXPECT_FALSE(replay["daily"]["last"]["scored"]);
    EXPECT_EQ(replay["labels"]["Canvas/Panels/Daily/Card/Scored"], "Replay: not scored");
    EXPECT_EQ(g.Do({{"cmd", "prefs"}})["prefs"], stored);
}

TEST(Daily, ALostFirstAttemptIsTheDaysResultToo) {
    // 2026-12-14's board is a no-mistake one: a wrong pair ends it at once.
    const DailyDate day{2026, 12, 14};
    TestGame g;
    ASSERT_TRUE(StartOn(g, day));
    const Json board = OpenDaily(g);
    ASSERT_EQ(board["game"]["mode"], "Arcade NoMistake");
    g.Do({{"cmd", "press"}, {"object", "PlayButton"}});
    g.Do({{"cmd", "step"}, {"frames", 2}});
    const Json tiles = State(g)["board"]["tiles"];
    const Json& first = tiles[0];
    for (const Json& t : tiles)
        if (t["id"] != first["id"]) {
            g.Do({{"cmd", "tap"}, {"row", first["row"]}, {"col", first["col"]}});
            g.Do({{"cmd", "tap"}, {"row", t["row"]}, {"col", t["col"]}});
            break;
        }
    g.Do({{"cmd", "step"}, {"seconds", 0.5}});
    const Json lost = State(g);
    EXPECT_EQ(lost["daily"]["last"]["scored"], true);
    EXPECT_EQ(lost["daily"]["record"], (Json{{"stars", 0}, {"score", 0}, {"seconds", 0}}));

    // Won on the next try: a replay, and the day keeps its first result.
    g.Do({{"cmd", "load"}, {"scene", "Home"}});
    PlayDailyAndGoHome(g);
    const Json after = State(g);
    EXPECT_EQ(after["daily"]["last"]["scored"], false);
    EXPECT_EQ(after["daily"]["record"]["stars"], 0);
}

TEST(Daily, TheStreakCountsConsecutiveDaysAndABreakStartsItAgain) {
    TestGame g;
    ASSERT_TRUE(StartOn(g, {2026, 12, 20}));
    struct Day {
        DailyDate today;
        int streakAfter;
    };
    // The 23rd is missed: the 24th starts a new streak.
    for (const Day& d : {Day{{2026, 12, 20}, 1}, Day{{2026, 12, 21}, 2}, Day{{2026, 12, 22}, 3},
                         Day{{2026, 12, 24}, 1}, Day{{2026, 12, 25}, 2}}) {
        FixToday(d.today);
        const Json shown = PlayDailyAndGoHome(g);
        EXPECT_EQ(shown["daily"]["streak"], d.streakAfter) << DateText(d.today);
    }
    // A day with nothing played after the streak's last one: still counted, the day after not.
    FixToday(DailyDate{2026, 12, 26});
    EXPECT_EQ(State(g)["daily"]["streak"], 2);
    FixToday(DailyDate{2026, 12, 27});
    EXPECT_EQ(State(g)["daily"]["streak"], 0);
}

TEST(Daily, ADamagedRecordReadsAsNotPlayedWithOneLogLine) {
    TestGame g;
    ASSERT_TRUE(StartOn(g, kChristmasEve));
    g.Do({{"cmd", "set_pref"}, {"key", "Daily20261224Stars"}, {"value", 7}});
    g.Do({{"cmd", "set_pref"}, {"key", "Daily20261224Score"}, {"value", 500}});
    g.Do({{"cmd", "set_pref"}, {"key", "Daily20261224Seconds"}, {"value", 60}});
    const Json damaged = State(g);
    EXPECT_TRUE(damaged["daily"]["record"].is_null());
    EXPECT_EQ(damaged["log"],
              Json::array({"Daily record 2026-12-24 is damaged (stars 7): read as not played"}));
    EXPECT_EQ(State(g)["log"], Json::array()) << "one line, however often it is read";
    const Json won = PlayDailyAndGoHome(g);
    EXPECT_TRUE(won["daily"]["last"]["scored"]) << "the damaged record stood for no result";
    EXPECT_EQ(won["daily"]["record"]["score"], 10);
}

TEST(Daily, ShareCopiesDateStarsScoreAndTimeAndKeysReachIt) {
    TestGame g;
    ASSERT_TRUE(StartOn(g, kChristmasEve));
    OpenDaily(g);
    ClearWithOnePair(g);
    std::set<std::string> round;
    for (int i = 0; i < 6; ++i)
        round.insert(g.Do({{"cmd", "key"}, {"key", "Tab"}})["focus"].get<std::string>());
    EXPECT_EQ(round, (std::set<std::string>{"Canvas/Panels/Daily/Card/ShareButton",
                                            "Canvas/Panels/Daily/Card/HomeButton"}));
    for (int i = 0; i < 3; ++i)
        if (g.Do({{"cmd", "key"}, {"key", "Tab"}})["focus"] ==
            "Canvas/Panels/Daily/Card/ShareButton")
            break;
    g.Do({{"cmd", "key"}, {"key", "Return"}});
    const Json shared = State(g);
    const int stars = shared["daily"]["last"]["stars"];
    std::string marks;
    for (int k = 0; k < 3; ++k) marks += k < stars ? "★" : "☆";
    EXPECT_EQ(shared["daily"]["shared"],
              Json::array({"Onet daily 2026-12-24: " + marks + " 10 points in 0:00"}));
    EXPECT_EQ(shared["labels"]["Canvas/Panels/Daily/Card/Shared"],
              "Copied: share it with friends!");
}

}  // namespace
}  // namespace onet

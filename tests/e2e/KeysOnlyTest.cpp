// A player with only a keyboard (or a gamepad, whose buttons arrive as the same keys):
// every button of the home screen, its mode panels, and the play screen's start, pause and
// success panels is reached with Tab and pressed with Enter, through the driver's key
// command, which goes the way the window's keys go.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/progress/GlobalValue.h"
#include "game/teach/TeachingKeys.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::Json;
using testing::TestGame;
using Paths = std::set<std::string>;

// Plays through the menus and panels by sending single key presses and reading the focused
// button's path from each answer. TabRound gathers what Tab can reach, and PressWithKeys tabs to a
// button and presses Enter; the tests then check the effect through shown panels, GlobalValue,
// stored preferences or the game's state. LoadHome and LoadPlay bring up a known screen. For a won
// level the order is LoadPlay, PlayWithKeys, WinWithKeys, each relying on the screen the one
// before leaves. Whole sets of paths are compared, so an extra reachable button fails as surely as
// a missing one.
Json Key(TestGame& g, const char* key) {
    return g.Do({{"cmd", "key"}, {"key", key}});
}

// The buttons Tab goes round, each once, from wherever the focus is.
Paths TabRound(TestGame& g) {
    Paths seen;
    // Ends at the first repeated button or when nothing has the focus; 40 presses bound it if
    // neither happens. With buttons A, B and C the answers run A, B, C, A, and the focus is left
    // on A.
    for (int i = 0; i < 40; ++i) {
        Json focus = Key(g, "Tab")["focus"];
        if (focus.is_null() || !seen.insert(focus.get<std::string>()).second) break;
    }
    return seen;
}

// Tabs to the button; false when Tab never gets there.
bool TabTo(TestGame& g, const std::string& path) {
    // Tab is pressed before the first comparison, so a button that already has the focus is found
    // after one full round. On success the focus stays on the button, ready for Enter.
    for (int i = 0; i < 40; ++i)
        if (Key(g, "Tab")["focus"] == path) return true;
    return false;
}

// Tabs to the button and presses Enter.
bool PressWithKeys(TestGame& g, const std::string& path) {
    // Without this check Enter would press whichever button happened to have the focus. A true
    // result says that the key was sent, not that the button did anything, so callers test the
    // effect themselves.
    if (!TabTo(g, path)) return false;
    Key(g, "Return");
    return true;
}

const std::string kHome = "Canvas/UI/";

void LoadHome(TestGame& g) {
    g.Do({{"cmd", "load"}, {"scene", "Home"}});
    // Some game time passes before a caller sends its first key.
    g.Do({{"cmd", "step"}, {"seconds", 0.1}});
}

TEST(KeysOnly, HomeScreenAndItsModePanels) {
    TestGame g;
    ASSERT_TRUE(g.StartSession({"Home"}));
    LoadHome(g);
    EXPECT_EQ(TabRound(g),
              (Paths{kHome + "TopBar/MusicButton", kHome + "TopBar/SoundButton",
                     kHome + "TopBar/SettingsButton", kHome + "TopBar/DailyButton",
                     kHome + "ClassicButton", kHome + "ArcadeButton", kHome + "Links/RateButton"}))
        << "the social buttons are hidden while the scene gives them no links";
    // Arrows go to the button that lies that way, the wide ones below the small ones too.
    ASSERT_TRUE(TabTo(g, kHome + "TopBar/MusicButton"));
    // One continuous walk: down from the top bar to the rate button, back up to the music button,
    // then right and left along the bar. Reordering or removing an entry changes the start of
    // those after it.
    for (auto [key, to] : {std::pair{"Down", "ClassicButton"},
                           {"Down", "ArcadeButton"},
                           {"Down", "Links/RateButton"},
                           {"Up", "ArcadeButton"},
                           {"Up", "ClassicButton"},
                           {"Up", "TopBar/MusicButton"},
                           {"Right", "TopBar/SoundButton"},
                           {"Right", "TopBar/DailyButton"},
                           {"Left", "TopBar/SoundButton"}})
        EXPECT_EQ(Key(g, key)["focus"], kHome + to) << key << " to " << to;
    // The first pass must switch both off and the second on again, so both have to be on
    // beforehand and are left as they were found.
    for (bool on : {false, true}) {
        ASSERT_TRUE(PressWithKeys(g, kHome + "TopBar/MusicButton"));
        EXPECT_EQ(GlobalValue::isMusic, on);
        ASSERT_TRUE(PressWithKeys(g, kHome + "TopBar/SoundButton"));
        EXPECT_EQ(GlobalValue::isSound, on);
    }
    ASSERT_TRUE(PressWithKeys(g, kHome + "Links/RateButton"));
    // Exactly one page was opened, so no earlier key press opened one by accident.
    EXPECT_EQ(g.Opened().size(), 1u);

    // Ties the home screen button that opens a panel to the panel's path and to the game mode each
    // of its buttons must choose.
    struct Panel {
        const char* opener;
        const char* panel;
        std::vector<std::pair<const char*, GameMode>> modes;
    } panels[] = {
        {"ClassicButton",
         "Canvas/Classic",
         {{"ClassicEasyButton", GameMode::ClassicEasy},
          {"ClassicMediumButton", GameMode::ClassicMedium},
          {"ClassicHardButton", GameMode::ClassicHard}}},
        {"ArcadeButton",
         "Canvas/Arcade",
         {{"NoMistakeButton", GameMode::NoMistake},
          {"ExplosionButton", GameMode::Explosion},
          {"TimeChallengeButton", GameMode::TimeChallenge}}},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.panel);
        const std::string card = std::string(p.panel) + "/Card/";
        ASSERT_TRUE(PressWithKeys(g, kHome + p.opener));
        ASSERT_TRUE(g.Shown(p.panel));
        // The expected set is the back button plus two per mode, the mode itself and its level
        // list: 7 for three modes.
        Paths inPanel{card + "BackButton"};
        for (auto& [button, mode] : p.modes) {
            inPanel.insert(card + "Modes/" + button);
            inPanel.insert(card + "Modes/" + button + "/LevelsButton");
        }
        EXPECT_EQ(TabRound(g), inPanel) << "the focus keeps to the panel";
        ASSERT_TRUE(PressWithKeys(g, card + "BackButton"));
        EXPECT_FALSE(g.Shown(p.panel));
        // Opened again because the back button has just closed it, and Escape needs an open panel
        // to act on.
        ASSERT_TRUE(PressWithKeys(g, kHome + p.opener));
        Key(g, "Escape");
        EXPECT_FALSE(g.Shown(p.panel)) << "Escape is the panel's back button";
        for (auto& [button, mode] : p.modes) {
            ASSERT_TRUE(PressWithKeys(g, kHome + p.opener));
            ASSERT_TRUE(PressWithKeys(g, card + "Modes/" + button));
            EXPECT_EQ(GlobalValue::gameMode, mode) << button;
            EXPECT_TRUE(g.Shown("Canvas/Loading")) << button;
            // Choosing a mode goes on to the loading screen, so the home screen is loaded afresh
            // before the next mode is tried.
            LoadHome(g);
        }
    }
}

const std::string kPanels = "Canvas/Panels/";

// The play screen of the first easy level, its start panel up.
void LoadPlay(TestGame& g) {
    // The lessons are known: no rule card stands over the start panel.
    for (std::string_view key : kTeachingKeys)
        g.Do({{"cmd", "set_pref"}, {"key", std::string(key)}, {"value", 1}});
    // Comes after the preferences are written, so that the play screen finds them when it starts.
    g.Do({{"cmd", "load"}, {"scene", "play"}, {"mode", "ClassicEasy"}});
    // Gives the opening of the level time to finish before the start panel is looked for.
    g.Do({{"cmd", "step"}, {"seconds", 8}});
    // A failed ASSERT in a helper leaves only that helper; the calling test carries on, and its
    // own checks will then fail too.
    ASSERT_TRUE(g.Shown(kPanels + "StartUI"));
}

void PlayWithKeys(TestGame& g) {
    // Expects the start panel to be up, as LoadPlay leaves it, with two buttons to tab between.
    ASSERT_EQ(TabRound(g),
              (Paths{kPanels + "StartUI/Card/PlayButton", kPanels + "StartUI/Card/BackButton"}));
    ASSERT_TRUE(PressWithKeys(g, kPanels + "StartUI/Card/PlayButton"));
    // One frame runs between the key press and the reading of the game's state.
    g.Do({{"cmd", "step"}, {"frames", 1}});
    ASSERT_EQ(g.Game().State, GameState::Playing);
}

// The board down to one pair in its top-left corner, linked with keys.
void WinWithKeys(TestGame& g, const std::string& panel = kPanels + "Success") {
    g.LeaveOnePair();
    // Right moves between the two tiles and each Return picks one. This depends on where
    // LeaveOnePair puts the pair, so a change there needs new keys here.
    for (const char* key : {"Down", "Return", "Right", "Return"}) Key(g, key);
    g.Do({{"cmd", "step"}, {"seconds", 2}});
    // The interstitial after a won level is closed with keys too.
    ASSERT_TRUE(PressWithKeys(g, "Adverts/Card/Frame/Dismiss"));
    // The result panel is looked for only after the advert has been dismissed and two more frames
    // have run.
    g.Do({{"cmd", "step"}, {"frames", 2}});
    ASSERT_TRUE(g.Shown(panel));
}

TEST(KeysOnly, StartPauseAndSuccessPanels) {
    TestGame g;
    ASSERT_TRUE(g.StartSession({"Home"}));
    const std::string pause = kPanels + "Pause/Card/", shop = kPanels + "Pause/Shop/Card/",
                      confirm = kPanels + "Pause/ResetConfirm/Card/",
                      success = kPanels + "Success/Card/";
    LoadPlay(g);
    PlayWithKeys(g);

    // Escape opens the pause panel while a level is being played; inside a panel it acts as that
    // panel's way back.
    Key(g, "Escape");
    ASSERT_TRUE(g.Shown(kPanels + "Pause"));
    EXPECT_EQ(TabRound(g),
              (Paths{pause + "ResumeButton", pause + "MusicButton", pause + "SoundButton",
                     pause + "RestartButton", pause + "HomeButton", pause + "ResetButton",
                     pause + "ShopButton", pause + "SettingsButton"}));
    // Off, then on again, as on the home screen, so the sound settings leave this loop as they
    // entered it.
    for (bool on : {false, true}) {
        ASSERT_TRUE(PressWithKeys(g, pause + "MusicButton"));
        EXPECT_EQ(GlobalValue::isMusic, on);
        ASSERT_TRUE(PressWithKeys(g, pause + "SoundButton"));
        EXPECT_EQ(GlobalValue::isSound, on);
    }
    ASSERT_TRUE(PressWithKeys(g, pause + "ShopButton"));
    EXPECT_EQ(TabRound(g),
              (Paths{shop + "SwapAddButton", shop + "HintsAddButton", shop + "BackButton"}));
    // Both buttons must put up an advert. It is ended through the driver's own command and two
    // frames follow, so that the shop has the keys again for the next press.
    for (const char* add : {"SwapAddButton", "HintsAddButton"}) {
        ASSERT_TRUE(PressWithKeys(g, shop + add));
        EXPECT_FALSE(g.Do({{"cmd", "state"}})["ads"]["showing"].is_null()) << add;
        g.Do({{"cmd", "ad"}, {"result", "closed"}});
        g.Do({{"cmd", "step"}, {"frames", 2}});
    }
    ASSERT_TRUE(PressWithKeys(g, shop + "BackButton"));
    // Leaving the shop returns to the pause card and does not resume the game.
    EXPECT_TRUE(g.Shown(kPanels + "Pause/Card"));
    ASSERT_TRUE(PressWithKeys(g, pause + "ResetButton"));
    EXPECT_EQ(TabRound(g), (Paths{confirm + "YesButton", confirm + "NoButton"}));
    // Answering no must close the question.
    ASSERT_TRUE(PressWithKeys(g, confirm + "NoButton"));
    EXPECT_FALSE(g.Shown(kPanels + "Pause/ResetConfirm"));
    g.Do({{"cmd", "set_pref"}, {"key", "ClassicEasyReach"}, {"value", 3}});
    ASSERT_TRUE(PressWithKeys(g, pause + "ResetButton"));
    ASSERT_TRUE(PressWithKeys(g, confirm + "YesButton"));
    EXPECT_FALSE(g.Do({{"cmd", "prefs"}})["prefs"].contains("ClassicEasyReach"));

    // Both buttons leave the play screen, so each gets a newly loaded level. P is used here in
    // place of Escape, which covers the second key for pausing.
    for (const char* leave : {"RestartButton", "HomeButton"}) {
        LoadPlay(g);
        PlayWithKeys(g);
        Key(g, "P");
        ASSERT_TRUE(PressWithKeys(g, pause + leave)) << leave;
        EXPECT_TRUE(g.Shown(kPanels + "Loading")) << leave;
    }
    LoadPlay(g);
    PlayWithKeys(g);
    Key(g, "Escape");
    ASSERT_TRUE(PressWithKeys(g, pause + "ResumeButton"));
    EXPECT_FALSE(g.Shown(kPanels + "Pause"));
    // Resuming must set the game going again as well as hide the panel, because the win that
    // follows is played on this same level.
    EXPECT_TRUE(g.Game().isPlaying);

    WinWithKeys(g);
    EXPECT_EQ(TabRound(g), (Paths{success + "NextButton", success + "HomeButton"}));
    // The first win above served to check the panel's buttons. Each way out then needs a win of
    // its own, since pressing it leads to the loading screen.
    for (const char* leave : {"NextButton", "HomeButton"}) {
        LoadPlay(g);
        PlayWithKeys(g);
        WinWithKeys(g);
        ASSERT_TRUE(PressWithKeys(g, success + leave)) << leave;
        EXPECT_TRUE(g.Shown(kPanels + "Loading")) << leave;
    }
}

// On a wide screen the map pages; locked levels are passed over.
TEST(KeysOnly, LevelMapAndTheLastLevelsWinPanel) {
    // The window is wider than it is high, which gives the map pages with buttons to turn them.
    TestGame g(1920, 1080);
    ASSERT_TRUE(g.StartSession({"Home"}));
    g.Do({{"cmd", "set_pref"}, {"key", "Classic EasyReach"}, {"value", 3}});
    LoadHome(g);
    const std::string map = "Canvas/LevelMap/Card/",
                      levels = "Canvas/Classic/Card/Modes/ClassicEasyButton/LevelsButton";
    ASSERT_TRUE(PressWithKeys(g, kHome + "ClassicButton"));
    ASSERT_TRUE(PressWithKeys(g, levels));
    ASSERT_TRUE(g.Shown("Canvas/LevelMap"));
    // Levels 1 to 3 are open, matching the stored reach of 3, and the first page has no previous
    // button.
    EXPECT_EQ(TabRound(g), (Paths{map + "Grid/Level1", map + "Grid/Level2", map + "Grid/Level3",
                                  map + "NextButton", map + "BackButton"}));
    ASSERT_TRUE(PressWithKeys(g, map + "NextButton"));
    // No level on this page is open, so only the page buttons and the back button take the focus.
    EXPECT_EQ(TabRound(g), (Paths{map + "PreviousButton", map + "NextButton", map + "BackButton"}));
    ASSERT_TRUE(PressWithKeys(g, map + "NextButton"));
    // The last page lacks the next button, which makes three pages in all.
    EXPECT_EQ(TabRound(g), (Paths{map + "PreviousButton", map + "BackButton"}));
    // Two presses go back from the third page to the first, where the open levels are.
    ASSERT_TRUE(PressWithKeys(g, map + "PreviousButton"));
    ASSERT_TRUE(PressWithKeys(g, map + "PreviousButton"));
    Key(g, "Escape");
    EXPECT_FALSE(g.Shown("Canvas/LevelMap")) << "Escape is the map's back button";
    // Escape closes one layer at a time: the mode panel under the map stays open, so the map can
    // be opened again from there.
    EXPECT_TRUE(g.Shown("Canvas/Classic"));
    ASSERT_TRUE(PressWithKeys(g, levels));
    ASSERT_TRUE(PressWithKeys(g, map + "Grid/Level2"));
    // The level picked on the map must be the one handed on to the play screen.
    EXPECT_EQ(GlobalValue::chosenLevel, 2);
    EXPECT_TRUE(g.Shown("Canvas/Loading"));

    const std::string win = kPanels + "Win/Card/";
    for (const char* choice : {"LevelMapButton", "FromLevel1Button"}) {
        // Stored before each load, so that both passes play the last level and end on the win
        // panel rather than the success panel.
        g.Do({{"cmd", "set_pref"}, {"key", "Classic EasyReach"}, {"value", 20}});
        LoadPlay(g);
        PlayWithKeys(g);
        WinWithKeys(g, kPanels + "Win");
        EXPECT_EQ(TabRound(g), (Paths{win + "LevelMapButton", win + "FromLevel1Button"}));
        ASSERT_TRUE(PressWithKeys(g, win + choice)) << choice;
        EXPECT_TRUE(g.Shown(kPanels + "Loading")) << choice;
    }
    // Read after the second pass, so the request to open the map must be set at that point, and
    // the last choice must have put the level back to 1.
    EXPECT_TRUE(GlobalValue::openLevelMap);
    EXPECT_EQ(GlobalValue::chosenLevel, 1);
}

// The settings rows, the same on the home screen and over the pause panel.
const std::vector<std::string> kSettingsRows = {
    "MusicRow",  "SoundRow",   "LanguageRow",  "TextSizeRow", "ContrastRow",
    "MotionRow", "RelaxedRow", "VibrationRow", "TipsRow",     "BackButton"};

// Tab reaches every row of the open settings panel and nothing else; Enter presses each (the
// back button last, which closes it).
void PressEverySettingsRow(TestGame& g, const std::string& panel) {
    // Paths are built from the panel's own path, which lets the same checks serve both places
    // where the settings appear.
    Paths rows;
    for (const std::string& row : kSettingsRows) rows.insert(panel + "/Card/" + row);
    EXPECT_EQ(TabRound(g), rows) << "the focus keeps to the settings panel";
    // The values before the presses are kept because the check is for a change. The second call in
    // a test starts from what the first one left.
    const bool music = GlobalValue::isMusic;
    // A preference that was never stored counts as 0.
    const int vibration = g.Do({{"cmd", "prefs"}})["prefs"].value("settingVibration", 0);
    for (const std::string& row : kSettingsRows) {
        // Pressing it would close the panel before the remaining rows had their turn, so it is
        // pressed at the end.
        if (row == "BackButton") continue;
        EXPECT_TRUE(PressWithKeys(g, panel + "/Card/" + row)) << row;
    }
    EXPECT_NE(GlobalValue::isMusic, music) << "the music row was pressed";
    // The row flips between 0 and 1: a start of 0 must give 1, and a start of 1 must give 0.
    EXPECT_EQ(g.Do({{"cmd", "prefs"}})["prefs"].value("settingVibration", 0), 1 - vibration);
    ASSERT_TRUE(PressWithKeys(g, panel + "/Card/BackButton"));
    EXPECT_FALSE(g.Shown(panel));
}

TEST(KeysOnly, EverySettingsRowFromHomeAndFromPause) {
    TestGame g;
    ASSERT_TRUE(g.StartSession({"Home"}));
    LoadHome(g);
    ASSERT_TRUE(PressWithKeys(g, kHome + "TopBar/SettingsButton"));
    ASSERT_TRUE(g.Shown("Canvas/Settings"));
    PressEverySettingsRow(g, "Canvas/Settings");
    // Opened once more, since the back button closed the panel inside the helper and Escape is
    // still to be tried.
    ASSERT_TRUE(PressWithKeys(g, kHome + "TopBar/SettingsButton"));
    Key(g, "Escape");
    EXPECT_FALSE(g.Shown("Canvas/Settings")) << "Escape closes the panel";

    // Over the pause panel the game stays paused: no key starts the clock.
    LoadPlay(g);
    PlayWithKeys(g);
    Key(g, "Escape");
    const std::string pause = kPanels + "Pause", settings = pause + "/Settings";
    ASSERT_TRUE(PressWithKeys(g, pause + "/Card/SettingsButton"));
    ASSERT_TRUE(g.Shown(settings));
    // Compared exactly further down, though it is a float: a clock that stands still keeps the
    // very same value.
    const float time = g.Game().time;
    // None of these keys may reach the game or the pause panel under the settings. P, for one,
    // pauses during play.
    for (const char* key : {"P", "H", "S", "Space"}) Key(g, key);
    // Two seconds pass, so a clock wrongly set going by one of the keys would show a different
    // time.
    g.Do({{"cmd", "step"}, {"seconds", 2}});
    EXPECT_TRUE(g.Shown(settings));
    EXPECT_EQ(g.Game().State, GameState::Pause);
    EXPECT_EQ(g.Game().time, time);
    PressEverySettingsRow(g, settings);
    EXPECT_TRUE(g.Shown(pause + "/Card")) << "back to the pause panel";
    // The same pair of exits as on the home screen, the back button first and now Escape, this
    // time with a second panel underneath.
    ASSERT_TRUE(PressWithKeys(g, pause + "/Card/SettingsButton"));
    Key(g, "Escape");
    EXPECT_FALSE(g.Shown(settings));
    EXPECT_TRUE(g.Shown(pause)) << "Escape closes only the settings";
    EXPECT_EQ(g.Game().State, GameState::Pause);
    // Time runs on once more after the settings have closed, to show that closing them did not
    // resume the game either.
    g.Do({{"cmd", "step"}, {"seconds", 1}});
    EXPECT_EQ(g.Game().time, time);
}

}  // namespace
}  // namespace onet

// The settings: each is kept in the store and comes back in the next session, a stored value
// out of range reads as its default with one line naming the key, and each does what it says
// on the board (the clock, the motion, the look, the buzz).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/anim/Motion.h"
#include "engine/platform/Vibration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Language.h"
#include "engine/ui/Text.h"
#include "game/settings/Settings.h"
#include "game/teach/TeachingKeys.h"
#include "game/tiles/Moving.h"
#include "tests/TempDir.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::Json;
using testing::TestGame;

// Runs the game headless through script commands and checks a setting in up to three places: the
// stored prefs, the process-wide fields that hold it while the game runs, and what the board or
// the labels then show. Starting a session loads the fields from the store, so a second
// StartSession on the same TestGame shows what was really kept. The fields, the engine's language
// and its motion switch are not part of a TestGame, so tests that change them put them back at the
// end where a later test could notice. The small helpers bring a level to a known state, and the
// tests then compare on with off.
const std::string kRows = "Canvas/Settings/Card/";

// A missing row or label comes back as readable text, so the comparison in the test fails with a
// message instead of reading through a null pointer.
std::string ValueOf(TestGame& g, const std::string& row) {
    auto* label = g.Get<engine::Text>(kRows + row + "/Value");
    return label ? label->text : "(no label)";
}

TEST(Settings, EveryRowIsStoredAndComesBackInANewSession) {
    TestGame g;
    ASSERT_TRUE(g.StartSession({"Home"}));
    // Gives the tips row something to erase; without this the later check that the key is gone
    // would pass whatever the row did.
    g.Do({{"cmd", "set_pref"}, {"key", "TaughtFirstPair"}, {"value", 1}});
    g.Do({{"cmd", "press"}, {"object", "Canvas/UI/TopBar/SettingsButton"}});
    ASSERT_TRUE(g.Shown("Canvas/Settings"));
    EXPECT_EQ(ValueOf(g, "LanguageRow"), "As the system");
    // One press flips each switch from its default: music and sound go from 1 to 0, the others
    // from 0 to 1. The language row is left to the next step because it cycles through more than
    // two values.
    for (const char* row : {"MusicRow", "SoundRow", "TextSizeRow", "ContrastRow", "MotionRow",
                            "RelaxedRow", "VibrationRow", "TipsRow"})
        g.Do({{"cmd", "press"}, {"object", kRows + row}});
    // Each press moves the stored choice on by one, from 0 (the system's language) to 5, which is
    // German.
    for (int i = 0; i < 5; ++i) g.Do({{"cmd", "press"}, {"object", kRows + "LanguageRow"}});
    EXPECT_EQ(engine::CurrentLanguage(), "de") << "the fifth language, at once";
    EXPECT_EQ(ValueOf(g, "LanguageRow"), "Deutsch");
    // The other rows are translated in the same go, so the contrast row now says "An", not "On".
    EXPECT_EQ(ValueOf(g, "ContrastRow"), "An");
    const Json prefs = g.Do({{"cmd", "prefs"}})["prefs"];
    EXPECT_FALSE(prefs.contains("TaughtFirstPair")) << "the tips row forgot the lessons";
    // Compares the whole object, so a stray key left by one of the presses fails the test just as
    // a wrong value does.
    EXPECT_EQ(prefs, (Json{{"isMusic", 0},
                           {"isSound", 0},
                           {"settingLanguage", 5},
                           {"settingTextSize", 1},
                           {"settingHighContrast", 1},
                           {"settingReducedMotion", 1},
                           {"settingRelaxedClock", 1},
                           {"settingVibration", 1}}));

    // The home screen's reset takes the progress, not the settings.
    g.Do({{"cmd", "set_pref"}, {"key", "Classic EasyReach"}, {"value", 4}});
    // The progress key written just above has to go while the eight settings stay, hence the
    // comparison with the full set read earlier.
    GlobalValue::DeleteAll(g.Store());
    Json kept = prefs;
    EXPECT_EQ(g.Do({{"cmd", "prefs"}})["prefs"], kept);

    ASSERT_TRUE(g.StartSession({"Home"}));  // a new run of the game on the same store
    EXPECT_FALSE(GlobalValue::isMusic);
    EXPECT_FALSE(GlobalValue::isSound);
    EXPECT_EQ(engine::CurrentLanguage(), "de");
    EXPECT_TRUE(Settings::largeText);
    EXPECT_EQ(engine::Text::Growth(), Settings::kLargeTextGrowth);
    EXPECT_TRUE(Settings::highContrast);
    EXPECT_TRUE(Settings::reducedMotion);
    EXPECT_TRUE(engine::ReducedMotion());
    EXPECT_TRUE(Settings::relaxedClock);
    EXPECT_TRUE(Settings::vibration);
    g.Do({{"cmd", "press"}, {"object", "Canvas/UI/TopBar/SettingsButton"}});
    EXPECT_EQ(ValueOf(g, "TextSizeRow"), "Groß");
    EXPECT_EQ(ValueOf(g, "MusicRow"), "Aus");
    // Nine languages on, the system's again.
    for (int i = 0; i < 5; ++i) g.Do({{"cmd", "press"}, {"object", kRows + "LanguageRow"}});
    // Choices run from 0 to 9, so five more presses from 5 wrap round to 0. Going back to the
    // system's language is stored as 0, not by removing the key.
    EXPECT_EQ(g.Do({{"cmd", "prefs"}})["prefs"]["settingLanguage"], 0);
    EXPECT_EQ(engine::CurrentLanguage(), Settings::systemLanguage);
    // The current language outlives this test, and others compare English text.
    engine::SetLanguage("en");
}

// A session of its own, on the data folder given, as the program starts one.
std::string LanguageOfARun(const std::string& dataDir, const std::string& lang,
                           const std::string& languages, int storeChoice = -1) {
    Options options;
    options.headless = true;
    options.seed = 1;
    options.dataDir = dataDir;
    options.scene = "Home";
    options.lang = lang;
    options.languages = languages;
    GameSession session(options);
    std::string error;
    EXPECT_TRUE(session.Start(error)) << error;
    // Stored only after Start has settled the language, so this run still answers with the one it
    // began in; the choice shows in the next run on the same folder.
    if (storeChoice >= 0) Settings::SetLanguage(session.Store(), storeChoice);
    return engine::CurrentLanguage();
}

TEST(Settings, TheChosenLanguageWinsOverTheSystemsAndLangOverBoth) {
    engine::LogCapture quiet;
    // All the runs share this folder, so each sees the choice the one before it left. The first
    // stores 8 but still answers "es"; the second reads 8 and gives "tr"; "fr" wins for its own
    // run without touching the stored 8, as the fourth run proves by starting in "tr"; that run
    // stores 0, and the last follows the system again.
    testing::TempDir data;
    EXPECT_EQ(LanguageOfARun(data.Path(), "", "es", 8), "es") << "nothing chosen yet";
    EXPECT_EQ(LanguageOfARun(data.Path(), "", "es"), "tr");
    EXPECT_EQ(LanguageOfARun(data.Path(), "fr", "es"), "fr");
    EXPECT_EQ(LanguageOfARun(data.Path(), "", "es", 0), "tr");
    EXPECT_EQ(LanguageOfARun(data.Path(), "", "es"), "es") << "back to the system's";
    engine::SetLanguage("en");
}

TEST(Settings, AStoredValueOutOfRangeReadsAsItsDefaultWithOneLineNamingTheKey) {
    struct Case {
        const char* key;
        int stored;
        std::function<bool()> readsDefault;
        // What the system asks for, handed to Load. Reduced motion is the one setting here whose
        // default follows it, so its case passes true and expects true.
        bool systemReducedMotion = false;
    };
    // The language has a case on each side of its range: 10 is one past the last choice, 9, and -3
    // lies below 0. The lowest int is written as -2147483647 - 1 because 2147483648 does not fit
    // an int, so negating it would give a wider type.
    const Case cases[] = {
        {"isMusic", 2, [] { return GlobalValue::isMusic; }},
        {"isSound", -1, [] { return GlobalValue::isSound; }},
        {"settingLanguage", 10, [] { return Settings::language == 0; }},
        {"settingLanguage", -3, [] { return Settings::language == 0; }},
        {"settingTextSize", 2, [] { return !Settings::largeText; }},
        {"settingHighContrast", 99, [] { return !Settings::highContrast; }},
        {"settingReducedMotion", 5, [] { return Settings::reducedMotion; }, true},
        {"settingRelaxedClock", -2147483647 - 1, [] { return !Settings::relaxedClock; }},
        {"settingVibration", 3, [] { return !Settings::vibration; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        auto prefs = engine::Store::OpenInMemory();
        prefs->SetInt(c.key, c.stored);
        // Music and sound default to on. Clearing them first means a true afterwards was written
        // by Load and not left over from an earlier case.
        GlobalValue::isMusic = GlobalValue::isSound = false;
        engine::LogCapture log;
        Settings::Load(*prefs, c.systemReducedMotion);
        EXPECT_TRUE(c.readsDefault());
        // Exactly one line also means that the keys absent from this store are read as defaults
        // without a word. It is an ASSERT because the first line is read next.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(std::string("\"") + c.key + "\""), std::string::npos)
            << log.Lines()[0];
        // No case stores 0, so the fallback of 0 would give away a key that Load had deleted.
        EXPECT_EQ(prefs->GetInt(c.key, 0), c.stored) << "the store is left as it was";
    }
    // In range, nothing is said.
    auto prefs = engine::Store::OpenInMemory();
    // The highest language choice, so the upper end of the range is shown to be accepted.
    prefs->SetInt("settingLanguage", 9);
    // A stored 0 against a system that asks for reduced motion: the two disagree, which tells a
    // real choice of "off" from a key that is not there.
    prefs->SetInt("settingReducedMotion", 0);
    engine::LogCapture log;
    Settings::Load(*prefs, true);
    EXPECT_EQ(Settings::ChosenLanguage(), "ru");
    EXPECT_FALSE(Settings::reducedMotion) << "the player's choice wins over the system's";
    EXPECT_TRUE(log.Lines().empty());
    // This test has loaded the fields directly, with language 9 among them, so it resets them
    // itself.
    Settings::ResetSession();
}

// The first easy level, started, with the relaxed clock as given.
void StartLevel(TestGame& g, bool relaxed) {
    ASSERT_TRUE(g.StartSession({"Home"}));
    // Set before the mode is loaded, so the level runs under this clock from its first moment.
    Settings::SetRelaxedClock(g.Store(), relaxed);
    g.LoadMode("ClassicEasy");
    // Time for the start panel to come up; its play button is pressed next.
    g.Do({{"cmd", "step"}, {"seconds", 8}});
    g.Do({{"cmd", "press"}, {"object", "Canvas/Panels/StartUI/Card/PlayButton"}});
    g.Do({{"cmd", "step"}, {"frames", 1}});
    ASSERT_EQ(g.Game().State, GameState::Playing);
}

// Needs a level being played. The board is cut down to one pair, linked at the first two cells of
// the top row, and half a second lets the win take effect before the state is checked.
void WinLevel(TestGame& g) {
    g.LeaveOnePair();
    g.Link(0, 0, 0, 1);
    g.Do({{"cmd", "step"}, {"seconds", 0.5}});
    ASSERT_EQ(g.Game().State, GameState::GameSuccess);
}

TEST(Settings, TheRelaxedClockRunsAtHalfSpeedAndItsLevelsAreNotRecorded) {
    for (bool relaxed : {false, true}) {
        SCOPED_TRACE(relaxed ? "relaxed" : "normal");
        TestGame g;
        StartLevel(g, relaxed);
        const float before = g.Game().time;
        g.Do({{"cmd", "step"}, {"seconds", 10}});
        // Ten seconds of game steps add 10 to the level's time normally and 5 when relaxed. The
        // tolerance allows for the steps being whole frames.
        EXPECT_NEAR(g.Game().time - before, relaxed ? 5.0 : 10.0, 0.05);
        WinLevel(g);
        const Json prefs = g.Do({{"cmd", "prefs"}})["prefs"];
        // Looks for the keys rather than their values, because an unrecorded level must leave no
        // entry at all.
        for (const char* key :
             {"Classic EasyReach", "Classic EasyHighScore", "Classic EasyCurrentScore"})
            EXPECT_EQ(prefs.contains(key), !relaxed) << key;
        // The level goes on in the session all the same.
        g.Game().Next();
        g.Do({{"cmd", "step"}, {"seconds", 6}});
        EXPECT_EQ(g.Game().CurrentLevel, 2);
        // The one link made in WinLevel is worth 10, and it carries over to level 2 although a
        // relaxed level stored nothing.
        EXPECT_EQ(g.Game().Score, 10) << "the score goes with it";
    }
}

// Switched on from the pause panel for the rest of a level, relaxed play still counts.
TEST(Settings, ALevelPlayedPartlyRelaxedIsNotRecorded) {
    TestGame g;
    StartLevel(g, false);
    g.Do({{"cmd", "step"}, {"seconds", 1}});
    Settings::SetRelaxedClock(g.Store(), true);
    g.Do({{"cmd", "step"}, {"seconds", 1}});
    // Off again before the win, so the switch reads "normal" at the moment of recording. The level
    // must remember the relaxed second in its middle for the check below to hold.
    Settings::SetRelaxedClock(g.Store(), false);
    WinLevel(g);
    EXPECT_FALSE(g.Do({{"cmd", "prefs"}})["prefs"].contains("Classic EasyReach"));
}

// The largest turn and the range of sizes an object shows over `seconds`, frame by frame.
struct Seen {
    // The smallest size starts huge and the largest at 0, so the first frame watched replaces
    // both.
    float turn = 0, smallest = 1e9f, largest = 0;
};
// Plays the frames itself, so the game moves on by `seconds` while it watches. A turn counts the
// same in either direction, and size is judged by the x scale alone.
Seen Watch(TestGame& g, const engine::Object& o, double seconds) {
    Seen seen;
    for (double t = 0; t < seconds; t += TestGame::kFrame) {
        g.Frame();
        seen.turn = std::max(seen.turn, std::abs(o.visualRotation));
        seen.smallest = std::min(seen.smallest, o.visualScale.x);
        seen.largest = std::max(seen.largest, o.visualScale.x);
    }
    return seen;
}

TEST(Settings, ReducedMotionRemovesShakesPulsesSpinsAndFlights) {
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "full motion");
        TestGame g;
        ASSERT_TRUE(g.StartPractice());
        g.Settle();
        // Set in the engine directly, after the practice board is up and settled, so that only the
        // animations triggered below differ between the two passes.
        engine::SetReducedMotion(reduced);
        OnetItem& tile = *g.TileAt(0, 0);
        tile.wrongEffect->GetComponent<engine::Animator>()->SetTrigger("flash");
        const Seen shake = Watch(g, *tile.wrongEffect, 0.45);
        // Comparing with !reduced checks both passes: an animation that never ran would satisfy
        // the reduced one but fail under full motion.
        EXPECT_EQ(shake.turn > 1, !reduced) << "the wrong pair's shake";
        tile.anim()->SetTrigger("hint");
        const Seen pulse = Watch(g, *tile.GetObject(), 1.0);
        EXPECT_EQ(pulse.largest - pulse.smallest > 0.1f, !reduced) << "the hint's pulse";
        if (reduced) {
            // The smallest size over the whole second is above 1.2, so under reduced motion the
            // tile is enlarged from the first frame and does not grow into it.
            EXPECT_GT(pulse.smallest, 1.2f) << "the hint still stands out, still";
        }
        tile.anim()->SetTrigger("swap");
        EXPECT_EQ(Watch(g, *tile.GetObject(), 0.35).turn > 1, !reduced) << "the swap's spin";

        Moving& glide = *tile.GetObject()->GetComponent<Moving>();
        // Three units below the tile's place, too far for a normal fall to cover in the single
        // frame played next.
        glide.Init(tile.GetObject()->WorldPosition() + engine::Vec3{0, -3, 0});
        glide.SetEnabled(true);
        g.Frame();
        EXPECT_EQ(glide.Arrived(), reduced) << "a falling tile lands at once";
        engine::SetReducedMotion(false);
    }
}

TEST(Settings, HighContrastGivesTilesStrongEdgesAndTheBoardADarkerGround) {
    TestGame g;
    ASSERT_TRUE(g.StartPractice());
    g.Settle();
    auto* ground = g.Get<engine::Image>("Canvas/Background");
    auto* face = g.TileAt(0, 0)->GetObject()->GetComponent<engine::Image>();
    ASSERT_TRUE(ground && face);
    // A copy taken before any switching, since the ground's colour itself changes below.
    const engine::Color own = ground->color;
    // On first, then off, so the second pass proves that the plain sprite and the exact old colour
    // come back.
    for (bool on : {true, false}) {
        Settings::SetHighContrast(g.Store(), on);
        g.Frame();
        EXPECT_EQ(face->sprite.name, on ? "ui:tile_strong" : "ui:tile");
        // The sum of the three channels serves as brightness; high contrast must bring it below
        // half of the normal sum.
        const float light = ground->color.r + ground->color.g + ground->color.b;
        if (on) {
            EXPECT_LT(light, (own.r + own.g + own.b) / 2) << "a darker board";
        } else {
            EXPECT_EQ(ground->color, own);
        }
    }
    // A picked tile keeps its picked face under high contrast.
    Settings::SetHighContrast(g.Store(), true);
    g.Game().StartGame();
    g.Tap(0, 0);
    g.Frame();
    EXPECT_EQ(face->sprite.name, "ui:tile_picked");
}

TEST(Settings, AWrongPairBuzzesOnlyWhenThePlayerWantsIt) {
    for (bool wanted : {false, true}) {
        TestGame g;
        ASSERT_TRUE(g.StartPractice());
        g.Play();
        // Written to the field alone, without the store, which is enough for the running game.
        Settings::vibration = wanted;
        std::vector<std::string> rows(g.Board().Rows(), std::string(g.Board().Columns(), '.'));
        // Two of each letter, set crosswise: a b over b a. Linking the first two cells of the top
        // row therefore joins an "a" to a "b", a wrong pair.
        rows[0][0] = rows[1][1] = 'a';
        rows[0][1] = rows[1][0] = 'b';
        g.Layout(rows);
        g.Link(0, 0, 0, 1);
        // The whole list is compared: one buzz of the given length when wanted, and not a single
        // entry otherwise.
        EXPECT_EQ(engine::Vibrations(),
                  wanted ? std::vector<int>{OnetItem::kWrongPairBuzzMs} : std::vector<int>{});
    }
}

}  // namespace
}  // namespace onet

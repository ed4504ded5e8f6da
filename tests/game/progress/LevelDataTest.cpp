// The level sets as data: every board of every set of the play screen builds
// and deals within its frame on screens of several shapes, the sets keep the
// promises of their names, and bad level data is refused when it is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "engine/data/SceneReader.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Widget.h"
#include "game/Register.h"
#include "game/board/HandleGameplay.h"
#include "game/progress/GameModeManager.h"
#include "game/progress/GameMode_Classic.h"
#include "game/tiles/OnetItem.h"
#include "tests/TempDir.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

namespace fs = std::filesystem;
using testing::TestGame;

// Collects the six sets through the picker's fields, classic ones first. The pointers belong to
// the scene and hold only as long as the given game does.
std::vector<GameMode_Classic*> AllSets(TestGame& play) {
    GameModeManager* picker = play.World().FindObjectOfType<GameModeManager>();
    EXPECT_NE(picker, nullptr);
    std::vector<GameMode_Classic*> sets;
    for (engine::Object* o :
         {picker->_ClassicEasy, picker->_ClassicMedium, picker->_ClassicHard,
          picker->ArcadeNoMistake, picker->ArcadeExplosion, picker->ArcadeTimeChallenge})
        sets.push_back(o->GetComponent<GameMode_Classic>());
    return sets;
}

// Switches one board on alone, lets it deal, and checks what it built.
void CheckBoard(TestGame& play, GameMode_Classic& set, HandleGameplay& board,
                const std::string& where) {
    SCOPED_TRACE(where);
    set.SetEnabled(false);  // its start would switch on the stored level instead
    set.GetObject()->SetActive(true);
    board.GetObject()->SetActive(true);
    play.Frames(1);

    std::vector<OnetItem*> tiles = board.onetItems;
    // The tile list is filled when the board deals, so this also shows that the one frame above
    // was enough.
    ASSERT_EQ(static_cast<int>(tiles.size()), board.Rows() * board.Columns());
    ASSERT_EQ(tiles.size() % 2, 0u);

    // Leaving the locked extras aside, every picture stands on an even number of tiles.
    std::map<int, int> free, locked;
    // Counts tiles by picture in one of two maps, chosen by the lock; a picture seen for the first
    // time starts from zero. A picture may appear in both.
    for (OnetItem* t : tiles) (t->IsLocked() ? locked : free)[t->ID]++;
    // A board can't show more pictures than it has sprites: a maximum of 6 with 4 sprites gives 4.
    int pictures = std::min(board.maxTypeOfItems, static_cast<int>(board.itemSprites.size()));
    EXPECT_EQ(static_cast<int>(free.size()), pictures);
    // Tiles leave in pairs, so an odd count would strand one tile and the board could never be
    // emptied.
    for (auto& [id, count] : free)
        EXPECT_TRUE(count >= 2 && count % 2 == 0) << "picture " << id << ": " << count;
    int lockedTiles = 0;
    for (auto& [id, count] : locked) lockedTiles += count;
    // Locked tiles come in couples, so a setting of 3 means 6 tiles. In the other modes there must
    // be none, whatever the field holds.
    EXPECT_EQ(lockedTiles,
              board.Mode == GameMode::Explosion ? 2 * board.ArcadeExplosionItemsLockedCouple : 0);

    // The grid stands inside the board's frame and on the screen's width.
    engine::WorldRect frame = engine::WorldRectOf(*board.GetObject());
    // Edges are worked out as centre plus or minus half the size, in floats, so a cell flush with
    // the frame may miss it by a rounding error.
    const float slack = 1e-3f;
    for (OnetItem* t : tiles) {
        engine::WorldRect cell = engine::WorldRectOf(*t->GetObject());
        EXPECT_GE(cell.center.x - cell.size.x / 2, frame.center.x - frame.size.x / 2 - slack)
            << t->GetObject()->Name();
        EXPECT_LE(cell.center.x + cell.size.x / 2, frame.center.x + frame.size.x / 2 + slack)
            << t->GetObject()->Name();
        EXPECT_LE(cell.center.y + cell.size.y / 2, frame.center.y + frame.size.y / 2 + slack)
            << t->GetObject()->Name();
        EXPECT_GE(cell.center.y - cell.size.y / 2, frame.center.y - frame.size.y / 2 - slack)
            << t->GetObject()->Name();
    }

    // Clears the way for the next board, which must deal alone. The board is destroyed here, so
    // its entry in the set's Levels must not be used afterwards; the caller visits each level
    // once.
    board.GetObject()->SetActive(false);
    set.GetObject()->SetActive(false);
    play.World().Destroy(board.GetObject());
    play.Frames(1);
}

TEST(LevelData, EveryBoardOfEverySetBuildsAndDealsInsideItsFrameOnEveryScreenShape) {
    // 9:16, 9:20, 10:16, 2:3 and 3:4: the last three shrink the cells and the last two add columns.
    const std::pair<int, int> screens[] = {
        {1080, 1920}, {1080, 2400}, {1200, 1920}, {1280, 1920}, {1536, 2048}};
    for (auto [w, h] : screens) {
        std::string screen = std::to_string(w) + "x" + std::to_string(h);
        // Each screen shape gets a game of its own, because the checks destroy the boards and the
        // window size is given when the game is made.
        TestGame play(w, h);
        ASSERT_TRUE(play.StartSession()) << screen;
        play.Frames(1);
        std::vector<GameMode_Classic*> sets = AllSets(play);
        // The session may have switched on a set and a board by itself. With all of them off,
        // CheckBoard decides which single board runs.
        for (GameMode_Classic* set : sets) set->GetObject()->SetActive(false);
        for (HandleGameplay* b : play.World().FindObjectsOfType<HandleGameplay>())
            b->GetObject()->SetActive(false);
        for (GameMode_Classic* set : sets)
            for (size_t k = 0; k < set->Levels.size(); ++k)
                CheckBoard(play, *set, *set->Levels[k],
                           screen + " " + set->GameModeName + " level " + std::to_string(k + 1));
    }
}

// Gravity, explosions and difficulty: what the sets promise the player.
TEST(LevelData, TheSetsRiseInDifficultyAndShowEveryRule) {
    TestGame play;
    ASSERT_TRUE(play.StartSession());
    // Gathered over all the sets together, so a single set need not show every direction.
    std::set<ArcadeGravityDirection> directions;
    std::map<std::string, GameMode> modeOf = {{"Classic Easy", GameMode::ClassicEasy},
                                              {"Classic Medium", GameMode::ClassicMedium},
                                              {"Classic Hard", GameMode::ClassicHard},
                                              {"Arcade NoMistake", GameMode::NoMistake},
                                              {"Arcade Explosion", GameMode::Explosion},
                                              {"Arcade TimeChallenge", GameMode::TimeChallenge}};
    for (GameMode_Classic* set : AllSets(play)) {
        SCOPED_TRACE(set->GameModeName);
        // Stops on an unknown name, because the lookup by brackets further down would quietly add
        // it with a default mode.
        ASSERT_TRUE(modeOf.count(set->GameModeName));
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the name begins with "Classic".
        bool classic = set->GameModeName.rfind("Classic", 0) == 0;
        EXPECT_GE(set->Levels.size(), classic ? 20u : 10u);
        EXPECT_FALSE(set->Message.empty());
        const HandleGameplay& first = *set->Levels.front();
        const HandleGameplay& last = *set->Levels.back();
        // These boards have not dealt, so the tile count is worked out from their settings. The
        // named sizes take their fixed rows and columns and ignore the board's own; any other size
        // multiplies the two fields, so 4 by 4 gives 16.
        auto tiles = [](const HandleGameplay& b) {
            switch (b.matrixSize) {
                case MatrixSize::Large:
                    return MatrixDefault::LargeRow * MatrixDefault::LargeColumn;
                case MatrixSize::Medium:
                    return MatrixDefault::MediumRow * MatrixDefault::MediumColumn;
                case MatrixSize::Small:
                    return MatrixDefault::SmallRow * MatrixDefault::SmallColumn;
                default:
                    return b.rowItems * b.columnItem;
            }
        };
        // Only the two ends are compared, so a level in between may be smaller or have fewer
        // pictures than the one before it.
        EXPECT_GT(tiles(last), tiles(first));
        EXPECT_GT(last.maxTypeOfItems, first.maxTypeOfItems);
        bool someGravity = false;
        for (size_t k = 0; k < set->Levels.size(); ++k) {
            const HandleGameplay& b = *set->Levels[k];
            EXPECT_EQ(b.Mode, modeOf[set->GameModeName]) << "level " << k + 1;
            EXPECT_FALSE(b.GetObject()->ActiveSelf())
                << "level " << k + 1 << " must start switched off";
            if (b._ArcadeGravityDirection != ArcadeGravityDirection::None) {
                someGravity = true;
                directions.insert(b._ArcadeGravityDirection);
            }
            // Level 1 has no predecessor to compare with. Neighbouring levels may be equal here;
            // the check after the loop asks for a real rise from first to last.
            if (k > 0 && (b.Mode == GameMode::Explosion || b.Mode == GameMode::TimeChallenge)) {
                EXPECT_GE(b.ArcadeExplosionItems, set->Levels[k - 1]->ArcadeExplosionItems)
                    << "level " << k + 1;
            }
            if (k > 0 && b.Mode == GameMode::Explosion) {
                EXPECT_GE(b.ArcadeExplosionItemsLockedCouple,
                          set->Levels[k - 1]->ArcadeExplosionItemsLockedCouple);
            }
        }
        EXPECT_TRUE(someGravity);
        EXPECT_FALSE(first._ArcadeGravityDirection != ArcadeGravityDirection::None)
            << "level 1 has no falling tiles";
        if (first.Mode == GameMode::Explosion) {
            // The first explosion level must already have a locked couple, so the rule is on show
            // from the start.
            EXPECT_GE(first.ArcadeExplosionItemsLockedCouple, 1);
            EXPECT_LT(first.ArcadeExplosionItemsLockedCouple,
                      last.ArcadeExplosionItemsLockedCouple);
        }
        if (first.Mode == GameMode::Explosion || first.Mode == GameMode::TimeChallenge) {
            EXPECT_LT(first.ArcadeExplosionItems, last.ArcadeExplosionItems);
        }
    }
    // None is never put into the set, so four entries means four real directions.
    EXPECT_EQ(directions.size(), 4u) << "every direction of fall appears somewhere";
}

// A copy of the game's templates in a temporary assets folder, with level files of a test's own.
class BadLevelData : public ::testing::Test {
protected:
    void SetUp() override {
        // This fixture starts no game, so it registers the component types itself before any JSON
        // names them.
        RegisterGameTypes();
        // Working on a copy lets a test rewrite a template without touching the real assets.
        fs::copy(fs::path(ONET_ASSETS_DIR) / "templates", fs::path(assets_.Path()) / "templates",
                 fs::copy_options::recursive);
        fs::create_directories(fs::path(assets_.Path()) / "levels");
    }
    void WriteLevels(const std::string& name, const std::string& json) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a test reads it. It would not create a missing folder, which is why SetUp makes
        // "levels".
        std::ofstream(fs::path(assets_.Path()) / "levels" / (name + ".json")) << json;
    }
    // Reads a scene of one level set; the reader's error, or "".
    std::string ReadSet(const std::string& name) {
        // A new library for each call, so it starts with nothing read earlier and sees the files
        // as they are now.
        engine::TemplateLibrary templates(assets_.Path());
        std::vector<std::unique_ptr<engine::Object>> out;
        // The name is used twice: "Empty" gives a canvas whose child is made from the template
        // "levels/Empty" and is itself called "Empty". Error texts can therefore be checked for
        // both the file and the object's path.
        std::string scene =
            R"({"objects": [{"name": "Canvas", "children": [{"template": "levels/)" + name +
            R"(", "name": ")" + name + R"("}]}]})";
        return engine::ReadSceneText(scene, "play.json", templates, out);
    }
    testing::TempDir assets_;
};

// A board that is fine by itself: switched off, 16 tiles, and 6 pictures that need at least 12 of
// them. When a set built around it is refused, the cause lies in the set.
const char* const kBoard = R"({"template": "templates/Board", "name": "Level01", "active": false,
  "set": {"HandleGameplay": {"Mode": "ClassicEasy", "_ArcadeGravityDirection": "None", "rowItems": 4, "columnItem": 4,
                              "maxTypeOfItems": 6}}})";

TEST_F(BadLevelData, ASetWithoutLevelsIsRefusedByName) {
    WriteLevels("Empty", R"({"name": "Empty", "components": [
      {"type": "GameMode_Classic", "GameModeName": "Classic Empty", "Levels": []}]})");
    std::string error = ReadSet("Empty");
    // The error has to lead a level author to the spot, so the file, the component and the reason
    // are each looked for separately.
    EXPECT_NE(error.find("levels/Empty.json"), std::string::npos) << error;
    EXPECT_NE(error.find("GameMode_Classic"), std::string::npos) << error;
    EXPECT_NE(error.find("\"Classic Empty\" has no levels"), std::string::npos) << error;
}

TEST_F(BadLevelData, ALevelThatIsNotABoardIsRefusedWithItsPlace) {
    // Title exists, so the reference itself resolves; it is refused because that object carries a
    // Text and no board. Level01 is a good entry, which shows that a later entry is checked too.
    WriteLevels("NotABoard",
                std::string(R"({"name": "NotABoard", "components": [
      {"type": "GameMode_Classic", "GameModeName": "Classic Odd", "Levels": ["Level01", "Title"]}],
      "children": [)") +
                    kBoard +
                    R"(, {"name": "Title", "components": [{"type": "Text", "text": "hi"}]}]})");
    std::string error = ReadSet("NotABoard");
    EXPECT_NE(error.find("levels/NotABoard.json"), std::string::npos) << error;
    EXPECT_NE(error.find("GameMode_Classic.Levels"), std::string::npos) << error;
    EXPECT_NE(error.find("\"NotABoard/Title\" has no component of the needed type"),
              std::string::npos)
        << error;
}

TEST_F(BadLevelData, AMissingLevelOrAnEmptyEntryIsRefused) {
    WriteLevels("Dangling", std::string(R"({"name": "Dangling", "components": [
      {"type": "GameMode_Classic", "Levels": ["Level01", "Level02"]}], "children": [)") +
                                kBoard + "]}");
    EXPECT_NE(ReadSet("Dangling").find("dangling reference: no object at \"Level02\""),
              std::string::npos);
    // A null entry names no object at all, unlike the dangling name above, so it has a message of
    // its own. Entries count from 0 and levels from 1, hence entry 1 is level 2.
    WriteLevels("Hole", std::string(R"({"name": "Hole", "components": [
      {"type": "GameMode_Classic", "Levels": ["Level01", null]}], "children": [)") +
                            kBoard + "]}");
    EXPECT_NE(ReadSet("Hole").find("Levels entry 1 (level 2) is empty"), std::string::npos)
        << ReadSet("Hole");
}

TEST_F(BadLevelData, ABoardSwitchedOnInTheFileIsRefused) {
    // Unlike kBoard, this one leaves out "active": false. Its size and pictures are the same, so
    // the switch is what gets it refused.
    WriteLevels(
        "Lit",
        R"({"name": "Lit", "components": [{"type": "GameMode_Classic", "Levels": ["Level01"]}],
      "children": [{"template": "templates/Board", "name": "Level01",
        "set": {"HandleGameplay": {"rowItems": 4, "columnItem": 4, "maxTypeOfItems": 6}}}]})");
    std::string error = ReadSet("Lit");
    EXPECT_NE(error.find("\"Level01\", must start switched off"), std::string::npos) << error;
}

TEST_F(BadLevelData, ABoardBeyondTheDealLimitsIsRefusedInItsLevelFile) {
    // Three by three is 9 tiles, which can't be paired off. The board is switched off as required,
    // so that other check does not get in the way.
    WriteLevels(
        "Odd",
        R"({"name": "Odd", "components": [{"type": "GameMode_Classic", "Levels": ["Level01"]}],
      "children": [{"template": "templates/Board", "name": "Level01", "active": false,
        "set": {"HandleGameplay": {"rowItems": 3, "columnItem": 3}}}]})");
    std::string error = ReadSet("Odd");
    EXPECT_NE(error.find("Odd/Level01"), std::string::npos) << error;
    EXPECT_NE(error.find("must be even"), std::string::npos) << error;
}

TEST_F(BadLevelData, ABoardWhoseTilesAreBoardsIsRefusedWhenRead) {
    // Every tile would be another board, dealing boards without end on the first frame.
    std::string board;
    {
        // The inner block closes the input stream before the same file is opened again for
        // writing.
        std::ifstream in(fs::path(assets_.Path()) / "templates" / "Board.json");
        board.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string tile = "\"onetObj\": \"Tile\"";
    // The text must match the template to the letter, spaces included. If the template's wording
    // changes, the test stops here, since a replace at a position that was not found would throw.
    ASSERT_NE(board.find(tile), std::string::npos);
    board.replace(board.find(tile), tile.size(), "\"onetObj\": \"Board\"");
    std::ofstream(fs::path(assets_.Path()) / "templates" / "Board.json") << board;
    WriteLevels("Boards", std::string(R"({"name": "Boards", "components": [
      {"type": "GameMode_Classic", "Levels": ["Level01"]}], "children": [)") +
                              kBoard + "]}");
    std::string error = ReadSet("Boards");
    EXPECT_NE(
        error.find("templates/Board.json: object \"Board\", field \"HandleGameplay.onetObj\""),
        std::string::npos)
        << error;
    // Board now names itself as its tile, and the reader must report the loop while reading,
    // before any board exists to deal.
    EXPECT_NE(error.find("template \"Board\" includes itself"), std::string::npos) << error;
}

TEST_F(BadLevelData, ThePickerNeedsALevelSetForEveryMode) {
    WriteLevels("One", std::string(R"({"name": "One", "components": [
      {"type": "GameMode_Classic", "Levels": ["Level01"]}], "children": [)") +
                           kBoard + "]}");
    // One library serves all the reads below, as the files don't change between them.
    engine::TemplateLibrary templates(assets_.Path());
    // Builds a picker from the given fields beside two children: One, a proper level set, and
    // Plain, an object with no components.
    auto read = [&](const std::string& fields) {
        std::vector<std::unique_ptr<engine::Object>> out;
        std::string scene =
            R"({"objects": [{"name": "Levels", "components": [{"type": "GameModeManager", )" +
            fields + R"(}], "children": [{"template": "levels/One", "name": "One"},
                            {"name": "Plain"}]}]})";
        return engine::ReadSceneText(scene, "play.json", templates, out);
    };
    // Five of the six fields; they may all point at the same set. Each read below differs only in
    // what it does with the sixth.
    std::string all =
        R"("_ClassicEasy": "Levels/One", "_ClassicMedium": "Levels/One", "_ClassicHard": "Levels/One",
        "ArcadeNoMistake": "Levels/One", "ArcadeExplosion": "Levels/One")";
    // The complete picker is accepted first, so the two refusals that follow can be put down to
    // the sixth field alone: once left out, once pointing at Plain.
    EXPECT_EQ(read(all + R"(, "ArcadeTimeChallenge": "Levels/One")"), "");
    EXPECT_NE(read(all).find("ArcadeTimeChallenge is not set"), std::string::npos) << read(all);
    std::string plain = read(all + R"(, "ArcadeTimeChallenge": "Levels/Plain")");
    EXPECT_NE(plain.find("\"Levels/Plain\" is not a level set"), std::string::npos) << plain;
}

}  // namespace
}  // namespace onet

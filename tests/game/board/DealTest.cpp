// The deal over many seeds, per mode: pairs of every picture, locks only on explosion
// boards, explosion marks only where the mode has them; and the boards whose settings
// would give no proper deal, refused when their scene is read.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/ui/Image.h"
#include "tests/fixtures/BoardScene.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::BoardScene;
using testing::TestGame;

// Raw counts from one dealt board. An ID whose tiles are all locked has an entry in allPerId but
// none in unlockedPerId, so a loop over the latter passes it by.
struct Dealt {
    int tiles = 0, locked = 0, explosion = 0;
    std::map<int, int> unlockedPerId, allPerId;
    // Sets keep distinct sprite names, so a size of 1 means that every tile with that ID shows the
    // same picture.
    std::map<int, std::set<std::string>> spritesPerId;
};

// Reads the board as it stands, so both callers run FirstFrame first. It asserts nothing itself,
// which lets each test hold the same counts to its own limits.
Dealt ReadDeal(HandleGameplay& board) {
    Dealt d;
    for (OnetItem* t : board.onetItems) {
        ++d.tiles;
        ++d.allPerId[t->ID];
        // Locked tiles stay out of the per-picture parity count. The explosion mark is counted
        // apart from the lock, so one tile can add to both totals.
        if (t->IsLocked())
            ++d.locked;
        else
            ++d.unlockedPerId[t->ID];
        if (t->IsExplosion()) ++d.explosion;
        d.spritesPerId[t->ID].insert(t->itemImage->sprite.name);
    }
    return d;
}

// Builds the inside of a JSON object without its braces, the form BoardScene is given throughout
// these tests. The mode is pasted in unescaped, so it must be plain text.
std::string Fields(const std::string& mode, const std::string& more = "") {
    return "\"Mode\": \"" + mode + "\", \"matrixSize\": \"Small\"" +
           (more.empty() ? "" : ", " + more);
}

// The worked board: Small (84 tiles), the template's 48 pictures, at most 30 of them.
TEST(Deal, InvariantsPerModeOverManySeeds) {
    const char* modes[] = {"ClassicEasy", "ClassicMedium", "ClassicHard", "Gravity",
                           "Explosion",   "TimeChallenge", "NoMistake"};
    for (const char* mode : modes) {
        const bool explosionBoard = std::string(mode) == "Explosion";
        // Marks and locks are separate expectations: a TimeChallenge board must have marked tiles
        // but no locked ones, an Explosion board both.
        const bool marks = explosionBoard || std::string(mode) == "TimeChallenge";
        for (std::uint64_t seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(std::string(mode) + " seed " + std::to_string(seed));
            // A new game for each seed gives every deal its own board and log, so the log checks
            // below can't match lines from an earlier seed.
            TestGame w(1080, 1920, seed);
            ASSERT_EQ(w.LoadText(BoardScene(Fields(mode))), "");
            w.FirstFrame();
            Dealt d = ReadDeal(w.Board());
            EXPECT_EQ(d.tiles, 84);
            // 84 tiles make 42 pairs. One pair for each of 30 pictures leaves 12 pairs that must
            // repeat a picture.
            EXPECT_EQ(d.allPerId.size(), 30u) << "30 distinct pictures";
            // The map is sorted by ID, so 30 distinct keys running from 0 to 29 prove that no ID
            // in between is missing.
            EXPECT_EQ(d.allPerId.begin()->first, 0);
            EXPECT_EQ(d.allPerId.rbegin()->first, 29);
            for (auto& [id, n] : d.unlockedPerId)
                EXPECT_EQ(n % 2, 0) << "picture " << id << " on " << n << " tiles";
            // Covers locked tiles too, so a picture found only on locked tiles must still appear
            // at least twice.
            for (auto& [id, n] : d.allPerId) EXPECT_GE(n, 2) << "picture " << id;
            for (auto& [id, names] : d.spritesPerId)
                EXPECT_EQ(names.size(), 1u) << "one picture per ID " << id;
            // Counts tiles, not pairs: the one locked couple an Explosion board has here gives 2.
            EXPECT_EQ(d.locked, explosionBoard ? 2 : 0);
            if (marks) {
                EXPECT_GE(d.explosion, 1);
                EXPECT_LE(d.explosion, 2);
            } else {
                EXPECT_EQ(d.explosion, 0);
            }
            EXPECT_TRUE(w.Log().Contains(mode));
            // Matched literally, with no space between the first 84 and the next word; rewording
            // that log line breaks this check.
            EXPECT_TRUE(w.Log().Contains("mixedListOnet size: 84onetItem size: 84"));
            // Comparing with the flag checks both directions: the line must be there on Explosion
            // boards and absent in the other modes.
            EXPECT_EQ(w.Log().Contains("XXXX84"), explosionBoard);
        }
    }
}

// The cases below fill this by position, so a field added or moved here has to be matched in each
// of them.
struct SettingCase {
    const char* name;
    std::string fields;
    int pictures;       // distinct pictures expected
    int maxPerPicture;  // most tiles of one picture (0: no bound)
    int locked;
    // An upper bound on marked tiles, not an exact count; 0 means none may be marked.
    int maxExplosion;
    bool xxxxLine;
};

TEST(Deal, SettingsAtTheirEdges) {
    // The cases using this list leave maxTypeOfItems at the template's 30, so the five entries
    // decide how many pictures appear.
    const std::string five =
        "\"itemSprites\": [\"emoji:🍎\", \"emoji:🍊\", \"emoji:🍋\", \"emoji:🍉\", \"emoji:🍇\"]";
    // Several cases sit exactly on the limit that pictures plus locked pairs may not exceed half
    // the tiles. On 4 × 4, half is 8: 8 pictures + 0 locked pairs fit, and so do 5 + 3.
    const SettingCase cases[] = {
        {"fewer pictures than maxTypeOfItems: all of them on the board",
         "\"matrixSize\": \"Custom\", \"rowItems\": 4, \"columnItem\": 6, " + five, 5, 0, 0, 0,
         false},
        {"half the tiles equal to the pictures: each exactly twice",
         "\"matrixSize\": \"Custom\", \"rowItems\": 2, \"columnItem\": 5, " + five, 5, 2, 0, 0,
         false},
        {"no locked pairs on an explosion board: no lock, no XXXX line",
         "\"Mode\": \"Explosion\", \"matrixSize\": \"Custom\", \"rowItems\": 4, \"columnItem\": 4, "
         "\"maxTypeOfItems\": 8, \"ArcadeExplosionItemsLockedCouple\": 0",
         8, 0, 0, 2, false},
        {"three locked pairs: six locked tiles",
         "\"Mode\": \"Explosion\", \"matrixSize\": \"Custom\", \"rowItems\": 4, \"columnItem\": 4, "
         "\"maxTypeOfItems\": 5, \"ArcadeExplosionItemsLockedCouple\": 3",
         5, 0, 6, 2, true},
        {"no explosion items: nothing marked",
         "\"Mode\": \"TimeChallenge\", \"matrixSize\": \"Small\", \"ArcadeExplosionItems\": 0", 30,
         0, 0, 0, false},
        {"a two-tile board with one picture",
         "\"matrixSize\": \"Custom\", \"rowItems\": 1, \"columnItem\": 2, "
         "\"maxTypeOfItems\": 1",
         1, 2, 0, 0, false},
    };
    for (const SettingCase& c : cases) {
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            TestGame w(1080, 1920, seed);
            ASSERT_EQ(w.LoadText(BoardScene(c.fields)), "");
            w.FirstFrame();
            Dealt d = ReadDeal(w.Board());
            EXPECT_EQ(static_cast<int>(d.allPerId.size()), c.pictures);
            for (auto& [id, n] : d.unlockedPerId) EXPECT_EQ(n % 2, 0) << "picture " << id;
            // With 10 tiles and 5 pictures, a maximum of 2 per picture leaves only one possible
            // deal: each picture exactly twice.
            if (c.maxPerPicture) {
                for (auto& [id, n] : d.allPerId) EXPECT_LE(n, c.maxPerPicture) << "picture " << id;
            }
            EXPECT_EQ(d.locked, c.locked);
            EXPECT_LE(d.explosion, c.maxExplosion);
            if (c.maxExplosion == 0) {
                EXPECT_EQ(d.explosion, 0);
            }
            bool xxxx = false;
            // rfind with position 0 matches only at the start of a line, so XXXX further along
            // doesn't count. The tile number after it differs by case and is left out.
            for (const std::string& line : w.Log().Lines())
                xxxx = xxxx || line.rfind("XXXX", 0) == 0;
            EXPECT_EQ(xxxx, c.xxxxLine);
        }
    }
}

// The message may be just a part of the expected error, which lets a case give only its telling
// end, such as "= 10100 tiles, at most 10000".
struct LimitCase {
    std::string fields;
    const char* message;
};

// A deal these settings can't make is refused when the scene is read, naming the board
// and the limit; nothing of the scene is left running.
TEST(Deal, BoardsOutsideTheLimitsAreRefusedAtReadTime) {
    // The pair limits are passed by one: 8 + 1 = 9 against 8, and 30 + 13 = 43 against 42. 46341
    // squared is just above the largest 32-bit signed int, 2147483647, and 65536 × 65537 is above
    // 2^32, so a 32-bit product would show a different number in the message.
    const LimitCase cases[] = {
        {"\"rowItems\": 3, \"columnItem\": 5, \"maxTypeOfItems\": 2",
         "the number of tiles must be even, 3 × 5 = 15"},
        {"\"rowItems\": 1, \"columnItem\": 1, \"maxTypeOfItems\": 1",
         "a board needs at least two tiles, this one has 1"},
        {"\"rowItems\": 2, \"columnItem\": 2, \"maxTypeOfItems\": 3",
         "too many pictures for the board: 3 pictures + 0 locked pairs exceed half of its 4 tiles "
         "(limit 2)"},
        {"\"Mode\": \"Explosion\", \"rowItems\": 4, \"columnItem\": 4, \"maxTypeOfItems\": 8",
         "too many pictures for the board: 8 pictures + 1 locked pairs exceed half of its 16 tiles "
         "(limit 8)"},
        {"\"matrixSize\": \"Small\", \"Mode\": \"Explosion\", "
         "\"ArcadeExplosionItemsLockedCouple\": 13",
         "too many pictures for the board: 30 pictures + 13 locked pairs exceed half of its 84 "
         "tiles (limit 42)"},
        {"\"rowItems\": 2, \"columnItem\": 2, \"maxTypeOfItems\": 0",
         "maxTypeOfItems must be at least 1, it is 0"},
        {"\"rowItems\": 2, \"columnItem\": 2, \"maxTypeOfItems\": 1, \"itemSprites\": []",
         "itemSprites is empty: a board needs at least one picture"},
        // Grids past the tile limit, counted without wrapping.
        {"\"rowItems\": 46341, \"columnItem\": 46341",
         "the grid is too large: 46341 × 46341 = 2147488281 tiles, at most 10000"},
        {"\"rowItems\": 65536, \"columnItem\": 65537",
         "the grid is too large: 65536 × 65537 = 4295032832 tiles, at most 10000"},
        {"\"rowItems\": 10000, \"columnItem\": 10000", "= 100000000 tiles, at most 10000"},
        {"\"rowItems\": 101, \"columnItem\": 100", "= 10100 tiles, at most 10000"},
        {"\"Mode\": \"Explosion\", \"rowItems\": 4, \"columnItem\": 4, \"maxTypeOfItems\": 2, "
         "\"ArcadeExplosionItemsLockedCouple\": 2147483647",
         "2 pictures + 2147483647 locked pairs exceed half of its 16 tiles"},
        {"\"Mode\": \"Explosion\", \"rowItems\": 4, \"columnItem\": 4, \"ArcadeExplosionItems\": "
         "2147483647",
         "ArcadeExplosionItems may be at most 10000"},
        // Pictures the renderer has no art for.
        {"\"rowItems\": 2, \"columnItem\": 2, \"maxTypeOfItems\": 1, \"itemSprites\": "
         "[\"emoji:🍎\", \"x\"]",
         "itemSprites entry 1: \"x\" is not a picture"},
        {"\"rowItems\": 2, \"columnItem\": 2, \"maxTypeOfItems\": 1, \"itemSprites\": [\"\"]",
         "itemSprites entry 0: \"\" is not a picture"},
        {"\"rowItems\": 2, \"columnItem\": 2, \"maxTypeOfItems\": 1, \"itemSprites\": "
         "[\"ui:nothing\"]",
         "itemSprites entry 0: \"ui:nothing\" is not a picture"},
        {"\"rowItems\": 2, \"columnItem\": 2, \"maxTypeOfItems\": 1, \"itemSprites\": [\"emoji:\"]",
         "itemSprites entry 0: \"emoji:\" is not a picture"},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.fields);
        TestGame w;
        // LoadText returns the error text, and an empty string means the scene loaded.
        std::string error = w.LoadText(BoardScene(c.fields));
        // The place and the reason are checked separately, so a failure shows which half of the
        // message changed.
        EXPECT_NE(error.find("test.json: object \"Canvas/Levels/Board\", HandleGameplay: "),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // A refused scene must leave no root objects and neither static Instance set, since a
        // leftover pointer would outlive this case and reach the next one.
        EXPECT_TRUE(w.World().Roots().empty());
        EXPECT_EQ(HandleGameplay::Instance, nullptr);
        EXPECT_EQ(GameManager::Instance, nullptr);
    }
}

}  // namespace
}  // namespace onet

// Tiles falling towards the board's gravity side, on the practice board (10 rows × 6 columns).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Raycast.h"
#include "game/tiles/Moving.h"
#include "tests/fixtures/TestGame.h"

namespace onet::testing {
namespace {

using engine::Vec2;
using Json = nlohmann::json;

struct Cell {
    int r = 0, c = 0;
    bool operator==(const Cell&) const = default;
};

// Rounds to a cell even while the tile is between two, so the result alone does not prove that the
// tile rests there; OffCell measures the remainder.
Cell CellOf(HandleGameplay& board, OnetItem* t) {
    Cell cell;
    board.NearestCell(t->Centre(), cell.r, cell.c);
    return cell;
}

// How far a tile stands from the centre of the cell it is nearest to.
float OffCell(HandleGameplay& board, OnetItem* t) {
    Cell cell = CellOf(board, t);
    return engine::Distance(t->Centre(), board.CellCentre(cell.r, cell.c));
}

// Rows count downwards, so Down is dr = 1. One of the two steps is zero, and the tests read the
// axis from which one it is.
struct Fall {
    const char* gravity;
    int dr, dc;  // the direction of fall in cells
};

// GoogleTest finds this overload through the namespace of Fall, so it has to stay beside the type.
// Failures then show the direction's name instead of raw bytes.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.gravity;
}

class Falling : public ::testing::TestWithParam<Fall> {};

// Many removals, each followed by a fall: every line ends packed against its edge, in the
// order it had, and every tile stands exactly on a cell of its own line.
TEST_P(Falling, EachLinePacksAgainstItsEdgeInOrder) {
    const Fall fall = GetParam();
    TestGame s;
    ASSERT_TRUE(s.StartPractice(Json{{"_ArcadeGravityDirection", fall.gravity}}, 17));
    s.Play();
    HandleGameplay& board = s.Board();
    // A vertical fall keeps tiles in their column, so a line is a column and a place is a row; for
    // Left and Right the two swap roles.
    const bool columns = fall.dc == 0;
    std::map<OnetItem*, int> lineOf, placeOf;
    // Taken once, before the first removal, and not updated afterwards: later rounds are still
    // compared with the starting order. Entries of removed tiles stay in the maps but are no
    // longer looked up.
    for (OnetItem* t : board.onetItems) {
        Cell cell = CellOf(board, t);
        lineOf[t] = columns ? cell.c : cell.r;
        placeOf[t] = columns ? cell.r : cell.c;
    }
    std::mt19937 rng(99);
    for (int round = 0; round < 8; ++round) {
        // A copy, because shuffling the board's own list would change its order, and tiles leave
        // that list while the loop below runs.
        std::vector<OnetItem*> tiles = board.onetItems;
        std::shuffle(tiles.begin(), tiles.end(), rng);
        // The bound leaves at least one tile on the board. It relies on the list not being empty,
        // since size() - 1 is unsigned and would wrap around.
        for (size_t k = 0; k < std::min<size_t>(4, tiles.size() - 1); ++k) tiles[k]->Correct(true);
        s.Step(1.5);
        // RestingGrid gives null while tiles are on the move, so this has to hold before places
        // are read as final.
        ASSERT_NE(board.RestingGrid(), nullptr) << "round " << round << ": still moving";
        const int length = columns ? board.Rows() : board.Columns();
        // Down and Right pack against the last index of a line, Up and Left against index 0.
        const bool towardsEnd = fall.dr > 0 || fall.dc > 0;
        std::map<int, std::vector<std::pair<int, int>>>
            lines;  // line → (place now, place at start)
        for (OnetItem* t : board.onetItems) {
            Cell cell = CellOf(board, t);
            // Nearest-cell rounding would hide a tile that stopped slightly short, so the distance
            // is checked before the cell is used.
            ASSERT_LT(OffCell(board, t), 1e-5f) << t->GetObject()->Name() << " is off its cell";
            ASSERT_EQ(columns ? cell.c : cell.r, lineOf[t])
                << t->GetObject()->Name() << " left its line";
            lines[lineOf[t]].push_back({columns ? cell.r : cell.c, placeOf[t]});
        }
        for (auto& [line, places] : lines) {
            // Sorting by the place now puts the start places in the order the tiles currently
            // stand; they must then rise strictly.
            std::sort(places.begin(), places.end());
            for (size_t k = 0; k < places.size(); ++k) {
                // With 7 tiles left in a column of 10, Down expects rows 3 to 9 (10 - 7 + k) and
                // Up expects rows 0 to 6. Two tiles on one cell fail here too, because the second
                // would repeat a place.
                const int expected =
                    towardsEnd ? length - static_cast<int>(places.size()) + static_cast<int>(k)
                               : static_cast<int>(k);
                ASSERT_EQ(places[k].first, expected)
                    << "line " << line << " has a gap, round " << round;
                if (k > 0) {
                    ASSERT_LT(places[k - 1].second, places[k].second)
                        << "line " << line << " changed order";
                }
            }
        }
    }
}

// The generator's strings become part of the test names, so they must be unique and hold only
// letters, digits or underscores; the direction words do.
INSTANTIATE_TEST_SUITE_P(FourWays, Falling,
                         ::testing::Values(Fall{"Down", 1, 0}, Fall{"Up", -1, 0},
                                           Fall{"Left", 0, -1}, Fall{"Right", 0, 1}),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                             return std::string(info.param.gravity);
                         });

TEST(Gravity, DownMovesEveryTileAboveAGapOneCellDown) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice(Json{{"_ArcadeGravityDirection", "Down"}}));
    s.Play();
    std::vector<OnetItem*> above;
    // The pointers are taken before the removal, so the later comparison shows that these very
    // tiles moved, not just that the cells are filled.
    for (int r = 0; r < 4; ++r) above.push_back(s.TileAt(r, 2));
    OnetItem* below = s.TileAt(5, 2);
    s.TileAt(4, 2)->Correct(true);
    s.Step(1);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(s.TileAt(r + 1, 2), above[static_cast<size_t>(r)]) << "row " << r;
    EXPECT_EQ(s.TileAt(0, 2), nullptr) << "the top cell is free";
    EXPECT_EQ(s.TileAt(5, 2), below);
}

TEST(Gravity, LeftMovesTheWholeRowWhenItsFirstTileGoes) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice(Json{{"_ArcadeGravityDirection", "Left"}}));
    s.Play();
    std::vector<OnetItem*> row;
    // Columns 1 to 5 are expected at 0 to 4 afterwards, which leaves column 5 free.
    for (int c = 1; c < 6; ++c) row.push_back(s.TileAt(3, c));
    s.TileAt(3, 0)->Correct(true);
    s.Step(1);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(s.TileAt(3, c), row[static_cast<size_t>(c)]) << "column " << c;
    EXPECT_EQ(s.TileAt(3, 5), nullptr);
}

TEST(Gravity, WithoutADirectionNothingMoves) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice(Json{{"_ArcadeGravityDirection", "None"}}));
    s.Play();
    OnetItem* t = s.TileAt(0, 2);
    // Compared exactly at the end, without a tolerance: even a small drift towards the gap would
    // fail.
    const Vec2 before = t->Centre();
    s.TileAt(5, 2)->Correct(true);
    s.Step(1);
    EXPECT_EQ(t->Centre(), before);
}

TEST(Gravity, HaltsOutsidePlay) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice(Json{{"_ArcadeGravityDirection", "Down"}}));
    s.Play();
    s.Game().isPlaying = true;
    s.Game().Pause();
    // Without this the tile could stay put for some other reason and the test would still look
    // right.
    ASSERT_EQ(s.Game().State, GameState::Pause);
    OnetItem* t = s.TileAt(8, 1);
    s.TileAt(9, 1)->Correct(true);
    s.Step(1);
    EXPECT_EQ(s.TileAt(8, 1), t) << "nothing falls during a pause";
    // The gap was made during the pause, so the fall must be picked up again from the board as it
    // is, not from the moment of the removal.
    s.Game().UnPause();
    s.Step(1);
    EXPECT_EQ(s.TileAt(9, 1), t);
}

// While tiles glide, every tile is aimed from where the tiles are: next to whatever the ray
// query meets from its centre, or at the edge.
TEST(Gravity, RaysMeetTheTilesWhereTheyAreWhileTheyMove) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice(Json{{"_ArcadeGravityDirection", "Down"}}, 23));
    s.Play();
    HandleGameplay& board = s.Board();
    // Uneven gaps give tiles of one column different distances. In column 1 the tile of row 8
    // falls one cell, rows 5 and 4 fall three, and rows 2 to 0 fall four.
    for (int r : {9, 7, 6, 3}) s.TileAt(r, 1)->Correct(true);
    for (int r : {8, 4}) s.TileAt(r, 4)->Correct(true);
    s.Frames(3);
    int framesChecked = 0, offCellTargets = 0;
    // Ends as soon as the board rests; the cap of 40 frames keeps a board that never settles from
    // looping forever.
    for (int frame = 0; frame < 40 && !board.RestingGrid(); ++frame) {
        // Worked out before the frame runs and compared after it. A tile aimed from a neighbour
        // that had already moved within the same frame would miss its expected target.
        std::map<OnetItem*, engine::Vec3> expected;
        for (OnetItem* t : board.onetItems) {
            engine::RayHit hit = engine::Raycast(s.World(), t->Centre(), {0, -1});
            engine::Vec3 target = t->GetObject()->WorldPosition();
            // World y grows upwards, so one pitch above the tile that was hit is the place next to
            // it. With nothing below, the target is the edge row; x stays the tile's own.
            target.y = hit ? hit.collider->GetObject()->WorldPosition().y + board.Pitch()
                           : board.MaxPoint().y;
            expected[t] = target;
        }
        s.Frames(1);
        for (auto& [t, target] : expected) {
            const engine::Vec3 aimed = t->GetObject()->GetComponent<Moving>()->targetPos;
            ASSERT_NEAR(aimed.x, target.x, 1e-4f) << t->GetObject()->Name() << ", frame " << frame;
            ASSERT_NEAR(aimed.y, target.y, 1e-4f) << t->GetObject()->Name() << ", frame " << frame;
            int r, c;
            board.NearestCell(Vec2{aimed.x, aimed.y}, r, c);
            // Targets away from a cell centre arise only when the tile in front is itself between
            // cells. Counting them proves that the frames checked included that case.
            if (engine::Distance(aimed.XY(), board.CellCentre(r, c)) > 0.01f) ++offCellTargets;
        }
        ++framesChecked;
    }
    EXPECT_GT(framesChecked, 3);
    EXPECT_GT(offCellTargets, 0) << "some tile followed a tile in front while that one still moved";
    s.Step(1);
    EXPECT_NE(board.RestingGrid(), nullptr);
}

// The same pictures on the same cells, on a board that never moved.
std::vector<std::string> Arrangement(TestGame& s) {
    std::vector<std::string> rows(static_cast<size_t>(s.Board().Rows()),
                                  std::string(static_cast<size_t>(s.Board().Columns()), '.'));
    for (OnetItem* t : s.Board().onetItems) {
        // The letter is the picture number counted from a, the way Layout reads it back. Numbers
        // must stay within the small letters; the caller deals 0 to 5. Locks and marks are not
        // written down.
        Cell cell = CellOf(s.Board(), t);
        rows[static_cast<size_t>(cell.r)][static_cast<size_t>(cell.c)] =
            static_cast<char>('a' + t->ID);
    }
    return rows;
}

// A link made after tiles fell is found and recorded exactly as on a board that never moved.
// One game at a time: the falls and links first, then each link again on a still board.
TEST_P(Falling, ALinkAfterAFallIsRecordedAsOnAStillBoard) {
    struct Made {
        std::vector<std::string> before;
        Cell first, second;
        int numberLine;
        std::vector<Vec2> points;
    };
    std::vector<Made> made;
    {
        TestGame fallen;
        ASSERT_TRUE(
            fallen.StartPractice(Json{{"_ArcadeGravityDirection", GetParam().gravity}}, 31));
        fallen.Play();
        HandleGameplay& board = fallen.Board();
        std::mt19937 rng(5);
        // Six pictures over the whole board make partners plentiful, so most rounds should yield a
        // link to record.
        for (OnetItem* t : board.onetItems) {
            int id = std::uniform_int_distribution<int>(0, 5)(rng);
            t->Init(board.itemSprites[static_cast<size_t>(id)], id, false, false);
        }
        for (int round = 0; round < 6; ++round) {
            std::vector<OnetItem*> tiles = board.onetItems;
            std::shuffle(tiles.begin(), tiles.end(), rng);
            // The second condition keeps two tiles: with 6 on the board, k stops at 3, so four go
            // and two remain.
            for (size_t k = 0; k < 5 && k + 2 < tiles.size(); ++k) tiles[k]->Correct(true);
            fallen.Step(1.2);
            ASSERT_NE(board.RestingGrid(), nullptr);
            board.hint1 = nullptr;
            board.CheckHint();
            OnetItem* t = board.hint1.Get();
            OnetItem* partner = board.hint2.Get();
            // A round without a pair records nothing; the count after the block makes sure that
            // enough links were made.
            if (!t || !partner) continue;
            // The arrangement has to be read before the link takes its two tiles away. The partner
            // is linked first and the hinted tile second, and the replay keeps that order.
            Made m{Arrangement(fallen), CellOf(board, partner), CellOf(board, t), 0, {}};
            fallen.Link(m.first.r, m.first.c, m.second.r, m.second.c);
            // A disabled tile is the sign that the link went through. Otherwise the line data
            // below would not belong to this pair.
            ASSERT_FALSE(t->IsEnabled())
                << "round " << round << ": the link was not found after the fall";
            m.numberLine = board.numberLine;
            m.points = board.Points;
            made.push_back(m);
        }
    }
    ASSERT_GE(made.size(), 4u);
    for (const Made& m : made) {
        TestGame still;
        ASSERT_TRUE(still.StartPractice(Json{{"_ArcadeGravityDirection", "None"}}));
        still.Play();
        still.Layout(m.before);
        still.Link(m.first.r, m.first.c, m.second.r, m.second.c);
        ASSERT_EQ(m.numberLine, still.Board().numberLine);
        // Stops the test before the loop indexes both lists by the length of the recorded one.
        ASSERT_EQ(m.points.size(), still.Board().Points.size());
        for (size_t k = 0; k < m.points.size(); ++k) {
            EXPECT_NEAR(m.points[k].x, still.Board().Points[k].x, 1e-4f) << "point " << k;
            EXPECT_NEAR(m.points[k].y, still.Board().Points[k].y, 1e-4f) << "point " << k;
        }
    }
}

}  // namespace
}  // namespace onet::testing

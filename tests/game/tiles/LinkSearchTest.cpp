/*
 * Checks the search for links of one to three straight segments between two tiles, and the probe
 * runs it is built on. Boards drawn as text become a CellGrid; the search asks a Prober what lies
 * in a direction, and its LinkResult is compared with the expected partner, segment count and
 * corners. Several links are often possible, so the tables pin the order in which they are tried,
 * not just whether one exists. Other tests swap in a prober that records its calls or gives a
 * fixed answer, which isolates the order of probes and the counting of cells. Rows count
 * downwards, and row or column -1 and the one past the last form the free ring around the board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/CellGrid.h"
#include "game/tiles/LinkSearch.h"

namespace onet {
namespace {

using engine::Vec2;

// Also names ring cells, so -1 and the row or column count are valid values here. The defaulted
// comparison is what lets EXPECT_EQ take two cells.
struct Cell {
    int r = 0, c = 0;
    bool operator==(const Cell&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Cell; otherwise a failure prints raw bytes instead of "(1, 3)".
void PrintTo(const Cell& cell, std::ostream* os) {
    *os << "(" << cell.r << ", " << cell.c << ")";
}

// A board drawn as text: '.' is a free cell, any other character a tile whose picture is that
// character. Pitch and corner are those of a Large board in world units, so positions carry the
// rounding of real ones.
struct Board {
    // The width comes from the first string, so every row must be at least that long: the loop
    // indexes each one up to colCount.
    explicit Board(const std::vector<std::string>& rows) {
        const int rowCount = static_cast<int>(rows.size());
        const int colCount = rows.empty() ? 0 : static_cast<int>(rows[0].size());
        grid = CellGrid::Empty(rowCount, colCount, 0.79f, {-3.16f, 5.925f});
        // The character code serves as the picture id, so equal characters are tiles that match,
        // while the token keeps them apart. With 5 columns the tile at (2, 4) gets token 2 * 5 + 4
        // = 14.
        for (int r = 0; r < rowCount; ++r)
            for (int c = 0; c < colCount; ++c)
                if (rows[r][c] != '.') grid.Set(r, c, rows[r][c], Token(r, c));
    }
    // A tile is named by the cell it was dealt on.
    TileId Token(int r, int c) const { return r * grid.cols + c; }
    // Also called for ring cells such as (-1, 0), where corners of a link may lie.
    Vec2 Centre(Cell cell) const { return grid.Centre(cell.r, cell.c); }
    Cell CellOf(Vec2 p) const {
        // A start value that no case expects, as the lowest row or column in the tables is -1.
        Cell cell{-9, -9};
        grid.ToCell(p, cell.r, cell.c);
        return cell;
    }
    // Only t's picture is passed. The goal is given by its position and token, which is how the
    // search can tell s from another tile with the same picture.
    LinkResult Pair(Cell t, Cell s, const Prober& prober) {
        return CheckCollideSearch(prober, grid.Geometry(), Centre(t), grid.Id(t.r, t.c), Centre(s),
                                  Token(s.r, s.c), scratch);
    }
    // The temporary prober lives until the end of the full expression, so it outlasts the search
    // that borrows it.
    LinkResult Pair(Cell t, Cell s) { return Pair(t, s, CellProber(grid)); }
    // No goal is given here: the token is t's own, and the search has to come up with the partner.
    LinkResult Hint(Cell t) {
        return CheckHintSearch(CellProber(grid), grid.Geometry(), Centre(t), grid.Id(t.r, t.c),
                               Token(t.r, t.c), scratch);
    }

    CellGrid grid;
    // Shared by successive searches on this board and still filled after a call, which lets a test
    // look at the segments last tried.
    SearchScratch scratch;
};

// One search between two given tiles and the first link it must report.
struct PairCase {
    const char* name;
    std::vector<std::string> board;
    Cell t, s;
    bool found;
    // Straight segments in the link, 1 to 3, so it has one corner fewer. Cases without a link put
    // 0, which is not compared.
    int numberLine;
    Cell point1, point2;  // only the corners the link has are compared
};

// Pads the middle so that head, fill and tail make up the width: Row("#A", 24, '.', "%") is "#A",
// 21 dots and "%". Head and tail together must not exceed the width, as the subtraction is
// unsigned and would wrap.
std::string Row(const std::string& head, int width, char fill, const std::string& tail = "") {
    return head + std::string(width - head.size() - tail.size(), fill) + tail;
}

// Up to 26 distinct pictures, none of them '.', 'A', '#', '$' or '%'.
std::string Wall(int width) {
    // Since the letters all differ, no two tiles of a wall match each other.
    std::string wall;
    for (int i = 0; i < width; ++i) wall += static_cast<char>('a' + i);
    return wall;
}

// The search goes depth first, nearest corner first. From (3, 1) to (1, 3) it turns at (3, 2) and
// finds three segments before it would reach (3, 3), where two are enough. The wide boards pin the
// limit of 20 cells on a run that hits nothing: from column 1 it reaches the ring at column 20 of
// a 20-wide board, but ends at column 21 of a 24-wide one, still over the wall. With a tile at
// column 23 the run hits at 22 pitches and keeps all 21 free cells, so column 22 is in reach.
const std::vector<PairCase> kPairCases = {
    {"NeighboursInARowOnAFullBoard", {"bcde", "fAAg", "hijk"}, {1, 1}, {1, 2}, true, 1, {}, {}},
    {"NeighboursInAColumnOnAFullBoard",
     {"bcde", "fAgh", "iAjk", "lmno"},
     {1, 1},
     {2, 1},
     true,
     1,
     {},
     {}},
    {"TopRowBlockedBetweenGoesThroughTheRing",
     {"AbcA", "defg"},
     {0, 0},
     {0, 3},
     true,
     3,
     {-1, 0},
     {-1, 3}},
    {"TopRowBlockedBetweenLeftwards", {"AbcA", "defg"}, {0, 3}, {0, 0}, true, 3, {-1, 3}, {-1, 0}},
    {"StraightRightBlockedTakesTheUAboveFirst",
     {".....", ".....", ".AbA.", ".....", "....."},
     {2, 1},
     {2, 3},
     true,
     3,
     {1, 1},
     {1, 3}},
    {"StraightRightBlockedAndWalledAboveTakesTheUBelow",
     {".....", "cdefg", ".AbA.", ".....", "....."},
     {2, 1},
     {2, 3},
     true,
     3,
     {3, 1},
     {3, 3}},
    {"DiagonalUpRightTurnsInTheCellRightOfT",
     {"....", "..A.", ".A..", "...."},
     {2, 1},
     {1, 2},
     true,
     2,
     {2, 2},
     {}},
    {"DiagonalUpRightWithTheRightCellTakenTurnsAboveT",
     {"....", "..A.", ".Ab.", "...."},
     {2, 1},
     {1, 2},
     true,
     2,
     {1, 1},
     {}},
    {"SamePictureOnThePathBlocks",
     {"bcdef", "ghijk", "A.A.A", "lmnop", "qrstu"},
     {2, 0},
     {2, 4},
     false,
     0,
     {},
     {}},
    {"SameRowFreeBetweenLinksStraight",
     {"bcdef", "ghijk", "A...A", "lmnop", "qrstu"},
     {2, 0},
     {2, 4},
     true,
     1,
     {},
     {}},
    {"ThreeSegmentsTurningNextToTBeatTwoTurningFarther",
     {".....", "...A.", ".....", ".A...", "....."},
     {3, 1},
     {1, 3},
     true,
     3,
     {3, 2},
     {1, 2}},
    {"EarlierDirectionBeatsAShorterLinkInALaterOne",
     {"..A", "..b", "A.c"},
     {2, 0},
     {0, 2},
     true,
     3,
     {2, 1},
     {0, 1}},
    {"LongFreeRunReachesTheRingOnATwentyWideGrid",
     {Row("#A", 20, '.'), Wall(20), Row("$A", 20, '.')},
     {0, 1},
     {2, 1},
     true,
     3,
     {0, 20},
     {2, 20}},
    {"LongFreeRunStopsShortOfTheRingBeyondTwenty",
     {Row("#A", 24, '.'), Wall(24), Row("$A", 24, '.')},
     {0, 1},
     {2, 1},
     false,
     0,
     {},
     {}},
    {"AFarHitIsNotCapped",
     {Row("#A", 24, '.', "%"), Row(Wall(22), 24, '.', "z"), Row("$A", 24, '.')},
     {0, 1},
     {2, 1},
     true,
     3,
     {0, 22},
     {2, 22}},
};

class PairSearchCase : public testing::TestWithParam<PairCase> {};

// The partner is compared by token, so ending on another tile with the right picture fails.
TEST_P(PairSearchCase, RecordsTheFirstLink) {
    const PairCase& want = GetParam();
    Board board(want.board);
    const LinkResult link = board.Pair(want.t, want.s);
    ASSERT_EQ(link.found, want.found);
    // Without a link the remaining fields have no expected values.
    if (!want.found) return;
    EXPECT_EQ(link.partner, board.Token(want.s.r, want.s.c));
    EXPECT_EQ(link.numberLine, want.numberLine);
    if (want.numberLine >= 2) {
        EXPECT_EQ(board.CellOf(link.point1), want.point1);
        // Being in the right cell is not enough: the corner must be at its centre. The tolerance
        // leaves room for the rounding of adding up pitches of 0.79.
        EXPECT_NEAR(link.point1.x, board.Centre(want.point1).x, 1e-4);
        EXPECT_NEAR(link.point1.y, board.Centre(want.point1).y, 1e-4);
    }
    if (want.numberLine == 3) {
        EXPECT_EQ(board.CellOf(link.point2), want.point2);
        EXPECT_NEAR(link.point2.x, board.Centre(want.point2).x, 1e-4);
        EXPECT_NEAR(link.point2.y, board.Centre(want.point2).y, 1e-4);
    }
}

// The case name becomes part of the test name, so it must be unique in the table and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Positions, PairSearchCase, testing::ValuesIn(kPairCases),
                         [](const testing::TestParamInfo<PairCase>& info) {
                             return std::string(info.param.name);
                         });

// Remembers where every probe started and which way it went.
class RecordingProber : public Prober {
public:
    // Keeps a reference, so the wrapped prober must outlive this one.
    explicit RecordingProber(const Prober& inner) : inner_(inner) {}
    ProbeHit Probe(Vec2 from, Vec2 dir) const override {
        probes.push_back({from, dir});
        // The answer is passed on unchanged, so recording does not alter the course of the search.
        return inner_.Probe(from, dir);
    }
    struct Call {
        Vec2 from, dir;
    };
    // Mutable because Probe is const in the interface, yet has to log its call.
    mutable std::vector<Call> probes;

private:
    const Prober& inner_;
};

// In the first case the cell left of t is free, but no probe goes there. To the right (1, 2) is
// free and b stops the run at (1, 3); no probe starts from (1, 2), since turning off the shared
// line would take more than three segments to come back and reach s.
TEST(PairSearch, OnSsLineTriesTowardsSThenBothSidesAndNothingElse) {
    // Walled on both sides; the run towards S is free for one cell and then blocked. Neither the
    // way away from S nor that one free cell can lead anywhere.
    struct {
        std::vector<std::string> board;
        Cell s;
        std::vector<Vec2> dirs;
    } const cases[] = {
        {{"cdefgh", ".A.bA.", "ijklmn"}, {1, 4}, {kRight, kUp, kDown}},
        {{"c.i", "dAj", "e.k", "fbl", "gAm", "h.n"}, {4, 1}, {kDown, kRight, kLeft}},
    };
    for (const auto& c : cases) {
        Board board(c.board);
        // Named rather than temporary, because the recorder refers to it throughout the search.
        const CellProber cells(board.grid);
        const RecordingProber prober(cells);
        EXPECT_FALSE(board.Pair({1, 1}, c.s, prober).found);
        std::vector<Vec2> dirs;
        for (const auto& call : prober.probes) {
            // Exact equality: a probe from any other cell would mean that a second segment had
            // been tried.
            EXPECT_EQ(call.from, board.Centre({1, 1}));
            dirs.push_back(call.dir);
        }
        // Compares order and number at once, so an extra or repeated probe fails as well.
        EXPECT_EQ(dirs, c.dirs);
    }
}

// Pins what the scratch holds after a successful search, with b blocking the straight way.
TEST(PairSearch, ScratchHoldsTheSegmentsOfTheLastTry) {
    Board board({".....", ".....", ".AbA.", ".....", "....."});
    board.Pair({2, 1}, {2, 3});
    // The link was found going up: three free cells up to and including the ring.
    EXPECT_EQ(board.scratch.pointLine1, 3);
    // Stops the test here on a wrong size, as the lines below index up to 2.
    ASSERT_EQ(board.scratch.Line1.size(), 3u);
    EXPECT_EQ(board.CellOf(board.scratch.Line1[0]), (Cell{1, 1}));
    EXPECT_EQ(board.CellOf(board.scratch.Line1[2]), (Cell{-1, 1}));
    // Along row 1 to the ring on the right.
    EXPECT_EQ(board.scratch.pointLine2, 4);
    // Columns 2, 3, 4 and the ring at 5 make four cells. The link turns down at column 3, yet the
    // whole run is kept, not just the part up to the corner.
    EXPECT_EQ(board.CellOf(board.scratch.Line2.back()), (Cell{1, 5}));
}

// Like PairCase, but the partner is a result to check rather than an input.
struct HintCase {
    const char* name;
    std::vector<std::string> board;
    Cell t;
    bool found;
    Cell partner;
    int numberLine;
    Cell point1, point2;
};

// The boards offer rival partners to pin the order. In the second-corner case, t at (3, 2) has a
// match directly above it at (2, 2), but the way right is tried first: via (3, 3) and (2, 3) it
// could turn right to (2, 4) or left to (2, 2), and right wins with three segments.
const std::vector<HintCase> kHintCases = {
    {"RightBeforeLeft", {".....", "A.A.A", "....."}, {1, 2}, true, {1, 4}, 1, {}, {}},
    {"ASecondTileOfThePictureOnTheWayIsThePartner",
     {"bcdef", "ghijk", "A.A.A", "lmnop", "qrstu"},
     {2, 0},
     true,
     {2, 2},
     1,
     {},
     {}},
    {"BothTurnsAreTriedUpFirst",
     {".....", ".A...", ".....", "...A."},
     {1, 1},
     true,
     {3, 3},
     3,
     {1, 2},
     {3, 2}},
    {"UpTurnBeforeDownTurn",
     {"..A..", ".....", ".A...", ".....", "..A.."},
     {2, 1},
     true,
     {0, 2},
     2,
     {2, 2},
     {}},
    {"RightTurnBeforeLeftTurnAtTheSecondCorner",
     {".....", ".....", "..A.A", "..A.b", "....."},
     {3, 2},
     true,
     {2, 4},
     3,
     {3, 3},
     {2, 3}},
    {"NoOtherTileOfThePicture", {"bcd", "eAf", "ghi"}, {1, 1}, false, {}, 0, {}, {}},
    {"EnclosedPartnerIsNotFound",
     {"..b..", ".cAd.", "..e..", "....A"},
     {3, 4},
     false,
     {},
     0,
     {},
     {}},
};

class HintSearchCase : public testing::TestWithParam<HintCase> {};

// Corners are compared by cell only; the pair cases check their exact positions.
TEST_P(HintSearchCase, FindsTheFirstPartner) {
    const HintCase& want = GetParam();
    Board board(want.board);
    const LinkResult link = board.Hint(want.t);
    ASSERT_EQ(link.found, want.found);
    if (!want.found) return;
    EXPECT_EQ(link.partner, board.Token(want.partner.r, want.partner.c));
    EXPECT_EQ(link.numberLine, want.numberLine);
    if (want.numberLine >= 2) {
        EXPECT_EQ(board.CellOf(link.point1), want.point1);
    }
    if (want.numberLine == 3) {
        EXPECT_EQ(board.CellOf(link.point2), want.point2);
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, HintSearchCase, testing::ValuesIn(kHintCases),
                         [](const testing::TestParamInfo<HintCase>& info) {
                             return std::string(info.param.name);
                         });

// Always answers with the same hit, wherever the probe starts.
class FixedProber : public Prober {
public:
    explicit FixedProber(ProbeHit hit) : hit_(hit) {}
    // Ignores start and direction, so the count under test depends only on the hit and the
    // geometry.
    ProbeHit Probe(Vec2, Vec2) const override { return hit_; }

private:
    ProbeHit hit_;
};

// The count is the distance in pitches, rounded, less one for the cell of the hit itself. With
// pitch 2, a distance of 5 is 2.5, rounds to 2 and gives 1; 7 is 3.5, rounds to 4 and gives 3. A
// hit at distance 0 gives -1, so callers can meet a negative count.
TEST(Probe, CountFromAHitRoundsHalvesToEven) {
    const BoardGeometry geometry{2.0f, {0, 0}, {10, -10}};
    struct {
        float distance;
        int count;
    } const cases[] = {{2.0f, 0}, {2.9f, 0}, {3.0f, 1}, {3.1f, 1},
                       {5.0f, 1}, {7.0f, 3}, {9.0f, 3}, {0.0f, -1}};
    for (const auto& c : cases) {
        // The probe starts at the origin, so the x of the hit is its distance.
        const FixedProber prober({true, {c.distance, 0}, 4, kNoTile});
        EXPECT_EQ(RunProbe(prober, geometry, {0, 0}, kRight).count, c.count) << c.distance;
    }
}

TEST(Probe, CountWithoutAHitRunsToTheRingAndNoFarther) {
    // 30 rows, 3 columns, pitch 0.79: from row r upwards r + 1 cells, capped at 20.
    const CellGrid grid = CellGrid::Empty(30, 3, 0.79f, {-3.16f, 5.925f});
    // A default ProbeHit means nothing was hit, which leaves the board's edge and the cap to
    // decide the count.
    const FixedProber nothing({});
    struct {
        Cell from;
        Vec2 dir;
        // The ring cell is included: from row 27 of 30 downwards come rows 28, 29 and the ring, so
        // 3. Row 9 would have 21 cells and is cut to 20. The last case starts in the ring itself,
        // as a second or third segment may.
        int count;
    } const cases[] = {{{0, 1}, kUp, 1},    {{5, 1}, kUp, 6},    {{19, 1}, kUp, 20},
                       {{25, 1}, kUp, 20},  {{29, 1}, kDown, 1}, {{10, 1}, kDown, 20},
                       {{9, 1}, kDown, 20}, {{27, 0}, kDown, 3}, {{3, 0}, kRight, 3},
                       {{3, 2}, kRight, 1}, {{3, 2}, kLeft, 3},  {{3, 0}, kLeft, 1},
                       {{-1, 0}, kRight, 3}};
    for (const auto& c : cases) {
        const ProbeRun run =
            RunProbe(nothing, grid.Geometry(), grid.Centre(c.from.r, c.from.c), c.dir);
        EXPECT_EQ(run.count, c.count) << c.from.r << "," << c.from.c;
    }
}

TEST(Probe, ACellOnTheLastLineCountsAsReachedWhateverTheRounding) {
    // Pitches and corners that floats can't hold exactly; origins built up in whole pitches from
    // a tile's centre, as the search builds them.
    const FixedProber nothing({});
    for (float pitch : {0.79f, 0.1f, 0.35f, 1.3f, 0.0707f}) {
        for (engine::Vec2 corner :
             {Vec2{-3.16f, 5.925f}, Vec2{0.3f, -0.7f}, Vec2{123.45f, 67.8f}}) {
            // At 16 by 9 the longest run is 16 cells, below the cap of 20, so the counts depend on
            // the edge alone.
            const CellGrid grid = CellGrid::Empty(16, 9, pitch, corner);
            for (int r = 0; r < grid.rows; ++r) {
                for (int c = 0; c < grid.cols; ++c) {
                    const Vec2 t = grid.Centre(r, c);
                    // Moving the origin sideways must not change the counts up and down. The bound
                    // keeps it on the board.
                    for (int m = 0; m + c < grid.cols; ++m) {
                        // Not taken from grid.Centre(r, c + m), which may differ in the last bits.
                        // A length that comes out just under a whole number of pitches must still
                        // count the ring cell.
                        const Vec2 from = t + kRight * (pitch * static_cast<float>(m));
                        ASSERT_EQ(RunProbe(nothing, grid.Geometry(), from, kUp).count, r + 1)
                            << pitch << " (" << r << ", " << c << ") + " << m;
                        ASSERT_EQ(RunProbe(nothing, grid.Geometry(), from, kDown).count,
                                  grid.rows - r);
                    }
                    for (int m = 0; m + r < grid.rows; ++m) {
                        const Vec2 from = t + kDown * (pitch * static_cast<float>(m));
                        ASSERT_EQ(RunProbe(nothing, grid.Geometry(), from, kRight).count,
                                  grid.cols - c)
                            << pitch << " (" << r << ", " << c << ") + " << m;
                        ASSERT_EQ(RunProbe(nothing, grid.Geometry(), from, kLeft).count, c + 1);
                    }
                }
            }
        }
    }
}

// The two tiles are neighbours and would link straight with the real pitch, so the zero pitch is
// the only reason to find nothing. Distances cannot be turned into cells without one.
TEST(Search, WithoutAPitchFindsNothing) {
    Board board({"AA"});
    BoardGeometry geometry = board.grid.Geometry();
    geometry.pitch = 0;
    const CellProber prober(board.grid);
    EXPECT_FALSE(CheckCollideSearch(prober, geometry, board.Centre({0, 0}), 'A',
                                    board.Centre({0, 1}), board.Token(0, 1), board.scratch)
                     .found);
    EXPECT_FALSE(CheckHintSearch(prober, geometry, board.Centre({0, 0}), 'A', board.Token(0, 0),
                                 board.scratch)
                     .found);
}

// The searches are given the same id, -1, and the same kNoTile token that the hit carries, so a
// plain comparison would match. Having no tile must rule the hit out before that.
TEST(Search, AnObjectThatIsNoTileBlocksButIsNeverThePartner) {
    // Something in the next cell to the right that carries no tile, whatever it is.
    const BoardGeometry geometry{1.0f, {0, 0}, {3, -3}};
    const FixedProber prober({true, {1, 0}, -1, kNoTile});
    SearchScratch scratch;
    EXPECT_FALSE(CheckHintSearch(prober, geometry, {0, 0}, -1, kNoTile, scratch).found);
    // Here s also stands exactly where the hit is, so even its position must not make it a
    // partner.
    EXPECT_FALSE(CheckCollideSearch(prober, geometry, {0, 0}, -1, {1, 0}, kNoTile, scratch).found);
}

}  // namespace
}  // namespace onet

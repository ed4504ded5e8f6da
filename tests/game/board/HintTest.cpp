// The board's hint: which pair it shows, and the free reshuffle when there is none.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/anim/Animator.h"
#include "tests/fixtures/TestGame.h"

namespace onet::testing {
namespace {

// The hint search read straight off the rules, on cells: from a tile, first segments right,
// left, up, down; at every turn both perpendicular directions (up before down, right before
// left), every free cell of a segment in order from its start. A free run that meets nothing
// ends on the ring and counts at most twenty cells.
class HintModel {
public:
    // A cell holds -1 until Put gives it a picture, so picture numbers must be 0 or more.
    HintModel(int rows, int cols)
        : rows_(rows), cols_(cols), ids_(static_cast<size_t>(rows * cols), -1) {}
    // Cells are stored row by row without a range check; callers pass cells inside the grid.
    void Put(int r, int c, int id) { ids_[static_cast<size_t>(r * cols_ + c)] = id; }

    struct Cell {
        int r = 0, c = 0;
        bool operator==(const Cell&) const = default;
    };
    // The partner the search from `t` finds first, if any.
    std::optional<Cell> FirstPartner(Cell t) const {
        const int id = Id(t.r, t.c);
        const Dir kOrder[] = {kRight, kLeft, kUp, kDown};
        for (Dir d1 : kOrder) {
            Run first = Walk(t, d1);
            if (IsPartner(first, id, t)) return first.hit;
            // The neighbour in this direction is a tile, so there is no free cell to turn on. A
            // run that meets a foreign tile further out still offers the cells before it as
            // corners.
            if (first.free.empty()) continue;
            for (Dir d2 : Across(d1))
                for (Cell p : first.free) {
                    // The search goes deep first: all third segments of this corner are tried
                    // before the next corner along the first segment. A link with two turns from a
                    // near corner therefore wins over a link with one turn from a farther one.
                    Run second = Walk(p, d2);
                    if (IsPartner(second, id, t)) return second.hit;
                    if (second.free.empty()) continue;
                    for (Dir d3 : Across(d2))
                        for (Cell q : second.free) {
                            // The last of at most three segments; it can only end in a hit, since
                            // no further turn follows.
                            Run third = Walk(q, d3);
                            if (IsPartner(third, id, t)) return third.hit;
                        }
                }
        }
        return std::nullopt;
    }

private:
    struct Dir {
        int dr, dc;
    };
    static constexpr Dir kRight{0, 1}, kLeft{0, -1}, kUp{-1, 0}, kDown{1, 0};
    static std::vector<Dir> Across(Dir d) {
        if (d.dr == 0) return {kUp, kDown};
        return {kRight, kLeft};
    }
    struct Run {
        bool met = false;
        Cell hit;
        std::vector<Cell> free;
    };
    // Cells outside the grid read as free, which lets Walk pass over the ring without a special
    // case.
    int Id(int r, int c) const {
        if (r < 0 || r >= rows_ || c < 0 || c >= cols_) return -1;
        return ids_[static_cast<size_t>(r * cols_ + c)];
    }
    // The ring is one cell wide around the board: for 10 rows and 6 columns, rows -1 to 10 and
    // columns -1 to 6.
    bool InRing(int r, int c) const { return r >= -1 && r <= rows_ && c >= -1 && c <= cols_; }
    // Starts beside the given cell, so that cell is never in its own run. A hit ends the run with
    // the free cells before it, nearest first.
    Run Walk(Cell from, Dir d) const {
        Run run;
        for (Cell at{from.r + d.dr, from.c + d.dc}; InRing(at.r, at.c);
             at = {at.r + d.dr, at.c + d.dc}) {
            if (Id(at.r, at.c) >= 0) {
                run.met = true;
                run.hit = at;
                return run;
            }
            run.free.push_back(at);
        }
        // Reached only when nothing was met; a run that ends at a tile has already returned at its
        // full length.
        if (run.free.size() > 20) run.free.resize(20);
        return run;
    }
    bool IsPartner(const Run& run, int id, Cell t) const {
        // The starting tile carries the wanted picture as well, so it has to be ruled out by its
        // cell.
        return run.met && Id(run.hit.r, run.hit.c) == id && !(run.hit == t);
    }

    int rows_, cols_;
    std::vector<int> ids_;
};

// A trigger is a pending request that the animator uses up when it runs, so this has to be asked
// before the next frame. A tile without an animator counts as not highlighted.
bool HintTriggered(OnetItem* tile) {
    return tile->anim() && tile->anim()->IsTriggerSet("hint");
}

// Keeps the board's list order, so a comparison with a fixed pair also depends on which of the two
// is listed first.
std::vector<OnetItem*> Highlighted(HandleGameplay& board) {
    std::vector<OnetItem*> out;
    for (OnetItem* t : board.onetItems)
        if (HintTriggered(t)) out.push_back(t);
    return out;
}

TEST(Hint, OnABoardWithAMoveMarksThatPairAndCostsNoSwap) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice());
    s.Play();
    std::vector<std::string> rows(10, "......");
    // Only a occurs twice. Its tiles share column 1 with rows 3 and 4 free between them, so they
    // are the one possible pair.
    rows[0] = "b....c";
    rows[2] = ".a..d.";
    rows[5] = ".a.e..";
    s.Layout(rows);
    s.Game().SwapLeft = 3;
    s.Board().CheckHint();
    OnetItem* first = s.TileAt(2, 1);
    OnetItem* partner = s.TileAt(5, 1);
    EXPECT_EQ(s.Board().hint1.Get(), first);
    EXPECT_EQ(s.Board().hint2.Get(), partner);
    EXPECT_EQ(Highlighted(s.Board()), (std::vector<OnetItem*>{first, partner}));
    EXPECT_EQ(s.Game().SwapLeft, 3);
    EXPECT_FALSE(s.Log().Contains("No Item Available, Swap for free"));
}

TEST(Hint, OnABoardWithoutAMoveReshufflesForFreeAndShowsNothing) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice());
    s.Play();
    std::vector<std::string> rows(10, "......");
    // Each picture's two tiles stand diagonally. Going around, for example up, right, down and
    // left, takes four segments, one more than a link may have.
    rows[4] = "..ab..";
    rows[5] = "..ba..";
    s.Layout(rows);
    ASSERT_FALSE(s.Board().AnyMoveLeft());
    s.Game().SwapLeft = 2;
    OnetItem* picked = s.TileAt(4, 2);
    // Leaves a pick open, so that the test can see the reshuffle drop both the start tile and its
    // picked look.
    picked->Pick();
    s.Played();
    s.Board().CheckHint();
    EXPECT_TRUE(s.Log().Contains("No Item Available, Swap for free"));
    EXPECT_EQ(s.Board().startItem.Get(), nullptr);
    EXPECT_FALSE(picked->pickedEffect->ActiveSelf()) << "the tile that was picked looks unpicked";
    EXPECT_TRUE(Highlighted(s.Board()).empty());
    EXPECT_EQ(s.Board().hint1.Get(), nullptr);
    EXPECT_EQ(s.Board().hint2.Get(), nullptr);
    EXPECT_EQ(s.Game().SwapLeft, 2);
    EXPECT_TRUE(s.Board().AnyMoveLeft()) << "the reshuffle goes on until a move exists";
    std::vector<std::string> sounds = s.Played();
    // One sound is expected however many tries the reshuffle needed.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "swap"), 1);
}

TEST(Hint, TakesDownAnEarlierHintAndThePickedLook) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice());
    s.Play();
    s.Layout(std::vector<std::string>(10, "aabbcc"));
    s.Board().CheckHint();
    // The frame lets the animator take up the trigger, so the first hint is really playing before
    // the second one is asked for.
    s.Frames(1);
    OnetItem* first = s.Board().hint1.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->anim()->CurrentState(), "hint");
    s.TileAt(5, 5)->Pick();
    s.Board().CheckHint();
    // Looks at the whole board, including tiles that were neither hinted nor picked.
    for (OnetItem* t : s.Board().onetItems) {
        EXPECT_TRUE(t->anim()->IsTriggerSet("reset")) << t->GetObject()->Name();
        EXPECT_FALSE(t->anim()->GetBool("ispicked")) << t->GetObject()->Name();
    }
}

// The board's own list order decides, not the cells: after a fall the list is out of row order.
struct RandomCase {
    const char* gravity;
    std::uint64_t seed;
};

// Names the case in failure output, seed included, which is what is needed to run it again.
void PrintTo(const RandomCase& c, std::ostream* os) {
    *os << c.gravity << ", seed " << c.seed;
}

class HintAgainstModel : public ::testing::TestWithParam<RandomCase> {};

TEST_P(HintAgainstModel, ShowsTheFirstListedTileWithAPartnerAndItsFirstPartner) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice(nlohmann::json{{"_ArcadeGravityDirection", GetParam().gravity}},
                                GetParam().seed));
    s.Play();
    std::mt19937 rng(static_cast<unsigned>(GetParam().seed));
    HandleGameplay& board = s.Board();
    const int rows = board.Rows(), cols = board.Columns();
    int hinted = 0, reshuffled = 0;
    for (int round = 0; round < 200; ++round) {
        // Happens in rounds 0, 25 and so on up to 175, eight times in all. Each time about 70% of
        // the tiles stay, so 60 tiles would shrink to three or four on average.
        if (round % 25 == 0) {
            // Take a share of the tiles off and let the rest fall into place: ever sparser
            // boards, where links run long and turn late.
            std::bernoulli_distribution off(0.3);
            std::vector<std::string> layout;
            for (int r = 0; r < rows; ++r) {
                std::string line;
                // A random draw is made only for cells that hold a tile. The letter is a
                // placeholder, as pictures are dealt anew below in each round.
                for (int c = 0; c < cols; ++c) line += s.TileAt(r, c) && !off(rng) ? 'a' : '.';
                layout.push_back(line);
            }
            s.Layout(layout);
            s.Step(1.5);
            ASSERT_NE(board.RestingGrid(), nullptr) << "the tiles still move";
        }
        // Now and then every tile gets a picture of its own: no move at all.
        const bool allSingle = std::bernoulli_distribution(0.05)(rng);
        const int kinds = std::uniform_int_distribution<int>(1, 10)(rng);
        const size_t sprites = board.itemSprites.size();
        for (size_t k = 0; k < board.onetItems.size(); ++k) {
            const int id = allSingle ? static_cast<int>(k)
                                     : std::uniform_int_distribution<int>(0, kinds - 1)(rng);
            // Only the sprite index wraps around. The picture number passed along stays whole, so
            // tiles meant to be single do not become pairs when there are more tiles than sprites.
            board.onetItems[k]->Init(board.itemSprites[static_cast<size_t>(id) % sprites], id,
                                     false, false);
        }
        // Built afresh in each round, from where the tiles stand now and the pictures just dealt.
        HintModel model(rows, cols);
        for (OnetItem* t : board.onetItems) {
            int r, c;
            board.NearestCell(t->Centre(), r, c);
            model.Put(r, c, t->ID);
        }
        // Every tile's own search shows the partner the rules find first from it.
        OnetItem* expectedFirst = nullptr;
        OnetItem* expectedPartner = nullptr;
        for (OnetItem* t : board.onetItems) {
            int r, c;
            board.NearestCell(t->Centre(), r, c);
            std::optional<HintModel::Cell> partner = model.FirstPartner({r, c});
            // Cleared before each search, so that hint2 read below cannot be left over from the
            // tile before.
            board.hint1 = nullptr;
            board.hint2 = nullptr;
            ASSERT_EQ(t->CheckHint(true), partner.has_value())
                << "round " << round << ", tile at " << r << ", " << c;
            if (!partner) continue;
            ASSERT_EQ(board.hint2.Get(), s.TileAt(partner->r, partner->c))
                << "round " << round << ", tile at " << r << ", " << c;
            // Kept for the first success only, in list order; later tiles are still checked
            // against the model.
            if (!expectedFirst) {
                expectedFirst = t;
                expectedPartner = board.hint2.Get();
            }
        }
        // The single searches above have filled these in, so they are emptied before the board is
        // asked as a whole. On a board without a move both must still be null afterwards.
        board.hint1 = nullptr;
        board.hint2 = nullptr;
        board.CheckHint();
        // The board shows the first tile in its list that has a partner.
        ASSERT_EQ(board.hint1.Get(), expectedFirst) << "round " << round;
        ASSERT_EQ(board.hint2.Get(), expectedPartner) << "round " << round;
        (expectedFirst ? hinted : reshuffled) += 1;
        s.Frames(1);
    }
    // Guards against a run that exercised only one outcome. Some 5% of 200 rounds, about ten, are
    // dealt without any pair.
    EXPECT_GT(hinted, 100);
    EXPECT_GT(reshuffled, 0);
}

// One case per direction: the test name is built from the direction alone, so a second seed for
// the same one would clash.
INSTANTIATE_TEST_SUITE_P(RandomBoards, HintAgainstModel,
                         ::testing::Values(RandomCase{"None", 3}, RandomCase{"Down", 5},
                                           RandomCase{"Up", 8}, RandomCase{"Left", 13},
                                           RandomCase{"Right", 21}),
                         [](const ::testing::TestParamInfo<RandomCase>& info) {
                             return std::string(info.param.gravity);
                         });

}  // namespace
}  // namespace onet::testing

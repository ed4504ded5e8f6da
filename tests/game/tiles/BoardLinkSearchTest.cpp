// The link search on a real board, its tiles made from the template and laid out by the
// grid: a plain breadth-first search over grid and ring says whether two tiles can be
// linked, and the board must agree, through its tiles' taps as much as through its
// queries. The board's cells and the physics ray query over the tiles' colliders must give
// the very same answers while the tiles rest.
#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "engine/physics/BoxCollider.h"
#include "game/board/BoardRules.h"
#include "tests/fixtures/BoardScene.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::BoardScene;
using testing::TestGame;

struct Cells {
    int rows = 0, cols = 0;
    std::vector<int> ids;  // row by row, -1 for a free cell
    bool Free(int r, int c) const {
        if (r < -1 || r > rows || c < -1 || c > cols) return false;  // nothing beyond the ring
        if (r < 0 || r >= rows || c < 0 || c >= cols) return true;
        return ids[r * cols + c] < 0;
    }
};

// Whether a path of at most three straight runs joins the two cells through free cells.
bool BreadthFirstLink(const Cells& cells, int tr, int tc, int sr, int sc) {
    const int dr[4] = {0, 0, -1, 1}, dc[4] = {1, -1, 0, 0};
    const int w = cells.cols + 2, h = cells.rows + 2;
    std::vector<int> best(static_cast<size_t>(w * h * 4), 99);
    struct State {
        int r, c, d, turns;
    };
    std::deque<State> open;
    for (int d = 0; d < 4; ++d) open.push_back({tr, tc, d, 0});
    while (!open.empty()) {
        State s = open.front();
        open.pop_front();
        const int r = s.r + dr[s.d], c = s.c + dc[s.d];
        if (r == sr && c == sc) return true;
        if (!cells.Free(r, c)) continue;
        for (int d = 0; d < 4; ++d) {
            const int turns = s.turns + (d == s.d ? 0 : 1);
            if (turns > 2 || (dr[d] == -dr[s.d] && dc[d] == -dc[s.d])) continue;
            int& b = best[static_cast<size_t>(((r + 1) * w + (c + 1)) * 4 + d)];
            if (turns >= b) continue;
            b = turns;
            open.push_back({r, c, d, turns});
        }
    }
    return false;
}

// A random board of the given size: pictures from a few kinds, some cells emptied. An empty
// cell holds a tile resolved a moment ago: component and collider off, object still there.
struct RandomBoard {
    TestGame w;
    Cells cells;
    std::vector<OnetItem*> byCell;

    RandomBoard(int rows, int cols, std::mt19937& rng) : w(1080, 1920, rng()) {
        EXPECT_EQ(w.LoadText(BoardScene("\"rowItems\": " + std::to_string(rows) +
                                        ", \"columnItem\": " + std::to_string(cols) +
                                        ", \"maxTypeOfItems\": 1, \"sizeOfItem\": 60")),
                  "");
        w.Step(1.05);
        w.Game().StartGame();
        cells.rows = rows;
        cells.cols = cols;
        byCell.assign(static_cast<size_t>(rows * cols), nullptr);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                byCell[static_cast<size_t>(r * cols + c)] = w.TileAt(r, c);
    }

    void Deal(std::mt19937& rng) {
        const int kinds = std::uniform_int_distribution<int>(1, 5)(rng);
        const double density = std::uniform_real_distribution<double>(0.2, 1.0)(rng);
        std::bernoulli_distribution inPlay(density);
        cells.ids.assign(byCell.size(), -1);
        const auto& sprites = w.Board().itemSprites;
        for (size_t k = 0; k < byCell.size(); ++k) {
            OnetItem* t = byCell[k];
            const bool on = inPlay(rng);
            const int id = std::uniform_int_distribution<int>(0, kinds - 1)(rng);
            t->Init(sprites[static_cast<size_t>(id)], id, false, false);
            t->SetEnabled(on);
            t->GetObject()->GetComponent<engine::BoxCollider>()->SetEnabled(on);
            if (on) cells.ids[k] = id;
        }
        w.Board().DropKeptCells();  // the tiles changed behind the board's back
    }

    std::vector<int> InPlay() const {
        std::vector<int> out;
        for (size_t k = 0; k < cells.ids.size(); ++k)
            if (cells.ids[k] >= 0) out.push_back(static_cast<int>(k));
        return out;
    }
};

void ExpectSameLink(const LinkResult& a, const LinkResult& b, const std::string& what) {
    ASSERT_EQ(a.found, b.found) << what;
    if (!a.found) return;
    EXPECT_EQ(a.numberLine, b.numberLine) << what;
    EXPECT_EQ(a.partner, b.partner) << what;
    if (a.numberLine >= 2) {
        EXPECT_NEAR(engine::Distance(a.point1, b.point1), 0, 1e-4f) << what;
    }
    if (a.numberLine == 3) {
        EXPECT_NEAR(engine::Distance(a.point2, b.point2), 0, 1e-4f) << what;
    }
}

TEST(BoardLinkSearch, FindsALinkExactlyWhenOneExistsAndRaysAgreeWithCells) {
    std::mt19937 rng(20240611);
    int linked = 0, unlinked = 0;
    for (int boardNo = 0; boardNo < 24; ++boardNo) {
        int rows = std::uniform_int_distribution<int>(1, 16)(rng);
        int cols = std::uniform_int_distribution<int>(2, 9)(rng);
        if (rows * cols % 2) ++rows;
        SCOPED_TRACE(std::to_string(rows) + "x" + std::to_string(cols));
        RandomBoard b(rows, cols, rng);
        HandleGameplay& board = b.w.Board();
        auto rays = MakeRayProber(b.w.World());
        for (int deal = 0; deal < 6; ++deal) {
            b.Deal(rng);
            const Prober& cellsProber = board.CurrentProber();
            ASSERT_NE(&cellsProber, rays.get());
            ASSERT_NE(board.RestingGrid(), nullptr) << "every tile rests on its cell";
            std::vector<int> tiles = b.InPlay();
            bool anyPair = false;
            for (int tk : tiles) {
                OnetItem* t = b.byCell[static_cast<size_t>(tk)];
                bool anyPartner = false;
                for (int sk : tiles) {
                    OnetItem* s = b.byCell[static_cast<size_t>(sk)];
                    if (sk == tk || s->ID != t->ID) continue;
                    const bool exists =
                        BreadthFirstLink(b.cells, tk / cols, tk % cols, sk / cols, sk % cols);
                    anyPartner = anyPartner || exists;
                    (exists ? linked : unlinked) += 1;
                    SearchScratch s1, s2;
                    LinkResult byCells =
                        CheckCollideSearch(cellsProber, board.Geometry(), t->Centre(), t->ID,
                                           s->Centre(), s->index, s1);
                    LinkResult byRays = CheckCollideSearch(*rays, board.Geometry(), t->Centre(),
                                                           t->ID, s->Centre(), s->index, s2);
                    const std::string what = "T " + std::to_string(tk) + " S " + std::to_string(sk);
                    ASSERT_EQ(byCells.found, exists) << what;
                    ExpectSameLink(byCells, byRays, what);
                }
                anyPair = anyPair || anyPartner;
                SearchScratch s1, s2;
                LinkResult hintCells = CheckHintSearch(cellsProber, board.Geometry(), t->Centre(),
                                                       t->ID, t->index, s1);
                LinkResult hintRays =
                    CheckHintSearch(*rays, board.Geometry(), t->Centre(), t->ID, t->index, s2);
                ASSERT_EQ(hintCells.found, anyPartner) << "hint from " << tk;
                ExpectSameLink(hintCells, hintRays, "hint from " + std::to_string(tk));
                EXPECT_EQ(t->CheckHint(false), anyPartner);
            }
            EXPECT_EQ(board.AnyMoveLeft(), anyPair);
        }
    }
    // The boards are varied enough to exercise both answers often.
    EXPECT_GT(linked, 1000);
    EXPECT_GT(unlinked, 1000);
}

// Real taps: pick two tiles of one picture at random, again and again; the pair goes
// exactly when the breadth-first search says it links, and scores then.
TEST(BoardLinkSearch, TapsResolveExactlyTheLinkablePairs) {
    std::mt19937 rng(77);
    int resolved = 0, refused = 0;
    for (int boardNo = 0; boardNo < 8; ++boardNo) {
        int rows = std::uniform_int_distribution<int>(4, 16)(rng);
        int cols = std::uniform_int_distribution<int>(4, 9)(rng);
        if (rows * cols % 2) ++rows;
        SCOPED_TRACE(std::to_string(rows) + "x" + std::to_string(cols));
        RandomBoard b(rows, cols, rng);
        b.Deal(rng);
        for (int tap = 0; tap < 60; ++tap) {
            std::vector<int> tiles = b.InPlay();
            std::vector<std::pair<int, int>> pairs;
            for (int x : tiles)
                for (int y : tiles)
                    if (x != y &&
                        b.cells.ids[static_cast<size_t>(x)] == b.cells.ids[static_cast<size_t>(y)])
                        pairs.push_back({x, y});
            if (pairs.empty()) break;
            auto [sk, tk] = pairs[std::uniform_int_distribution<size_t>(0, pairs.size() - 1)(rng)];
            const bool exists =
                BreadthFirstLink(b.cells, tk / cols, tk % cols, sk / cols, sk % cols);
            const int score = b.w.Game().Score;
            b.byCell[static_cast<size_t>(sk)]->Pick();
            b.byCell[static_cast<size_t>(tk)]->Pick();
            ASSERT_EQ(!b.byCell[static_cast<size_t>(tk)]->IsEnabled(), exists)
                << "S " << sk << " T " << tk;
            EXPECT_EQ(!b.byCell[static_cast<size_t>(sk)]->IsEnabled(), exists);
            EXPECT_EQ(b.w.Game().Score > score, exists);
            if (exists) {
                b.cells.ids[static_cast<size_t>(sk)] = b.cells.ids[static_cast<size_t>(tk)] = -1;
                ++resolved;
            } else {
                ++refused;
            }
            b.w.FirstFrame();
        }
    }
    EXPECT_GT(resolved, 50);
    EXPECT_GT(refused, 20);
}

}  // namespace
}  // namespace onet

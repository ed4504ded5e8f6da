// Fitting a block of the board into the room the screen gives it, case by case: a block
// that fits stays, one that sticks out moves, one too large shrinks (never grows) about the
// board's centre, and ends centred in its frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/board/BoardFrame.h"

namespace onet {
namespace {

struct FitCase {
    const char* name;
    engine::WorldRect block, frame;
    engine::WorldRect after;  // where the block ends, world units
    bool scaled;
};

// The canvas turns 100 layout units into one world unit; the board sits 0.2 below its middle.
const FitCase kFitCases[] = {
    {"fits", {{0, 0}, {4, 4}}, {{0, 0}, {10, 10}}, {{0, 0}, {4, 4}}, false},
    {"fits within the slack",
     {{0, 3.00005f}, {4, 4}},
     {{0, 0}, {10, 10}},
     {{0, 3.00005f}, {4, 4}},
     false},
    {"sticks out at the top", {{0, 4}, {4, 4}}, {{0, 0}, {10, 10}}, {{0, 0}, {4, 4}}, false},
    {"sticks out at the left", {{-5, 1}, {4, 4}}, {{1, -1}, {10, 10}}, {{1, -1}, {4, 4}}, false},
    {"too tall", {{0, 0}, {4, 20}}, {{0, 0}, {10, 10}}, {{0, 0}, {2, 10}}, true},
    {"too wide, frame off centre",
     {{1, 1}, {20, 4}},
     {{2, -3}, {10, 10}},
     {{2, -3}, {10, 2}},
     true},
    {"too large both ways",
     {{0, 0}, {30, 20}},
     {{0, 1}, {10, 10}},
     {{0, 1}, {10, 20.0f / 3}},
     true},
};

TEST(BlockFit, FitsTheBlockIntoItsFrameCaseByCase) {
    for (const FitCase& c : kFitCases) {
        SCOPED_TRACE(c.name);
        engine::Object canvas("Canvas");
        canvas.SetLocalScale({0.01f, 0.01f, 1});
        engine::Object* board = canvas.AddChild(std::make_unique<engine::Object>("Board"));
        board->SetRect({});
        board->SetAnchoredPosition({0, -20});
        const engine::Vec2 wasAt = board->WorldPosition().XY();
        const float wasScale = board->WorldScale().x;

        FitBlockToFrame(*board, c.block, c.frame);

        const engine::Vec2 at = board->WorldPosition().XY();
        const float s = board->WorldScale().x / wasScale;
        EXPECT_FLOAT_EQ(board->WorldScale().y / board->WorldScale().x, 1) << "kept square";
        EXPECT_EQ(s < 1, c.scaled) << s;
        EXPECT_LE(s, 1 + 1e-6f) << "never grows";
        const engine::Vec2 centre = at + (c.block.center - wasAt) * s;
        EXPECT_NEAR(centre.x, c.after.center.x, 1e-4f);
        EXPECT_NEAR(centre.y, c.after.center.y, 1e-4f);
        EXPECT_NEAR(c.block.size.x * s, c.after.size.x, 1e-4f);
        EXPECT_NEAR(c.block.size.y * s, c.after.size.y, 1e-4f);
    }
}

}  // namespace
}  // namespace onet

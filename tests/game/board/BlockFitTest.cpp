// Fitting a block of the board into the room the screen gives it, case by case: a block
// that fits stays, one that sticks out moves, one too large shrinks (never grows) about the
// board's centre, and ends centred in its frame; with room to spare a block may grow into it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/board/BoardFrame.h"

namespace onet {
namespace {

// A board placed below the middle of a canvas a hundredth of a world unit to the layout unit.
struct BoardOnCanvas {
    engine::Object canvas{"Canvas"};
    engine::Object* board = nullptr;
    BoardOnCanvas() {
        canvas.SetLocalScale({0.01f, 0.01f, 1});
        board = canvas.AddChild(std::make_unique<engine::Object>("Board"));
        board->SetRect({});
        board->SetAnchoredPosition({0, -20});
    }
};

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
        BoardOnCanvas on;
        engine::Object* board = on.board;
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

// Growing into room to spare: up to the frame's height, its width less a column of room at
// each side, or the most allowed, whichever comes first; then centred in the frame.
struct GrowCase {
    const char* name;
    engine::WorldRect block, frame;
    float sideRoom, most;
    float scale;  // what the block grows by
};

const GrowCase kGrowCases[] = {
    {"up to the frame's height", {{0, 2}, {4, 5}}, {{0, -1}, {10, 10}}, 0.5f, 1.5f, 1.5f},
    {"up to its height", {{0, 2}, {4, 8}}, {{0, -1}, {10, 10}}, 0.5f, 1.5f, 1.25f},
    {"the ring's columns stay in", {{0, 0}, {8, 4}}, {{0, 0}, {10, 10}}, 0.5f, 1.5f, 10.0f / 9},
    {"no room to spare", {{0, 0}, {4, 10}}, {{0, 0}, {10, 10}}, 0.5f, 1.5f, 1},
    {"not allowed to grow", {{0, 0}, {4, 4}}, {{0, 0}, {10, 10}}, 0.5f, 1, 1},
};

TEST(BlockFit, GrowsTheBlockIntoRoomToSpareCaseByCase) {
    for (const GrowCase& c : kGrowCases) {
        SCOPED_TRACE(c.name);
        BoardOnCanvas on;
        engine::Object* board = on.board;
        const engine::Vec2 wasAt = board->WorldPosition().XY();
        const float wasScale = board->WorldScale().x;

        GrowBlockIntoFrame(*board, c.block, c.sideRoom, c.frame, c.most);

        const float s = board->WorldScale().x / wasScale;
        EXPECT_NEAR(s, c.scale, 1e-5f);
        EXPECT_FLOAT_EQ(board->WorldScale().y / board->WorldScale().x, 1) << "kept square";
        if (c.scale == 1) continue;
        const engine::Vec2 centre = board->WorldPosition().XY() + (c.block.center - wasAt) * s;
        EXPECT_NEAR(centre.x, c.frame.center.x, 1e-4f);
        EXPECT_NEAR(centre.y, c.frame.center.y, 1e-4f);
    }
}

}  // namespace
}  // namespace onet

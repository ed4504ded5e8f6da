/*
 * Finds the room the display's panels leave for the grid, and scales and moves the board so that
 * its tiles fit there. BoardFrame starts from the board's own rectangle and RoomBetweenPanels from
 * the height of the play area; both let BetweenPanels cut off what the panels cover. BlockOf
 * measures the tiles, and the fitting functions choose a scale that ScaleIntoFrame applies.
 * Rectangles are a centre and a size in world units, with y growing upwards.
 */
#include "game/board/BoardFrame.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/tiles/OnetItem.h"
#include "game/ui/HudPanel.h"

namespace onet {
namespace {
// Between the grid and the display's panels, in world units.
constexpr float kGap = 0.1f;

float Top(const engine::WorldRect& r) {
    return r.center.y + r.size.y / 2;
}
float Bottom(const engine::WorldRect& r) {
    return r.center.y - r.size.y / 2;
}
float Left(const engine::WorldRect& r) {
    return r.center.x - r.size.x / 2;
}
float Right(const engine::WorldRect& r) {
    return r.center.x + r.size.x / 2;
}

// Turns edges back into centre and size: Span(-2, 4, 5, 1) is centred on (1, 3) and measures 6 by
// 4. A top below the bottom would give a negative height.
engine::WorldRect Span(float left, float right, float top, float bottom) {
    return {{(left + right) / 2, (top + bottom) / 2}, {right - left, top - bottom}};
}

// Scales the board by `s` about its centre and moves it so that `block` stands at the
// frame's centre.
void ScaleIntoFrame(engine::Object& board, const engine::WorldRect& block, float s,
                    const engine::WorldRect& frame) {
    engine::Vec2 pivot = board.WorldPosition().XY();
    // Scaling shifts a block that isn't centred on the board. With the pivot at (0, 0), a block
    // centred at (2, 0) and s = 0.5, its centre lands on (1, 0), and the move is measured from
    // there.
    engine::Vec2 scaledCentre = pivot + (block.center - pivot) * s;
    engine::Vec2 move = frame.center - scaledCentre;
    engine::Vec3 scale = board.LocalScale();
    board.SetLocalScale({scale.x * s, scale.y * s, scale.z});
    // The move is in world units but the anchored position is in the parent's: under a parent
    // scaled by 2, a move of 1 becomes 0.5.
    engine::Vec2 parentScale = board.Parent() ? board.Parent()->WorldScale() : engine::Vec2{1, 1};
    engine::Vec2 at = board.Rect().anchoredPosition;
    board.SetAnchoredPosition({at.x + move.x / parentScale.x, at.y + move.y / parentScale.y});
}

// From `top` to `bottom`, less what the display's panels cover, as wide as `own`.
engine::WorldRect BetweenPanels(const engine::World& world, const engine::WorldRect& own, float top,
                                float bottom) {
    // Each panel can only narrow the room, so the order in which they are found doesn't matter.
    for (HudPanel* panel : world.FindObjectsOfType<HudPanel>()) {
        const engine::WorldRect r = panel->PlacedRect();
        if (panel->edge == PanelEdge::Top)
            top = std::min(top, Bottom(r) - kGap);
        else
            bottom = std::max(bottom, Top(r) + kGap);
    }
    // If the panels meet, bottom would end up above top; the height then becomes 0 and the fitting
    // functions leave the board alone.
    return Span(Left(own), Right(own), top, std::min(top, bottom));
}
}  // namespace

engine::WorldRect BoardFrame(const engine::World& world, const engine::Object& board) {
    const engine::WorldRect own = engine::WorldRectOf(board, false);
    return BetweenPanels(world, own, Top(own), Bottom(own));
}

engine::WorldRect RoomBetweenPanels(const engine::World& world, const engine::Object& board) {
    // Half the play area's height in world units, measured from y = 0. An area twice as high as
    // wide gives exactly kWorldWidth; the lower bound of 1 prevents a division by zero.
    const float half = world.PlayAreaHeight() * engine::Canvas::kWorldWidth /
                       static_cast<float>(std::max(1, world.PlayAreaWidth())) / 2;
    return BetweenPanels(world, engine::WorldRectOf(board, false), half, -half);
}

std::vector<engine::Vec2> PathClearOfPanels(const engine::World& world,
                                            std::vector<engine::Vec2> path, float halfWidth) {
    for (HudPanel* panel : world.FindObjectsOfType<HudPanel>()) {
        const engine::WorldRect r = panel->PlacedRect();
        for (engine::Vec2& p : path) {
            // Points are moved one by one and only in y. Under a top panel whose lower edge is at
            // 4, a half width of 0.1 holds them at 3.9 or lower, so the line's thickness clears
            // the panel too.
            if (panel->edge == PanelEdge::Top)
                p.y = std::min(p.y, Bottom(r) - halfWidth);
            else
                p.y = std::max(p.y, Top(r) + halfWidth);
        }
    }
    return path;
}

engine::WorldRect BlockOf(const std::vector<OnetItem*>& tiles) {
    if (tiles.empty()) return {};
    // Starting from a real tile rather than zeros keeps the origin out of the block when every
    // tile lies to one side of it.
    engine::WorldRect first = engine::WorldRectOf(*tiles.front()->GetObject(), false);
    float left = Left(first), right = Right(first), top = Top(first), bottom = Bottom(first);
    for (OnetItem* t : tiles) {
        engine::WorldRect r = engine::WorldRectOf(*t->GetObject(), false);
        left = std::min(left, Left(r)), right = std::max(right, Right(r));
        top = std::max(top, Top(r)), bottom = std::min(bottom, Bottom(r));
    }
    return Span(left, right, top, bottom);
}

void FitBlockToFrame(engine::Object& board, const engine::WorldRect& block,
                     const engine::WorldRect& frame) {
    if (block.size.x <= 0 || block.size.y <= 0 || frame.size.x <= 0 || frame.size.y <= 0) return;
    const float left = Left(block), right = Right(block), top = Top(block), bottom = Bottom(block);
    // Without this tolerance, rounding could make a block that already fits look too large and
    // move the board again.
    constexpr float kSlack = 1e-4f;
    if (left >= Left(frame) - kSlack && right <= Right(frame) + kSlack &&
        top <= Top(frame) + kSlack && bottom >= Bottom(frame) - kSlack)
        return;
    // The cap of 1 means this never enlarges: a small block outside the frame is only moved. A 6
    // by 4 block in a 3 by 4 frame gets 0.5.
    const float s = std::min({1.0f, frame.size.x / (right - left), frame.size.y / (top - bottom)});
    ScaleIntoFrame(board, block, s, frame);
}

void GrowBlockIntoFrame(engine::Object& board, const engine::WorldRect& block, float sideRoom,
                        const engine::WorldRect& frame, float most) {
    if (most <= 1 || block.size.x <= 0 || block.size.y <= 0 || frame.size.x <= 0 ||
        frame.size.y <= 0)
        return;
    // The side room grows with the block, so it is added before dividing. A 4 by 4 block with 0.5
    // each side, in a 10 by 6 frame with most = 2, gets min(2, 2, 1.5) = 1.5.
    const float s =
        std::min({most, frame.size.x / (block.size.x + 2 * sideRoom), frame.size.y / block.size.y});
    // With no growth possible the board is not even centred; shrinking is left to FitBlockToFrame.
    if (s > 1) ScaleIntoFrame(board, block, s, frame);
}

void FitBoardToFrame(engine::Object& board, const std::vector<OnetItem*>& tiles,
                     const engine::WorldRect& frame) {
    FitBlockToFrame(board, BlockOf(tiles), frame);
}

}  // namespace onet

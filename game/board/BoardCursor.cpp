#include "game/board/BoardCursor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/HitTest.h"
#include "game/board/HandleGameplay.h"
#include "game/tiles/OnetItem.h"

namespace onet {
namespace {

// A step across the arrow's direction costs this many steps along it: the cursor keeps
// to its row or column while a tile lies ahead there.
constexpr float kAcrossWeight = 8;

// The tiles in play that a tap could reach now: none under an advert.
std::vector<engine::Object*> TilesInPlay(const engine::World& world, const HandleGameplay& board) {
    std::vector<engine::Object*> out;
    for (OnetItem* tile : board.onetItems) {
        engine::Object* o = tile->GetObject();
        auto* button = o->GetComponent<engine::Button>();
        if (tile->IsActiveAndEnabled() && button && button->IsActiveAndEnabled() &&
            engine::ButtonAt(world, tile->Centre()) == button)
            out.push_back(o);
    }
    return out;
}

engine::Object* NearestTo(engine::Vec2 point, const std::vector<engine::Object*>& tiles) {
    auto distance = [point](engine::Object* o) {
        return engine::Distance(o->WorldPosition().XY(), point);
    };
    return *std::min_element(tiles.begin(), tiles.end(), [&](engine::Object* a, engine::Object* b) {
        return distance(a) < distance(b);
    });
}

// The tile the cursor starts on: the top row's leftmost.
engine::Object* FirstTile(const std::vector<engine::Object*>& tiles, float pitch) {
    auto before = [pitch](engine::Object* a, engine::Object* b) {
        engine::Vec2 pa = a->WorldPosition().XY(), pb = b->WorldPosition().XY();
        if (std::fabs(pa.y - pb.y) > pitch / 2) return pa.y > pb.y;
        return pa.x < pb.x;
    };
    return *std::min_element(tiles.begin(), tiles.end(), before);
}

}  // namespace

bool BoardReachable(const engine::World& world, const HandleGameplay& board) {
    return !TilesInPlay(world, board).empty();
}

bool MoveBoardCursor(engine::World& world, const HandleGameplay& board, engine::KeyAction action) {
    using engine::KeyAction;
    if (action < KeyAction::Up || action > KeyAction::Press) return false;
    std::vector<engine::Object*> tiles = TilesInPlay(world, board);
    if (tiles.empty()) return false;
    engine::KeyFocus& focus = world.Focus();
    engine::Object* at = focus.object.Get();
    auto on = std::find(tiles.begin(), tiles.end(), at);
    if (on != tiles.end() && action == KeyAction::Press) return false;
    // From a panel's button, or from nowhere, the cursor starts at the top left; from a
    // tile that has just gone it goes on from where that tile was.
    const bool fromGoneTile = at ? at->GetComponent<OnetItem>() != nullptr : focus.hasPoint;
    if (on == tiles.end() && !fromGoneTile) {
        engine::SetFocus(world, FirstTile(tiles, board.CellPitch()));
        return true;
    }
    engine::Vec2 from = at ? at->WorldPosition().XY() : focus.lastPoint;
    engine::Object* next = nullptr;
    if (action == KeyAction::Next && on != tiles.end())
        next = ++on == tiles.end() ? tiles.front() : *on;
    else if (action != KeyAction::Next && action != KeyAction::Press)
        next = engine::NearestInDirection({from, {0, 0}}, engine::DirectionOf(action), tiles,
                                          kAcrossWeight, false);
    if (!next && on == tiles.end()) next = NearestTo(from, tiles);
    if (next) engine::SetFocus(world, next);
    return true;
}

}  // namespace onet

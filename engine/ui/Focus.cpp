/*
 * Moves and presses a single focused button by key, using the tap hit test to decide which buttons
 * count. PressKey turns the ring on, offers the key to the KeyTaker components, and only then
 * moves or presses the focus. The state is the world's one KeyFocus, which taps also change
 * through HideFocus. Reachability is not cached but worked out again when asked for, so a panel
 * that opens or closes takes effect at the next key.
 */
#include "engine/ui/Focus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Widget.h"

namespace engine {

// Made on first use, so the reference is valid before any key or tap has come.
KeyFocus& World::Focus() const {
    if (!focus_) focus_.reset(new KeyFocus);
    return *focus_;
}

// Defined here because delete needs the complete KeyFocus type.
void World::KeyFocusDeleter::operator()(KeyFocus* focus) const {
    delete focus;
}

namespace {

Vec2 CentreOf(const Object& o) {
    return WorldRectOf(o, false).center;
}

// A button whose centre is covered by another tap-catching widget fails, since ButtonAt then finds
// something else, even if its edges still show.
bool Reachable(const World& world, const Button& b) {
    return b.interactable && b.GetObject()->HasRect() &&
           ButtonAt(world, CentreOf(*b.GetObject())) == &b;
}

std::vector<Object*> ObjectsOf(const std::vector<Button*>& buttons) {
    std::vector<Object*> out;
    for (Button* b : buttons) out.push_back(b->GetObject());
    return out;
}

void MoveFocus(World& world, KeyAction action) {
    std::vector<Button*> buttons = ReachableButtons(world);
    if (buttons.empty()) return;
    Button* focused = FocusedButton(world);
    if (!focused) {
        // The first key after a tap, or on a new screen, only shows where the focus is.
        SetFocus(world, buttons.front()->GetObject());
        return;
    }
    if (action == KeyAction::Next) {
        // The search has no bound of its own. It relies on FocusedButton applying the same tests
        // as ReachableButtons, so that focused is in the list; change the two together. The modulo
        // then wraps from the last button to the first.
        size_t i = 0;
        while (buttons[i] != focused) ++i;
        SetFocus(world, buttons[(i + 1) % buttons.size()]->GetObject());
        return;
    }
    WorldRect from = WorldRectOf(*focused->GetObject(), false);
    if (Object* next = NearestInDirection(from, DirectionOf(action), ObjectsOf(buttons), 2, true))
        SetFocus(world, next);
}

// Escape presses the back button of whatever is on top: the last reachable one.
bool PressBack(World& world) {
    std::vector<Button*> buttons = ReachableButtons(world);
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if (!(*it)->back) continue;
        // The focus is set before the click, because a handler may replace the scene and this
        // button with it.
        SetFocus(world, (*it)->GetObject());
        (*it)->Click();
        return true;
    }
    return false;
}

bool OfferToScreens(World& world, KeyAction action, const std::string& key) {
    for (KeyTaker* taker : world.FindObjectsOfType<KeyTaker>()) {
        // A cross cast from the interface to the component beside it. A taker that is no Component
        // has no enabled state to check and is asked regardless.
        auto* component = dynamic_cast<Component*>(taker);
        if (component && !component->IsActiveAndEnabled()) continue;
        if (taker->TakeKey(action, key)) return true;
    }
    return false;
}

}  // namespace

Vec2 DirectionOf(KeyAction arrow) {
    switch (arrow) {
        case KeyAction::Up:
            return {0, 1};
        case KeyAction::Down:
            return {0, -1};
        case KeyAction::Left:
            return {-1, 0};
        default:
            return {1, 0};
    }
}

std::vector<Button*> ReachableButtons(const World& world) {
    std::vector<Button*> out;
    for (Button* b : world.FindObjectsOfType<Button>())
        if (b->IsActiveAndEnabled() && Reachable(world, *b)) out.push_back(b);
    return out;
}

Button* FocusedButton(const World& world) {
    Object* o = world.Focus().object.Get();
    // A handle can still give an object that is switched off or waiting to be destroyed, and
    // neither may hold the focus.
    if (!o || !o->ActiveInHierarchy() || o->IsMarkedForDestroy()) return nullptr;
    Button* b = o->GetComponent<Button>();
    return b && b->IsActiveAndEnabled() && Reachable(world, *b) ? b : nullptr;
}

void SetFocus(World& world, Object* object) {
    KeyFocus& focus = world.Focus();
    focus.object = object;
    focus.shown = true;
    if (object) {
        focus.lastPoint = CentreOf(*object);
        focus.hasPoint = true;
    }
}

void HideFocus(World& world, Object* tapped) {
    KeyFocus& focus = world.Focus();
    focus.shown = false;
    // A tap that hits no button leaves the old focus in place, so the next key can show it again.
    if (tapped) {
        focus.object = tapped;
        focus.lastPoint = CentreOf(*tapped);
        focus.hasPoint = true;
    }
}

Object* NearestInDirection(const WorldRect& from, Vec2 dir, const std::vector<Object*>& objects,
                           float acrossWeight, bool acrossFromEdges) {
    Object* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    // For an arrow this is the other axis: right, (1, 0), gives (0, 1).
    const Vec2 side{std::fabs(dir.y), std::fabs(dir.x)};
    for (Object* o : objects) {
        WorldRect r = WorldRectOf(*o, false);
        float dx = r.center.x - from.center.x, dy = r.center.y - from.center.y;
        float along = dx * dir.x + dy * dir.y;
        // Centres a hair apart count as level with each other, not ahead.
        if (along <= 1e-3f) continue;
        float across = std::fabs(dx * side.x + dy * side.y);
        if (acrossFromEdges) {
            // Half of both rectangles' extents across the direction. Centres closer than this
            // overlap on that axis, and their gap counts as 0.
            float halves = (from.size.x * side.x + from.size.y * side.y + r.size.x * side.x +
                            r.size.y * side.y) /
                           2;
            across = std::max(0.0f, across - halves);
        }
        // Going right from a 2 by 1 button at the origin with weight 2 and edges, one of the same
        // size at (3, 2) has along 3 and a gap of 2 - 1 = 1, so it costs 5; one at (4, 0) costs 4
        // and wins. On a tie the earlier object stays.
        float cost = along + acrossWeight * across;
        if (cost < bestCost) bestCost = cost, best = o;
    }
    return best;
}

bool PressKey(World& world, const std::string& key) {
    KeyAction action = ActionOfKey(key);
    // Sets the ring and keeps its old state for the test below, so even a key that nothing takes
    // turns the ring on. The range in that test depends on the order in which KeyAction declares
    // its values.
    bool wasShown = std::exchange(world.Focus().shown, true);
    // The first arrow or Enter after a tap only shows where the focus is.
    if (!wasShown && action >= KeyAction::Up && action <= KeyAction::Press && FocusedButton(world))
        return true;
    if (OfferToScreens(world, action, key)) return true;
    switch (action) {
        case KeyAction::Up:
        case KeyAction::Down:
        case KeyAction::Left:
        case KeyAction::Right:
        case KeyAction::Next:
            MoveFocus(world, action);
            return true;
        case KeyAction::Press:
            if (Button* b = FocusedButton(world)) {
                b->Click();
                return true;
            }
            // No button has the focus here, so this only places it on the first reachable one and
            // presses nothing.
            MoveFocus(world, action);
            return true;
        case KeyAction::Back:
            return PressBack(world);
        default:
            return false;
    }
}

}  // namespace engine

#pragma once
// The keyboard's focus: the one button that Enter presses, drawn with a ring
// while keys are in use. Keys move it over the buttons a tap could reach now,
// so a panel over the screen keeps the focus among its own buttons. A tap or a
// click hides the ring until the next key.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/platform/KeyAction.h"
#include "engine/ui/Widget.h"

namespace engine {

class Button;
class Object;
class World;

struct KeyFocus {
    Handle<Object> object;  // the focused button's object
    Vec2 lastPoint;         // where the focus was last, to move on from when it is gone
    bool hasPoint = false;
    bool shown = false;  // keys in use: the ring is drawn
};

// A screen's own use of keys, tried before the focus moves (the board's cursor, the
// pause key). Components implement it; the first active one to take the key ends it.
class KeyTaker {
public:
    virtual ~KeyTaker() = default;
    virtual bool TakeKey(KeyAction action, const std::string& key) = 0;
};

// Every active, interactable button a tap at its centre would reach, in hierarchy order.
std::vector<Button*> ReachableButtons(const World& world);
// The focused button while a tap could reach it; else null.
Button* FocusedButton(const World& world);
// Puts the focus on an object with a button (null: nowhere) and shows the ring.
void SetFocus(World& world, Object* object);
// A tap or a click: the ring hides until the next key, and the focus moves to the
// tapped button (null: stays).
void HideFocus(World& world, Object* tapped);
// The world direction of an arrow (y up); right for anything else.
Vec2 DirectionOf(KeyAction arrow);
// Of the objects, the one nearest to `from` in direction `dir` (a unit vector), by centres;
// a step across the direction counts `acrossWeight` times a step along it. Across is
// measured between the rectangles' edges (`acrossFromEdges`: buttons side by side are in
// line however wide) or between centres (cells of a grid). Null when none lies ahead.
Object* NearestInDirection(const WorldRect& from, Vec2 dir, const std::vector<Object*>& objects,
                           float acrossWeight, bool acrossFromEdges);
// A key press from the window, the page or the driver: screens first, then the focus.
// Arrows move it to the nearest reachable button that way, Tab to the next one, Enter
// presses it, Escape presses the back button of what is on top. True when something
// took the key.
bool PressKey(World& world, const std::string& key);

}  // namespace engine

#pragma once
// A frame as the target's pixels will show it: what moves or grows by less
// than a pixel (a clock's bar shrinking a little every frame) gives the same
// list as the frame before, so a window need not draw it again.
#include "engine/gfx/DrawList.h"

namespace engine {

// Moves the edges of every upright rectangle of `list` onto the whole pixels
// it is drawn at on a target of pixelW x pixelH, cuts fills at whole pixels
// and rounds colours to the bytes they are drawn with. Drawing the list
// gives the same pixels before and after.
void SnapToPixels(DrawList& list, int pixelW, int pixelH);

}  // namespace engine

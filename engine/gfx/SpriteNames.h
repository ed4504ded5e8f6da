#pragma once
// Which picture names the renderer can draw, so that files naming anything else are
// refused when they are read instead of drawing nothing.
#include <string>

namespace engine {

// True for "emoji:" followed by some text, and for "ui:" followed by a shape's name.
bool IsDrawableSpriteName(const std::string& name);

}  // namespace engine

#pragma once
// A picture by name. The renderer turns the name into a texture when it first
// draws it: "emoji:🍎" is drawn from the colour emoji font, "ui:NAME" is one of
// the shapes the renderer draws itself (frames, buttons, stars, bars).
#include <string>

namespace engine {

struct Sprite {
    std::string name;
    bool operator==(const Sprite&) const = default;
    bool IsSet() const { return !name.empty(); }
};

}  // namespace engine

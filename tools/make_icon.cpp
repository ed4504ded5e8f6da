// Draws the game's desktop icon: a board tile with an apple on it, as the
// home screen shows them, on a transparent square.
//   make_icon OUT.png
#include <cstdio>
#include <string>

#include "engine/gfx/Screenshot.h"

using namespace engine;

namespace {

constexpr int kPixels = 256;

DrawQuad Quad(const std::string& sprite, Vec2 size) {
    DrawQuad q;
    q.size = size;
    q.sprite.name = sprite;
    q.color = {1, 1, 1, 1};
    return q;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon OUT.png\n");
        return 2;
    }
    DrawList list;
    list.worldWidth = 1;
    list.worldHeight = 1;
    list.clear = {0, 0, 0, 0};
    list.items.push_back(Quad("ui:tile", {0.94f, 0.94f}));
    DrawQuad apple = Quad("emoji:🍎", {0.72f, 0.72f});  // as much of the tile as on the board
    apple.center = {0, 0.03f};                         // on the tile's face, above its edge
    list.items.push_back(apple);
    std::string error;
    if (!SavePng(list, kPixels, kPixels, argv[1], error)) {
        std::fprintf(stderr, "make_icon: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

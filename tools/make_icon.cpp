// Draws the game's icon, a tile with a picture on the night-blue background of
// the home screen, through the game's own renderer: the home-screen icons of
// the browser build.
//   make_icon SIZE OUT.png
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/gfx/Screenshot.h"

using namespace engine;

int main(int argc, char** argv) {
    int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 4096) {
        std::fprintf(stderr, "usage: %s SIZE OUT.png (SIZE 16 to 4096 pixels)\n", argv[0]);
        return 2;
    }
    DrawList list;
    list.worldWidth = list.worldHeight = 10;
    list.clear = {0x1A / 255.0f, 0x23 / 255.0f, 0x50 / 255.0f, 1};
    // Within the middle 80%, the part a round or squircle mask keeps.
    DrawQuad tile;
    tile.size = {6.4f, 7.4f};
    tile.sprite.name = "ui:tile";
    tile.color = {1, 1, 1, 1};
    list.items.push_back(tile);
    DrawQuad picture;
    picture.center = {0, 0.15f};
    picture.size = {4.8f, 4.8f};
    picture.sprite.name = "emoji:🐼";
    picture.color = {1, 1, 1, 1};
    list.items.push_back(picture);
    std::string error;
    if (!SavePng(list, size, size, argv[2], error)) {
        std::fprintf(stderr, "make_icon: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

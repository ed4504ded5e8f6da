// Saves a sheet of every "ui:" shape and a few emoji, square and stretched,
// tinted and filled, to look the art over without running the game.
//   preview_sprites OUT.png
#include <SDL.h>

#include <cstdio>
#include <string>

#include "engine/gfx/Screenshot.h"
#include "engine/gfx/UiShapes.h"

using namespace engine;

namespace {

// The world is 16 by 14 units on 1600 by 1400 pixels, 100 pixels to a unit both ways. The height
// is computed from the width so that the proportions match and shapes are not distorted.
constexpr int kPixelW = 1600, kPixelH = 1400;
constexpr float kWorldW = 16, kWorldH = kWorldW * kPixelH / kPixelW;
constexpr Color kWhite{1, 1, 1, 1};

// Cell (column, row) of a 8-column grid, rows counted from the top.
Vec2 Cell(int column, int row) {
    // The origin is the middle of the sheet and y grows upwards, so rows go down by subtraction:
    // Cell(0, 0) is (-7, 5.7) and Cell(7, 4) is (7, -2.7).
    return {-7 + column * 2.0f, kWorldH / 2 - 1.3f - row * 2.1f};
}

void Quad(DrawList& list, const std::string& sprite, Vec2 at, Vec2 size, Color tint = kWhite,
          FillMethod fill = FillMethod::None, float amount = 1, float rotation = 0) {
    DrawQuad q;
    q.center = at, q.size = size, q.sprite.name = sprite, q.color = tint;
    q.fill = fill, q.fillAmount = amount, q.rotation = rotation;
    list.items.push_back(q);
}

// The box is 1.9 wide against a column pitch of 2, which keeps neighbouring labels apart.
void Label(DrawList& list, const std::string& text, Vec2 at, float size = 0.26f) {
    DrawText t;
    t.center = at, t.size = {1.9f, size}, t.text = text, t.fontSize = size;
    t.color = {0.85f, 0.88f, 0.95f, 1};
    list.items.push_back(t);
}

void Shapes(DrawList& list) {
    int i = 0;
    // Fills rows 0 and 1 from the left: index 9 lands in column 1 of row 1. There is room for 16
    // shapes; a 17th would land in row 2, where Stretched draws.
    for (const UiShape& shape : UiShapes()) {
        Vec2 at = Cell(i % 8, i / 8);
        Quad(list, std::string("ui:") + shape.name, at, {1.5f, 1.5f});
        Label(list, shape.name, at + Vec2{0, -0.95f});
        ++i;
    }
}

void Stretched(DrawList& list) {
    const float y = Cell(0, 2).y;
    Quad(list, "ui:panel", {-5, y}, {5.5f, 1.7f});
    Label(list, "panel 5.5 x 1.7", {-5, y - 1.05f});
    Quad(list, "ui:button", {0.5f, y + 0.35f}, {3.6f, 0.9f}, {0.30f, 0.80f, 0.40f, 1});
    Quad(list, "ui:button", {0.5f, y - 0.55f}, {3.6f, 0.7f}, {1.0f, 0.62f, 0.15f, 1});
    Label(list, "button, tinted", {0.5f, y - 1.05f});
    Quad(list, "ui:bar", {5.5f, y + 0.4f}, {4.2f, 0.36f}, {0.2f, 0.22f, 0.3f, 1});
    // The same box as the dark bar just before it, filled to 62%, so the dark one shows as the
    // empty track.
    Quad(list, "ui:bar", {5.5f, y + 0.4f}, {4.2f, 0.36f}, {0.35f, 0.85f, 1.0f, 1},
         FillMethod::Horizontal, 0.62f);
    Quad(list, "ui:tile", {4.4f, y - 0.45f}, {0.9f, 1.1f});
    Quad(list, "ui:tile_picked", {5.4f, y - 0.45f}, {0.9f, 1.1f});
    Quad(list, "ui:empty", {6.4f, y - 0.45f}, {0.9f, 1.1f});
    Label(list, "bar 62%, tiles 0.9 x 1.1", {5.5f, y - 1.05f});
}

void Emoji(DrawList& list) {
    // Both loops below run to a fixed 8, so their bounds must change together with this list.
    const char* emoji[] = {"🍎", "🐶", "🍇", "⭐", "❤️", "🌵", "🚀", "🎁"};
    for (int i = 0; i < 8; ++i) {
        Vec2 at = Cell(i, 3);
        Quad(list, "ui:tile", at, {1.2f, 1.4f});
        Quad(list, std::string("emoji:") + emoji[i], at + Vec2{0, 0.06f}, {0.95f, 0.95f});
    }
    // Drawn small, as on a crowded board.
    for (int i = 0; i < 8; ++i) {
        // A step of 0.62 for tiles 0.55 wide leaves a narrow gap. The eight tiles end near x =
        // -2.4, clear of column 4, where Effects begins.
        Vec2 at = Cell(0, 4) + Vec2{i * 0.62f, 0.3f};
        Quad(list, i == 2 ? "ui:tile_picked" : "ui:tile", at, {0.55f, 0.64f});
        Quad(list, std::string("emoji:") + emoji[i], at + Vec2{0, 0.03f}, {0.44f, 0.44f});
    }
    Label(list, "board size", Cell(0, 4) + Vec2{2.2f, -0.3f});
}

void Effects(DrawList& list) {
    Vec2 at = Cell(5, 4);
    // A faint full ring goes in first, so the part that the 70% radial fill leaves out stays
    // visible.
    Quad(list, "ui:ring", at, {1.4f, 1.4f}, {1, 1, 1, 0.25f});
    Quad(list, "ui:ring", at, {1.4f, 1.4f}, {1.0f, 0.8f, 0.2f, 1}, FillMethod::Radial, 0.7f);
    Label(list, "radial 70%", at + Vec2{0, -0.95f});
    Quad(list, "ui:star", Cell(6, 4), {1.3f, 1.3f}, kWhite, FillMethod::None, 1, 20);
    Quad(list, "ui:star", Cell(6, 4) + Vec2{0.55f, -0.4f}, {0.6f, 0.6f}, {0.45f, 0.45f, 0.5f, 1});
    Label(list, "turned, dimmed", Cell(6, 4) + Vec2{0, -0.95f});
    DrawLine line;
    Vec2 c = Cell(7, 4);
    // Four points make three segments, down, across and up, so both corners of a two-turn link can
    // be seen.
    line.points = {c + Vec2{-0.7f, 0.6f}, c + Vec2{-0.7f, -0.4f}, c + Vec2{0.7f, -0.4f},
                   c + Vec2{0.7f, 0.3f}};
    line.width = 0.12f;
    line.color = {0.4f, 0.9f, 1.0f, 1};
    list.items.push_back(line);
    Label(list, "link line", c + Vec2{0, -0.95f});
    Quad(list, "ui:no_such_shape", Cell(4, 4), {0.8f, 0.8f});
    Label(list, "unknown", Cell(4, 4) + Vec2{0, -0.95f});
}

}  // namespace

// Returns 2 when the output path is missing, 1 when saving fails, and 0 after printing the path of
// the saved sheet.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    DrawList list;
    list.worldWidth = kWorldW;
    list.worldHeight = kWorldH;
    Shapes(list);
    Stretched(list);
    Emoji(list);
    Effects(list);
    // One object serves for both texts: push_back stores a copy, so the changes after the first
    // push affect only the second. They share a 15-unit box at the bottom and keep apart by
    // aligning to opposite edges.
    DrawText title;
    title.center = {0, -kWorldH / 2 + 0.6f}, title.size = {15, 0.8f};
    title.text = "DejaVu Sans, left aligned\nScore 1250   Level 12", title.fontSize = 0.34f;
    title.align = TextAlign::Left;
    list.items.push_back(title);
    title.text = "Bold, right aligned\nTIME 01:30", title.bold = true;
    title.align = TextAlign::Right;
    title.color = {1.0f, 0.85f, 0.3f, 1};
    list.items.push_back(title);
    std::string error;
    if (!SavePng(list, kPixelW, kPixelH, argv[1], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", argv[1]);
    return 0;
}

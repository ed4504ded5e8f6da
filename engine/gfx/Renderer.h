#pragma once
// Turns a frame's draw list into pixels on an SDL renderer. The window and
// headless screenshots both draw through this one path.
#include <cstddef>
#include <memory>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/FontPaths.h"

struct SDL_Renderer;

namespace engine {

class Renderer {
public:
    // Draws on `renderer`, which must outlive this object. Textures for
    // sprites and texts are made on first use and kept, within a budget.
    // `targetFormat` is the pixel layout of what it draws on (0: ask the
    // renderer's window); still layers are kept in it, so they copy plainly.
    explicit Renderer(SDL_Renderer* renderer);
    Renderer(SDL_Renderer* renderer, FontPaths fonts, unsigned targetFormat = 0);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to the list's colour and draws its items in order onto a target
    // of pixelW x pixelH pixels. The items a frame shares with the one before
    // (a board the player is looking at, a dimmed screen behind a panel) are
    // painted once into a layer and copied from it while they stay the same.
    void Draw(const DrawList& list, int pixelW, int pixelH);
    // How many of the last frame's items came from its layer.
    std::size_t LayeredItems() const;
    // Paints the next frame whole: the target's textures may have lost
    // their pixels (a lost GPU context, a reset of render targets).
    void ForgetLayer();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine

#pragma once
// Turns a frame's draw list into pixels on an SDL renderer. The window and
// headless screenshots both draw through this one path.
#include <memory>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/FontPaths.h"

struct SDL_Renderer;

namespace engine {

class Renderer {
public:
    // Draws on `renderer`, which must outlive this object. Textures for
    // sprites and texts are made on first use and kept, within a budget.
    explicit Renderer(SDL_Renderer* renderer);
    Renderer(SDL_Renderer* renderer, FontPaths fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to the list's colour and draws its items in order onto a target
    // of pixelW x pixelH pixels.
    void Draw(const DrawList& list, int pixelW, int pixelH);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine

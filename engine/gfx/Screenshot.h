#pragma once
// Headless pictures of a frame: the draw list rendered in software into a
// surface, through the same code as the window. Needs no display.
#include <memory>
#include <string>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/FontPaths.h"

struct SDL_Surface;

namespace engine {

// A software target that keeps its textures between pictures, for callers
// that take many of the same size.
class SoftwareCanvas {
public:
    // Null (with `error` set) if SDL can't make the surface or renderer. An
    // opaque canvas keeps no alpha: every pixel shows fully, however many
    // see-through layers were blended onto it.
    static std::unique_ptr<SoftwareCanvas> Create(int pixelW, int pixelH, std::string& error,
                                                  FontPaths fonts = {}, bool opaque = true);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    // Renders `list` over the whole canvas.
    void Draw(const DrawList& list);
    // How many items of the last list were copied from a still layer.
    std::size_t LayeredItems() const;
    // Writes the canvas as a PNG; false (with `error` set) on failure.
    bool SavePng(const std::string& path, std::string& error) const;
    // The pixels: RGB888 when opaque, else ARGB8888.
    SDL_Surface* Surface() const;
    int Width() const;
    int Height() const;

private:
    struct Parts;
    explicit SoftwareCanvas(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

// Renders `list` at pixelW x pixelH and writes it to `path` as a PNG; false
// (with `error` set) on failure. A see-through clear colour keeps its alpha.
bool SavePng(const DrawList& list, int pixelW, int pixelH, const std::string& path,
             std::string& error);

}  // namespace engine

#include "engine/gfx/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/gfx/Renderer.h"
#include "engine/gfx/SdlHandles.h"

namespace engine {

struct SoftwareCanvas::Parts {
    SurfacePtr surface;
    std::unique_ptr<SDL_Renderer, SdlDeleter> sdl;
    // Last, so its textures go before the renderer that made them.
    std::unique_ptr<Renderer> renderer;
};

std::unique_ptr<SoftwareCanvas> SoftwareCanvas::Create(int pixelW, int pixelH, std::string& error,
                                                       FontPaths fonts, bool opaque) {
    if (pixelW <= 0 || pixelH <= 0) {
        error = "screenshot size " + std::to_string(pixelW) + "x" + std::to_string(pixelH) +
                " is empty";
        return nullptr;
    }
    auto parts = std::make_unique<Parts>();
    // The layout of the software renderer's own textures, so blits onto it
    // take SDL's fast paths.
    Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    parts->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, pixelW, pixelH, 32, format));
    if (parts->surface) parts->sdl.reset(SDL_CreateSoftwareRenderer(parts->surface.get()));
    if (!parts->sdl) {
        error = std::string("software renderer: ") + SDL_GetError();
        return nullptr;
    }
    parts->renderer = std::make_unique<Renderer>(parts->sdl.get(), std::move(fonts), format);
    return std::unique_ptr<SoftwareCanvas>(new SoftwareCanvas(std::move(parts)));
}

SoftwareCanvas::SoftwareCanvas(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
SoftwareCanvas::~SoftwareCanvas() = default;

void SoftwareCanvas::Draw(const DrawList& list) {
    parts_->renderer->Draw(list, Width(), Height());
    SDL_RenderPresent(parts_->sdl.get());
}

std::size_t SoftwareCanvas::LayeredItems() const {
    return parts_->renderer->LayeredItems();
}

bool SoftwareCanvas::SavePng(const std::string& path, std::string& error) const {
    // Opened here, not by name inside the PNG writer, so that a link or a pipe put in the
    // file's place after the caller looked is refused rather than written through.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "saving " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "saving " + path + ": not a regular file";
        return false;
    }
    // Emptied only once it is known to be a plain file.
    if (::ftruncate(fd, 0) != 0) {
        ::close(fd);
        error = "saving " + path + ": " + std::strerror(errno);
        return false;
    }
    FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        ::close(fd);
        error = "saving " + path + ": " + std::strerror(errno);
        return false;
    }
    // The stream closes the file, whatever the writer says.
    SDL_RWops* out = SDL_RWFromFP(file, SDL_TRUE);
    if (!out) {
        std::fclose(file);
        error = "saving " + path + ": " + SDL_GetError();
        return false;
    }
    if (IMG_SavePNG_RW(parts_->surface.get(), out, 1) != 0) {
        error = "saving " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

SDL_Surface* SoftwareCanvas::Surface() const {
    return parts_->surface.get();
}
int SoftwareCanvas::Width() const {
    return parts_->surface->w;
}
int SoftwareCanvas::Height() const {
    return parts_->surface->h;
}

bool SavePng(const DrawList& list, int pixelW, int pixelH, const std::string& path,
             std::string& error) {
    std::unique_ptr<SoftwareCanvas> canvas =
        SoftwareCanvas::Create(pixelW, pixelH, error, {}, list.clear.a >= 1);
    if (!canvas) return false;
    canvas->Draw(list);
    return canvas->SavePng(path, error);
}

}  // namespace engine

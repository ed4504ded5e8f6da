#include "engine/gfx/Renderer.h"

#include <cmath>

#include "engine/gfx/ArtDrawing.h"
#include "engine/gfx/FontSet.h"
#include "engine/gfx/PolylineMesh.h"
#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/TextPainter.h"
#include "engine/gfx/Viewport.h"

namespace engine {
namespace {
// What an unknown sprite shows, so the mistake is plain on screen.
constexpr Color kMissingArt{1, 0, 1, 1};

bool OffScreen(const PixelRect& r, int pixelW, int pixelH) {
    // The half diagonal bounds the picture at any rotation.
    float reach = 0.5f * r.size.Length();
    return r.centre.x + reach < 0 || r.centre.x - reach > pixelW || r.centre.y + reach < 0 ||
           r.centre.y - reach > pixelH;
}
}  // namespace

struct Renderer::Parts {
    Parts(SDL_Renderer* r, FontPaths paths)
        : sdl(r), fonts(std::move(paths)), sprites(r, fonts), texts(r, fonts) {}

    void DrawItem(const DrawQuad& quad);
    void DrawItem(const DrawText& text) { texts.Draw(viewport, text); }
    void DrawItem(const DrawLine& line);

    SDL_Renderer* sdl;
    // Before the caches, which hold on to it.
    FontSet fonts;
    SpriteLibrary sprites;
    TextPainter texts;
    Viewport viewport;
    int pixelW = 0, pixelH = 0;
};

Renderer::Renderer(SDL_Renderer* renderer) : Renderer(renderer, FontPaths{}) {}
Renderer::Renderer(SDL_Renderer* renderer, FontPaths fonts)
    : parts_(std::make_unique<Parts>(renderer, std::move(fonts))) {}
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, int pixelW, int pixelH) {
    Parts& p = *parts_;
    PixelBox area = list.area.w > 0 && list.area.h > 0 ? list.area : PixelBox{0, 0, pixelW, pixelH};
    p.viewport = Viewport::For(list.worldWidth, area);
    p.pixelW = pixelW, p.pixelH = pixelH;
    SDL_Color clear = ToSdlColor(list.clear);
    SDL_SetRenderDrawColor(p.sdl, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(p.sdl);
    SDL_SetRenderDrawBlendMode(p.sdl, SDL_BLENDMODE_BLEND);
    // What lies outside the play area (a panel sliding in) stays off the bars around it.
    SDL_Rect clip{area.x, area.y, area.w, area.h};
    SDL_RenderSetClipRect(p.sdl, &clip);
    for (const DrawItem& item : list.items)
        std::visit([&p](const auto& it) { p.DrawItem(it); }, item);
    SDL_RenderSetClipRect(p.sdl, nullptr);
}

void Renderer::Parts::DrawItem(const DrawQuad& quad) {
    PixelRect rect{
        viewport.ToPixels(quad.center),
        {std::fabs(viewport.ToPixels(quad.size.x)), std::fabs(viewport.ToPixels(quad.size.y))},
        quad.rotation};
    if (quad.color.a <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
    if (OffScreen(rect, pixelW, pixelH)) return;
    if (!quad.sprite.IsSet()) {
        DrawMesh(sdl, QuadMesh(rect, quad.fill, quad.fillAmount, ToSdlColor(quad.color)), nullptr);
        return;
    }
    const SpriteArt& art = sprites.Get(quad.sprite);
    if (!art.Known()) {
        Color missing = kMissingArt;
        missing.a = quad.color.a;
        DrawMesh(sdl, QuadMesh(rect, quad.fill, quad.fillAmount, ToSdlColor(missing)), nullptr);
        return;
    }
    DrawArt(sdl, art, rect, quad.fill, quad.fillAmount, quad.color);
}

void Renderer::Parts::DrawItem(const DrawLine& line) {
    if (line.color.a <= 0) return;
    std::vector<Vec2> points;
    points.reserve(line.points.size());
    for (Vec2 p : line.points) points.push_back(viewport.ToPixels(p));
    DrawMesh(sdl, PolylineMesh(points, viewport.ToPixels(line.width), ToSdlColor(line.color)),
             nullptr);
}

}  // namespace engine

#include "engine/gfx/Renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/gfx/ArtDrawing.h"
#include "engine/gfx/FontSet.h"
#include "engine/gfx/Occlusion.h"
#include "engine/gfx/PolylineMesh.h"
#include "engine/gfx/SizedArt.h"
#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/TextPainter.h"
#include "engine/gfx/Viewport.h"

namespace engine {
namespace {
// What an unknown sprite shows, so the mistake is plain on screen.
constexpr Color kMissingArt{1, 0, 1, 1};
// See-through rectangles this large are copied from a painting of them.
constexpr int kPaintedFillPixels = 256 * 256;
// A layer pays for its own painting only when it saves a good many draws.
constexpr std::size_t kLayerItems = 16;

bool Turned(const PixelRect& r) {
    return std::fabs(r.rotation) > 0.01f;
}

// What the picture may touch: the half diagonal bounds it at any rotation.
PixelEdges Bounds(const PixelRect& r) {
    Vec2 reach = Turned(r) ? Vec2{0.5f * r.size.Length(), 0.5f * r.size.Length()} : r.size * 0.5f;
    return {r.centre.x - reach.x, r.centre.y - reach.y, r.centre.x + reach.x, r.centre.y + reach.y};
}

bool OffScreen(const PixelRect& r, int pixelW, int pixelH) {
    PixelEdges b = Bounds(r);
    return b.x1 < 0 || b.x0 > pixelW || b.y1 < 0 || b.y0 > pixelH;
}

// Whole pixels, as the triangles of the same rectangle would cover them.
SDL_Rect Snapped(const PixelRect& r) {
    int x0 = int(std::lround(r.centre.x - r.size.x * 0.5f));
    int y0 = int(std::lround(r.centre.y - r.size.y * 0.5f));
    int x1 = int(std::lround(r.centre.x + r.size.x * 0.5f));
    int y1 = int(std::lround(r.centre.y + r.size.y * 0.5f));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Where a share `f` of a picture's side lands on a side of `pixels`; sliced
// art keeps `slice` of the picture at `corner` pixels and stretches the rest.
float MapShare(float f, float slice, float pixels, float corner) {
    if (slice <= 0) return f * pixels;
    if (f <= slice) return f / slice * corner;
    if (f >= 1 - slice) return pixels - (1 - f) / slice * corner;
    return corner + (f - slice) / (1 - 2 * slice) * (pixels - 2 * corner);
}

// The pixels of `at` where sliced or stretched `art` is not fully
// transparent, a pixel wider for smoothing.
SDL_Rect Shown(const SpriteArt& art, const PixelRect& rect, const SDL_Rect& at) {
    const float corner = art.slice * std::min(rect.size.x, rect.size.y);
    const OpaqueArea& v = art.visible;
    int x0 = at.x + int(std::floor(MapShare(v.left, art.slice, float(at.w), corner))) - 1;
    int y0 = at.y + int(std::floor(MapShare(v.top, art.slice, float(at.h), corner))) - 1;
    int x1 = at.x + int(std::ceil(MapShare(v.right, art.slice, float(at.w), corner))) + 1;
    int y1 = at.y + int(std::ceil(MapShare(v.bottom, art.slice, float(at.h), corner))) + 1;
    x0 = std::max(x0, at.x), y0 = std::max(y0, at.y);
    x1 = std::min(x1, at.x + at.w), y1 = std::min(y1, at.y + at.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Copies the part `shown` of a picture painted for `at`: its opaque middle
// `solid` as it is, only the edges around it blended (most of the work saved
// on a tile), and nothing of the transparent margin outside `shown`.
void CopyPainted(SDL_Renderer* sdl, SDL_Texture* painted, const SDL_Rect& at, const SDL_Rect& shown,
                 const std::optional<PixelEdges>& solid, bool software) {
    auto copy = [&](int left, int top, int right, int bottom) {
        if (right <= left || bottom <= top) return;
        SDL_Rect source{left - at.x, top - at.y, right - left, bottom - top};
        SDL_Rect target{left, top, right - left, bottom - top};
        SDL_RenderCopy(sdl, painted, &source, &target);
    };
    const int left = shown.x, top = shown.y, right = shown.x + shown.w, bottom = shown.y + shown.h;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (solid) {
        x0 = std::max(left, int(std::ceil(solid->x0)));
        y0 = std::max(top, int(std::ceil(solid->y0)));
        x1 = std::min(right, int(solid->x1));
        y1 = std::min(bottom, int(solid->y1));
    }
    // A GPU blends for free but pays per call and per change of state: one copy.
    if (!software || x1 <= x0 || y1 <= y0) return copy(left, top, right, bottom);
    SDL_SetTextureBlendMode(painted, SDL_BLENDMODE_NONE);
    copy(x0, y0, x1, y1);
    SDL_SetTextureBlendMode(painted, SDL_BLENDMODE_BLEND);
    copy(left, top, right, y0);
    copy(left, y1, right, bottom);
    copy(left, y0, x0, y1);
    copy(x1, y0, right, y1);
}

bool SameView(const DrawList& a, const DrawList& b) {
    return a.worldWidth == b.worldWidth && a.worldHeight == b.worldHeight && a.area == b.area &&
           a.clear == b.clear;
}

// How many items from the start `a` and `b` have in common.
std::size_t SharedItems(const DrawList& a, const DrawList& b) {
    if (!SameView(a, b)) return 0;
    auto [end, _] = std::mismatch(a.items.begin(), a.items.end(), b.items.begin(), b.items.end());
    return std::size_t(end - a.items.begin());
}

bool IsSoftware(SDL_Renderer* sdl) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(sdl, &info) == 0 && std::string_view(info.name) == "software";
}

Uint32 TargetFormat(SDL_Renderer* sdl, unsigned asked) {
    if (asked != 0) return asked;
    SDL_Window* window = SDL_RenderGetWindow(sdl);
    Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
    return format == SDL_PIXELFORMAT_UNKNOWN ? Uint32(SDL_PIXELFORMAT_ARGB8888) : format;
}

}  // namespace

// The first `items` items of `list`, painted as they would be on the target.
struct StillLayer {
    TexturePtr texture;
    int pixelW = 0, pixelH = 0;
    DrawList list;
    bool Fits(int w, int h) const { return texture && pixelW == w && pixelH == h; }
};

struct Renderer::Parts {
    Parts(SDL_Renderer* r, FontPaths paths, unsigned format)
        : sdl(r),
          software(IsSoftware(r)),
          canLayer(SDL_RenderTargetSupported(r)),
          targetFormat(TargetFormat(r, format)),
          fonts(std::move(paths)),
          sprites(r, fonts),
          sized(r),
          texts(r, fonts, sized) {}

    void DrawItems(const DrawList& list, std::size_t begin, bool clear);
    // Paints the first `count` items into the layer; false when it can't.
    bool PaintLayer(const DrawList& list, std::size_t count);

    PixelRect ToPixels(const DrawQuad& quad) const;
    bool Hidden(const PixelRect& rect, const DrawQuad& quad) const;
    // The pixels the quad paints over completely; false when there are none.
    bool OpaqueBox(const DrawQuad& quad, const PixelRect& rect, PixelEdges& out);
    void MarkCovered(const DrawList& list, std::size_t begin);
    void DrawItem(const DrawQuad& quad, const std::optional<PixelEdges>& solid);
    void DrawItem(const DrawText& text) { texts.Draw(viewport, text); }
    void DrawItem(const DrawLine& line);
    void DrawPlain(const PixelRect& rect, const DrawQuad& quad, Color colour);

    SDL_Renderer* sdl;
    bool software;
    bool canLayer;
    Uint32 targetFormat;
    // Before the caches, which hold on to it.
    FontSet fonts;
    SpriteLibrary sprites;
    SizedArtCache sized;
    TextPainter texts;
    Viewport viewport;
    int pixelW = 0, pixelH = 0;
    // Per item of the list being drawn.
    std::vector<Footprint> footprints;
    std::vector<bool> covered;
    std::vector<PixelEdges> occluders;
    // Parts of frames that stay the same from one to the next.
    StillLayer layer;
    std::size_t layered = 0;
    DrawList previous;
};

Renderer::Renderer(SDL_Renderer* renderer) : Renderer(renderer, FontPaths{}) {}
Renderer::Renderer(SDL_Renderer* renderer, FontPaths fonts, unsigned targetFormat)
    : parts_(std::make_unique<Parts>(renderer, std::move(fonts), targetFormat)) {}
Renderer::~Renderer() = default;

std::size_t Renderer::LayeredItems() const {
    return parts_->layered;
}

void Renderer::ForgetLayer() {
    parts_->layer = {};
    parts_->previous = {};
}

void Renderer::Draw(const DrawList& list, int pixelW, int pixelH) {
    Parts& p = *parts_;
    PixelBox area = list.area.w > 0 && list.area.h > 0 ? list.area : PixelBox{0, 0, pixelW, pixelH};
    p.viewport = Viewport::For(list.worldWidth, area);
    p.pixelW = pixelW, p.pixelH = pixelH;
    // The layer serves while the frame starts with its items; it grows when
    // two frames in a row share a good many more. An item that changed in it
    // (a clock's bar) is left out when it is painted again, so that it does
    // not have the whole layer painted again the next time it moves.
    std::size_t layered = 0, wanted = SharedItems(list, p.previous);
    if (p.layer.Fits(pixelW, pixelH)) {
        const std::size_t kept = SharedItems(p.layer.list, list);
        if (kept == p.layer.list.items.size())
            layered = kept;
        else if (kept >= kLayerItems)
            wanted = kept;
    }
    if (p.canLayer && wanted >= layered + kLayerItems && p.PaintLayer(list, wanted))
        layered = wanted;
    p.previous = list;
    p.layered = layered;
    if (layered == 0) return p.DrawItems(list, 0, true);
    SDL_RenderSetClipRect(p.sdl, nullptr);
    SDL_RenderCopy(p.sdl, p.layer.texture.get(), nullptr, nullptr);
    p.DrawItems(list, layered, false);
}

bool Renderer::Parts::PaintLayer(const DrawList& list, std::size_t count) {
    if (!layer.Fits(pixelW, pixelH)) {
        layer = {};
        layer.texture.reset(
            SDL_CreateTexture(sdl, targetFormat, SDL_TEXTUREACCESS_TARGET, pixelW, pixelH));
        if (!layer.texture) return false;
        SDL_SetTextureBlendMode(layer.texture.get(), SDL_BLENDMODE_NONE);
        layer.pixelW = pixelW, layer.pixelH = pixelH;
    }
    layer.list = list;
    layer.list.items.resize(count);
    SDL_Texture* previousTarget = SDL_GetRenderTarget(sdl);
    if (SDL_SetRenderTarget(sdl, layer.texture.get()) != 0) {
        layer = {};
        return false;
    }
    DrawItems(layer.list, 0, true);
    SDL_SetRenderTarget(sdl, previousTarget);
    return true;
}

// Draws the items from `begin` on; `clear` first clears the target.
void Renderer::Parts::DrawItems(const DrawList& list, std::size_t begin, bool clear) {
    MarkCovered(list, begin);
    // A background over the whole window hides the clear colour: one fill of
    // the screen less. Bars around the play area show the clear colour.
    PixelBox area = list.area.w > 0 && list.area.h > 0 ? list.area : PixelBox{0, 0, pixelW, pixelH};
    const PixelEdges screen{0, 0, float(pixelW), float(pixelH)};
    const bool fillsWindow = area == PixelBox{0, 0, pixelW, pixelH};
    if (clear &&
        (!fillsWindow || std::none_of(occluders.begin(), occluders.end(),
                                      [&](const PixelEdges& o) { return screen.Inside(o); }))) {
        SDL_Color c = ToSdlColor(list.clear);
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
        SDL_RenderClear(sdl);
    }
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    // What lies outside the play area (a panel sliding in) stays off the bars around it.
    SDL_Rect clip{area.x, area.y, area.w, area.h};
    SDL_RenderSetClipRect(sdl, &clip);
    for (std::size_t i = begin; i < list.items.size(); ++i) {
        if (covered[i]) continue;
        const engine::DrawItem& item = list.items[i];
        if (const auto* quad = std::get_if<DrawQuad>(&item))
            DrawItem(*quad, footprints[i].solid);
        else if (const auto* text = std::get_if<DrawText>(&item))
            DrawItem(*text);
        else
            DrawItem(std::get<DrawLine>(item));
    }
    SDL_RenderSetClipRect(sdl, nullptr);
}

PixelRect Renderer::Parts::ToPixels(const DrawQuad& quad) const {
    return {viewport.ToPixels(quad.center),
            {std::fabs(viewport.ToPixels(quad.size.x)), std::fabs(viewport.ToPixels(quad.size.y))},
            quad.rotation};
}

bool Renderer::Parts::Hidden(const PixelRect& rect, const DrawQuad& quad) const {
    if (quad.color.a <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return true;
    if (quad.fill != FillMethod::None && quad.fillAmount <= 0) return true;
    return OffScreen(rect, pixelW, pixelH);
}

// A quad lying wholly under opaque ones drawn after it would be painted over anyway.
void Renderer::Parts::MarkCovered(const DrawList& list, std::size_t begin) {
    footprints.assign(list.items.size(), Footprint{});
    for (std::size_t i = begin; i < list.items.size(); ++i) {
        const auto* quad = std::get_if<DrawQuad>(&list.items[i]);
        if (!quad) continue;
        PixelRect rect = ToPixels(*quad);
        if (Hidden(rect, *quad)) continue;  // draws nothing anyway
        Footprint& f = footprints[i];
        f.coverable = true;
        f.bounds = Bounds(rect);
        PixelEdges solid;
        if (OpaqueBox(*quad, rect, solid)) f.solid = solid;
    }
    covered = FindCovered(footprints, occluders);
}

bool Renderer::Parts::OpaqueBox(const DrawQuad& quad, const PixelRect& rect, PixelEdges& out) {
    if (quad.color.a < 1 || Turned(rect) || quad.fill != FillMethod::None) return false;
    SDL_Rect whole = Snapped(rect);
    if (!quad.sprite.IsSet()) {
        out = {float(whole.x), float(whole.y), float(whole.x + whole.w), float(whole.y + whole.h)};
        return true;
    }
    const SpriteArt& art = sprites.Get(quad.sprite);
    if (!art.Known() || art.opaque.Empty()) return false;
    const float corner = art.slice * std::min(rect.size.x, rect.size.y);
    const Vec2 topLeft = rect.centre - rect.size * 0.5f;
    // A pixel in from each edge: smoothing reaches that far.
    out = {topLeft.x + MapShare(art.opaque.left, art.slice, rect.size.x, corner) + 1,
           topLeft.y + MapShare(art.opaque.top, art.slice, rect.size.y, corner) + 1,
           topLeft.x + MapShare(art.opaque.right, art.slice, rect.size.x, corner) - 1,
           topLeft.y + MapShare(art.opaque.bottom, art.slice, rect.size.y, corner) - 1};
    return out.x1 > out.x0 && out.y1 > out.y0;
}

void Renderer::Parts::DrawItem(const DrawQuad& quad, const std::optional<PixelEdges>& solid) {
    PixelRect rect = ToPixels(quad);
    if (Hidden(rect, quad)) return;
    if (!quad.sprite.IsSet()) return DrawPlain(rect, quad, quad.color);
    const SpriteArt& art = sprites.Get(quad.sprite);
    if (!art.Known()) {
        Color missing = kMissingArt;
        missing.a = quad.color.a;
        return DrawPlain(rect, quad, missing);
    }
    if (!Turned(rect) && quad.fill != FillMethod::Radial) {
        SDL_Rect at = Snapped(rect);
        auto paint = [this, &art](const SDL_Rect& area, SDL_Color tint) {
            SDL_Texture* level = art.LevelFor(float(area.w), float(area.h)).texture.get();
            SDL_SetTextureBlendMode(level, SDL_BLENDMODE_NONE);
            PixelRect whole{{area.w * 0.5f, area.h * 0.5f}, {float(area.w), float(area.h)}, 0};
            DrawArt(sdl, art, whole, FillMethod::None, 1, FromSdlColor(tint));
            SDL_SetTextureBlendMode(level, SDL_BLENDMODE_BLEND);
        };
        if (SDL_Texture* painted =
                sized.Find(quad.sprite.name, at.w, at.h, ToSdlColor(quad.color), paint)) {
            SDL_Rect shown = Shown(art, rect, at);
            if (quad.fill == FillMethod::Horizontal) {
                int end = at.x + int(std::lround(at.w * Clamp01(quad.fillAmount)));
                shown.w = std::min(shown.x + shown.w, end) - shown.x;
            }
            return CopyPainted(sdl, painted, at, shown, solid, software);
        }
    }
    DrawArt(sdl, art, rect, quad.fill, quad.fillAmount, quad.color);
}

// An upright rectangle, whole or cut from the left, is a fill: far cheaper
// than triangles, above all in the software renderer.
void Renderer::Parts::DrawPlain(const PixelRect& rect, const DrawQuad& quad, Color colour) {
    SDL_Color c = ToSdlColor(colour);
    if (Turned(rect) || quad.fill == FillMethod::Radial)
        return DrawMesh(sdl, QuadMesh(rect, quad.fill, quad.fillAmount, c), nullptr);
    PixelRect shown = rect;
    if (quad.fill == FillMethod::Horizontal) {
        shown.size.x = rect.size.x * Clamp01(quad.fillAmount);
        shown.centre.x = rect.centre.x - (rect.size.x - shown.size.x) * 0.5f;
    }
    SDL_Rect box = Snapped(shown);
    // A see-through fill blends slowly in the software renderer; a painted
    // copy of it blends several times faster (the dimming behind a panel).
    auto paint = [this](const SDL_Rect& area, SDL_Color tint) {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRect(sdl, &area);
    };
    if (c.a < 255 && box.w * box.h >= kPaintedFillPixels) {
        if (SDL_Texture* painted = sized.Find("fill", box.w, box.h, c, paint)) {
            SDL_RenderCopy(sdl, painted, nullptr, &box);
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
            return;
        }
    }
    SDL_SetRenderDrawBlendMode(sdl, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(sdl, &box);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);  // what triangles and lines expect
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

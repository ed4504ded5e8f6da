/*
 * Draws textured pictures and triangle meshes through SDL. DrawArt sends a radial fill to DrawMesh
 * as one mesh; otherwise it cuts the picture into columns and rows with CutSide and copies each
 * cell from its texels to its pixels. A horizontal fill shortens or drops columns at its right
 * edge.
 */
#include "engine/gfx/ArtDrawing.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Edges of the slices along one side: source texels and screen pixels.
struct Cuts {
    int count = 0;  // pieces
    float source[4] = {};
    float screen[4] = {};
};

// For 100 texels with a source corner of 25, drawn from pixel 10 over 200 pixels with a screen
// corner of 20, the source edges are 0, 25, 75, 100 and the screen edges 10, 30, 190, 210. Corners
// keep their size while the middle stretches.
Cuts CutSide(int texels, float start, float pixels, float sourceCorner, float screenCorner,
             bool snap) {
    Cuts cuts;
    if (sourceCorner <= 0) {
        cuts.count = 1;
        cuts.source[1] = float(texels);
        cuts.screen[0] = start, cuts.screen[1] = start + pixels;
    } else {
        cuts.count = 3;
        const float src[4] = {0, sourceCorner, texels - sourceCorner, float(texels)};
        const float dst[4] = {start, start + screenCorner, start + pixels - screenCorner,
                              start + pixels};
        std::copy(src, src + 4, cuts.source);
        std::copy(dst, dst + 4, cuts.screen);
    }
    // Whole pixels on an unturned picture, so neighbouring slices meet
    // without a seam.
    if (snap)
        for (float& x : cuts.screen) x = std::round(x);
    return cuts;
}

// Edges are rounded rather than widths, so neighbouring slices share a texel edge. A sliver still
// gets one texel, as an empty source would show nothing.
SDL_Rect SourceRect(float x0, float x1, float y0, float y1) {
    int left = int(std::lround(x0)), top = int(std::lround(y0));
    int w = std::max(1, int(std::lround(x1)) - left), h = std::max(1, int(std::lround(y1)) - top);
    return {left, top, w, h};
}

}  // namespace

void DrawMesh(SDL_Renderer* renderer, const Mesh& mesh, SDL_Texture* texture) {
    if (mesh.Empty()) return;
    SDL_RenderGeometry(renderer, texture, mesh.vertices.data(), int(mesh.vertices.size()),
                       mesh.indices.data(), int(mesh.indices.size()));
}

void DrawArt(SDL_Renderer* renderer, const SpriteArt& art, const PixelRect& rect, FillMethod fill,
             float amount, Color tint) {
    const ArtLevel& level = art.LevelFor(rect.size.x, rect.size.y);
    SDL_Texture* texture = level.texture.get();
    const SDL_Color colour = ToSdlColor(tint);
    if (fill == FillMethod::Radial) {
        DrawMesh(renderer, QuadMesh(rect, fill, amount, colour), texture);
        return;
    }
    // These settings stay on the texture after the call, so they are set again for every picture.
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);

    const bool turned = std::fabs(rect.rotation) > 0.01f;
    // One corner length serves both axes, so corners stay square on screen: a slice of 0.25 on a
    // 200 by 80 rectangle gives 20 pixels.
    const float corner = art.slice * std::min(rect.size.x, rect.size.y);
    const Vec2 topLeft = rect.centre - rect.size * 0.5f;
    const Cuts columns =
        CutSide(level.width, topLeft.x, rect.size.x, art.slice * level.width, corner, !turned);
    const Cuts rows =
        CutSide(level.height, topLeft.y, rect.size.y, art.slice * level.height, corner, !turned);
    const float shown = fill == FillMethod::Horizontal ? Clamp01(amount) : 1;
    const float visibleRight =
        columns.screen[0] + (columns.screen[columns.count] - columns.screen[0]) * shown;

    for (int c = 0; c < columns.count; ++c) {
        float x0 = columns.screen[c], x1 = std::min(columns.screen[c + 1], visibleRight);
        // Skips columns past the fill and those rounded to nothing, which also keeps the division
        // below away from zero.
        if (x1 - x0 <= 0) continue;
        // A cut slice shows the matching share of its texels.
        float share = (x1 - x0) / (columns.screen[c + 1] - x0);
        // With columns at 10, 30, 190, 210 and half shown, the right limit is 110; the middle
        // column keeps half its width and so texels 25 to 50 of 25 to 75.
        float s0 = columns.source[c], s1 = s0 + (columns.source[c + 1] - s0) * share;
        for (int r = 0; r < rows.count; ++r) {
            float y0 = rows.screen[r], y1 = rows.screen[r + 1];
            if (y1 - y0 <= 0) continue;
            SDL_Rect src = SourceRect(s0, s1, rows.source[r], rows.source[r + 1]);
            SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
            if (!turned) {
                SDL_RenderCopyF(renderer, texture, &src, &dst);
                continue;
            }
            // Every slice turns about the centre of the whole picture.
            SDL_FPoint pivot{rect.centre.x - x0, rect.centre.y - y0};
            // SDL takes the pivot relative to the slice's own corner and turns clockwise for
            // positive angles, hence the minus sign.
            SDL_RenderCopyExF(renderer, texture, &src, &dst, -rect.rotation, &pivot, SDL_FLIP_NONE);
        }
    }
}

}  // namespace engine

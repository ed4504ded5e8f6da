#pragma once
// The portrait play area inside a window of any shape. The layout is made for
// screens from 9:21 (tall) to 3:4 (wide): a window wider than 3:4 shows the
// tallest 3:4 area centred across it, one narrower than 9:21 the widest 9:21
// area centred up and down; the rest is background. The game sees the play
// area as its screen.
namespace engine {

// A rectangle in window pixels, y down.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelBox&) const = default;
};

// Width over height of the widest and the narrowest play area.
inline constexpr float kWidestPlayArea = 3.0f / 4.0f;
inline constexpr float kNarrowestPlayArea = 9.0f / 21.0f;

// The play area of a window of windowW x windowH pixels.
PixelBox PlayAreaIn(int windowW, int windowH);

}  // namespace engine

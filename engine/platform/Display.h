#pragma once
// Whether a window can be shown at all, and the display it would be shown on.
namespace engine {

// True when SDL's video can start on a display a player can see. With no
// display SDL would fall back to drawing off screen, where a window runs
// unseen until killed; a driver chosen by name (SDL_VIDEODRIVER) is taken as
// asked, even an off-screen one.
bool HasDisplay();

// The size of the first display's desktop in pixels; false when video can't start or the
// display does not say.
bool DesktopSize(int& width, int& height);

}  // namespace engine

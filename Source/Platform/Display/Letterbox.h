#pragma once
// A frame shown scaled to fit a target of another size: as large as fits, centred, with black
// bars. Points map between frame and target coordinates.
namespace Kestrum::Letterbox
{

// Whole-number scaling: the frame is shown 1x, 2x, 3x … as large as fits, so that every frame pixel
// is the same number of screen pixels (crisp), with wider bars. Off by default; for the whole
// program, as the player chose.
void SetWholeNumberScaling(bool whole);
bool IsWholeNumberScaling();

// Where a frame of frameWidth x frameHeight goes in a target of targetWidth x targetHeight.
void FitFrame(int frameWidth, int frameHeight, int targetWidth, int targetHeight, int& x, int& y, int& w, int& h);
// A point between frame and window coordinates when the frame is fitted into the window; each
// undoes the other up to the rounding of one scaled pixel.
void MapWindowToClient(int clientWidth, int clientHeight, int windowWidth, int windowHeight, int& x, int& y);
void MapClientToWindow(int clientWidth, int clientHeight, int windowWidth, int windowHeight, int& x, int& y);

} // namespace Kestrum::Letterbox

/*
 * Fits a frame into a target of another size with centred bars, and maps points both ways through
 * that fit. FitFrame picks the size. With the program-wide flag on and at least 1x fitting, it
 * uses the largest whole multiple; otherwise it uses the largest size that keeps the aspect ratio.
 * Both mapping functions call FitFrame and then scale by the fitted size.
 */
#include "Platform/Display/Letterbox.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace Kestrum::Letterbox
{
namespace
{
// Atomic, so one thread can change the setting while another fits frames.
std::atomic<bool> wholeNumberScaling{false};
} // namespace

void SetWholeNumberScaling(bool whole)
{
    wholeNumberScaling = whole;
}

bool IsWholeNumberScaling()
{
    return wholeNumberScaling;
}

void FitFrame(int frameWidth, int frameHeight, int targetWidth, int targetHeight, int& x, int& y, int& w, int& h)
{
    if (frameWidth <= 0 || frameHeight <= 0 || targetWidth <= 0 || targetHeight <= 0)
    {
        x = y = w = h = 0;
        return;
    }
    // Example: a 320x200 frame in 1000x700 gives min(3, 3) = 3, so with whole-number scaling it is
    // shown 960x600 at 20,50.
    const int wholeScale = std::min(targetWidth / frameWidth, targetHeight / frameHeight);
    // When even 1x does not fit (wholeScale 0), smooth fitting is used, so the frame is shrunk
    // rather than cropped.
    if (wholeNumberScaling && wholeScale >= 1)
    {
        w = frameWidth * wholeScale;
        h = frameHeight * wholeScale;
    }
    else if (int64_t{targetWidth} * frameHeight <= int64_t{targetHeight} * frameWidth)
    {
        // Aspect ratios are cross-multiplied in 64 bits to avoid division. Here the target is
        // relatively narrower, so width fills it: 320x200 in 1000x700 gives 1000x625 at 0,37.
        w = targetWidth;
        h = static_cast<int>(int64_t{frameHeight} * targetWidth / frameWidth);
    }
    else
    {
        h = targetHeight;
        w = static_cast<int>(int64_t{frameWidth} * targetHeight / frameHeight);
    }
    x = (targetWidth - w) / 2;
    y = (targetHeight - h) / 2;
}

void MapWindowToClient(int clientWidth, int clientHeight, int windowWidth, int windowHeight, int& x, int& y)
{
    int left, top, w, h;
    FitFrame(clientWidth, clientHeight, windowWidth, windowHeight, left, top, w, h);
    // With no fitted frame there is nothing to map, and x and y are left unchanged.
    if (w <= 0 || h <= 0)
    {
        return;
    }
    // Points in the bars are not clamped, so they can map outside the client area; the division
    // truncates toward zero.
    x = static_cast<int>(int64_t{x - left} * clientWidth / w);
    y = static_cast<int>(int64_t{y - top} * clientHeight / h);
}

void MapClientToWindow(int clientWidth, int clientHeight, int windowWidth, int windowHeight, int& x, int& y)
{
    int left, top, w, h;
    FitFrame(clientWidth, clientHeight, windowWidth, windowHeight, left, top, w, h);
    if (clientWidth <= 0 || clientHeight <= 0)
    {
        return;
    }
    // The first window pixel whose left edge lies in the frame pixel, so that mapping back
    // lands on the same frame pixel.
    x = left + static_cast<int>((int64_t{x} * w + clientWidth - 1) / clientWidth);
    // Example: a client 320 wide fitted to w 1000 at left 0 maps client x 1 to ceil(1000/320) = 4,
    // and MapWindowToClient maps 4 back to 4 * 320 / 1000 = 1.
    y = top + static_cast<int>((int64_t{y} * h + clientHeight - 1) / clientHeight);
}

} // namespace Kestrum::Letterbox

/*
 * Holds plain helpers for placing a tutorial popup and its arrow within fixed screen bounds. They
 * decide which way an arrow points for a point, which spot a direction maps to, and how far a
 * popup must move to stay kMargin inside the screen.
 */
#include "Game/Tutorial/ArrowPlacement.h"

#include <algorithm>
#include <cmath>

#include "Game/Tutorial/ITutorialPopup.h"

namespace ArrowPlacement
{
bool IsOnScreen(float x, float y)
{
    return x >= 0.0f && x <= kScreenWidth && y >= 0.0f && y <= kScreenHeight;
}

int DirectionFor(float x, float y)
{
    // The bands are checked in order, so y below 100 wins over x. For example, (500, 50) is up,
    // (500, 300) is right and (400, 300) is left.
    if (y < 100.0f)
        return ITutorialPopup::kUp;
    if (y > 500.0f)
        return ITutorialPopup::kDown;
    if (x > 400.0f)
        return ITutorialPopup::kRight;
    return ITutorialPopup::kLeft;
}

int SpotIndex(int direction, int spotCount)
{
    if (spotCount <= 0)
        return -1;
    // A direction past the last spot maps to the last one and a negative one maps to 0; with no
    // spots the result is -1.
    return std::clamp(direction, 0, spotCount - 1);
}

Vector2f Correction(const Rectf& popup)
{
    // Only the first violated edge is corrected, checked left, right, top, then bottom, so each
    // call shifts along one axis only.
    if (popup.x < kMargin)
        return {kMargin - popup.x, 0.0f};
    if (popup.x + popup.width > kScreenWidth - kMargin)
        return {kScreenWidth - kMargin - (popup.x + popup.width), 0.0f};
    if (popup.y < kMargin)
        return {0.0f, kMargin - popup.y};
    if (popup.y + popup.height > kScreenHeight - kMargin)
        return {0.0f, kScreenHeight - kMargin - (popup.y + popup.height)};
    return {0.0f, 0.0f};
}
namespace
{
float WithinScreen(float position, float size, float screen)
{
    // When the popup is larger than the screen minus the margins, high drops to kMargin and the
    // popup is pinned at the margin. An infinite or NaN size counts as zero, and a NaN position
    // goes to the margin.
    const float high = std::max(kMargin, screen - kMargin - (std::isfinite(size) ? size : 0.0f));
    if (std::isnan(position))
        return kMargin;
    return std::clamp(position, kMargin, high);
}
} // namespace

Vector2f OnScreenPosition(const Rectf& popup)
{
    return {WithinScreen(popup.x, popup.width, kScreenWidth), WithinScreen(popup.y, popup.height, kScreenHeight)};
}
} // namespace ArrowPlacement

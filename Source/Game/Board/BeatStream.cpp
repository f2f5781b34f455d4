/*
 * Draws the dots' track as a quad whose bottom edge sits on the center's location and whose top
 * sits where BeatDot places a dot stepsShown steps away, narrowed by topScale. Draw tries a single
 * image strip through the four corners and, on canvases that report this unsupported, stacks
 * stretched bands of the image instead.
 */
#include "Game/Board/BeatStream.h"

#include <algorithm>
#include <cmath>

#include "Framework/Canvas/CanvasTypes.h"
#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/ResourceManager.h"
#include "Game/Play/BeatDot.h"
#include "Graphics/Image.h"

// stepsShown is kept at least 1, and the top scale is 1 − steps × 0.03, never below 0: 16 steps
// give 0.52, and 40 steps give 0.
BeatStream::BeatStream(const ILocation* center, int stepsShown, Graphics::Image* image)
    : center(center), stepsShown(std::max(stepsShown, 1)),
      topScale(std::max(1.0f - static_cast<float>(std::max(stepsShown, 1)) * kNarrowingPerStep, 0.0f)), image(image)
{
}

std::array<Vector2f, 4> BeatStream::GetCorners() const
{
    // Without a center the strip starts at the same point as BeatCenter's start location.
    const Vector2f bottom = center ? center->GetLocation() : Vector2f{400.0f, 281.0f};
    // The top is where the dots come into view, so the dots run along the middle of the strip.
    const Vector2f top = BeatDot::PositionAt(bottom, static_cast<float>(stepsShown), stepsShown);
    // Without an image the strip has no width.
    const float halfWidth = image ? static_cast<float>(image->GetWidth()) / 2.0f : 0.0f;
    const float topHalfWidth = halfWidth * topScale;
    return {Vector2f{bottom.x - halfWidth, bottom.y}, Vector2f{top.x - topHalfWidth, top.y},
            Vector2f{bottom.x + halfWidth, bottom.y}, Vector2f{top.x + topHalfWidth, top.y}};
}

void BeatStream::Draw()
{
    if (image == nullptr)
    {
        return;
    }
    const std::array<Vector2f, 4> corners = GetCorners();
    Graphics::DrawParameters parameters;
    parameters.color = {1.0f, 1.0f, 1.0f, kAlpha};
    parameters.color2 = {1.0f, 1.0f, 1.0f, kAlpha};
    const int result = Graphics::DrawImageStrip(image, static_cast<int>(corners.size()), corners.data(), parameters,
                                                Graphics::GetDrawingContext().canvas);
    if (result == Graphics::kNotSupported)
    {
        DrawBands(corners);
    }
}

// The strip as stacked stretched bands of the image, each as wide as the strip at its middle.
void BeatStream::DrawBands(const std::array<Vector2f, 4>& corners)
{
    Graphics::ICanvas* canvas = Graphics::GetDrawingContext().canvas;
    Graphics::DrawParameters parameters;
    parameters.imageColor = {1.0f, 1.0f, 1.0f, kAlpha};
    parameters.flags |= Graphics::DrawParameters::kUseSourceRect;
    const float bottomY = corners[0].y;
    const float topY = corners[1].y;
    const int imageHeight = image->GetHeight();
    for (int band = 0; band < kBands; ++band)
    {
        // Band 0 is at the top of the strip and of the image.
        const float t0 = static_cast<float>(band) / kBands;
        const float t1 = static_cast<float>(band + 1) / kBands;
        const float tMid = (t0 + t1) / 2.0f;
        const float y0 = topY + (bottomY - topY) * t0;
        const float y1 = topY + (bottomY - topY) * t1;
        // Each edge is taken at the band's middle, so a band spans the strip's mean width over its
        // height.
        const float left = corners[1].x + (corners[0].x - corners[1].x) * tMid;
        const float right = corners[3].x + (corners[2].x - corners[3].x) * tMid;
        // Source rows follow the band's share of the image: a 120-row image in 12 bands gives band
        // 0 the rows 0 to 10.
        const int sourceTop = static_cast<int>(static_cast<float>(imageHeight) * t0);
        const int sourceBottom = static_cast<int>(static_cast<float>(imageHeight) * t1);
        // Heights are kept at least 1 so that rounding never yields an empty rectangle.
        parameters.sourceRect = {0, sourceTop, image->GetWidth(), std::max(sourceBottom - sourceTop, 1)};
        const int top = static_cast<int>(std::lround(y0));
        const Recti destination{static_cast<int>(std::lround(left)), top, static_cast<int>(std::lround(right - left)),
                                std::max(static_cast<int>(std::lround(y1)) - top, 1)};
        Graphics::DrawStretchedImage(image, destination, parameters, canvas);
    }
}

/*
 * Draws image lists cut into three or nine slices: the caps go at the ends and the middle frame is
 * laid again and again across the gap, with the last copy cut to the space left. DrawNineSlice
 * builds on DrawThreeSlice, using frames first..first+2 as the top row, first+3..first+5 as the
 * tiled middle row and first+6..first+8 as the bottom row. Each draw entry point validates the
 * list with Check before touching frames. TiledLength caps every tiled run, so the loops take a
 * bounded number of steps. GetThreeSliceAlpha maps a point back to the cap or middle frame that
 * drew it, using the same tile period as DrawThreeSlice.
 */
#include "Scene/SliceDrawing.h"

#include "Base/PixelCoordinate.h"
#include "Graphics/IImageList.h"

#include <algorithm>

using Graphics::DrawParameters;
using Graphics::ICanvas;
using Graphics::IImageList;

namespace
{
// Tiles are laid only this far, and never past this position: the screen is 800 x 600, and a
// size of 3.4e38 from data would never shrink by subtracting a tile.
constexpr float kMaxTiledLength = 2048.0f;

// The length to tile from position start, of the wanted length.
float TiledLength(float start, float wanted)
{
    // Example: a run starting at 2000 that wants 500 gets min(500, 2048, 48) = 48. A start past
    // 2048 gives a negative length, so the callers' loops draw nothing.
    return std::min({wanted, kMaxTiledLength, kMaxTiledLength - start});
}

// Frames first..first+frames-1 must all exist. For example, first 6 with 3 frames needs a count of
// at least 9. A result of 0 means every draw below may index those frames.
int Check(IImageList* list, int first, int frames)
{
    if (list == nullptr)
    {
        return 1;
    }
    if (first < 0 || list->GetCount() < first + frames)
    {
        return -1;
    }
    return 0;
}
} // namespace

int DrawThreeSlice(IImageList* list, int first, float x, float y, float width, const DrawParameters& parameters,
                   ICanvas* canvas)
{
    if (const int result = Check(list, first, 3); result != 0)
    {
        return result;
    }
    list->Draw(first, x, y, parameters, canvas);
    // The right cap is placed so that its right edge meets x + width. When width is smaller than
    // both caps together, the caps overlap rather than shrink.
    list->Draw(first + 2, x + width - static_cast<float>(list->GetWidth(first + 2)), y, parameters, canvas);
    const float tileWidth = static_cast<float>(list->GetWidth(first + 1));
    // A middle frame of zero width would never shrink the remaining length, so only the caps are
    // drawn.
    if (tileWidth <= 0.0f)
    {
        return 0;
    }
    const int tileHeight = list->GetHeight(first + 1);
    // Worked example: width 100, caps 10 and 12, and a 30-wide middle give a gap of 78. That is
    // two whole tiles at x+10 and x+40, then one cut to 18 at x+70.
    float m = x + static_cast<float>(list->GetWidth(first));
    float r = TiledLength(m, width - static_cast<float>(list->GetWidth(first)) -
                                 static_cast<float>(list->GetWidth(first + 2)));
    while (r > 0.0f)
    {
        if (r >= tileWidth)
        {
            list->Draw(first + 1, m, y, parameters, canvas);
        }
        else
        {
            // The final partial tile keeps the caller's parameters but shows only the left r
            // pixels of the middle frame.
            DrawParameters cut = parameters;
            cut.sourceRect = {0, 0, PixelCoordinate(r), tileHeight};
            cut.flags |= DrawParameters::kUseSourceRect;
            list->Draw(first + 1, m, y, cut, canvas);
        }
        m += tileWidth;
        r -= tileWidth;
    }
    return 0;
}

int DrawThreeSliceVertical(IImageList* list, int first, float x, float y, float height,
                           const DrawParameters& parameters, ICanvas* canvas)
{
    if (const int result = Check(list, first, 3); result != 0)
    {
        return result;
    }
    list->Draw(first, x, y, parameters, canvas);
    // Same layout as DrawThreeSlice turned down the page: the bottom cap ends at y + height, and
    // the last middle copy is cut to its top r rows.
    list->Draw(first + 2, x, y + height - static_cast<float>(list->GetHeight(first + 2)), parameters, canvas);
    const float tileHeight = static_cast<float>(list->GetHeight(first + 1));
    if (tileHeight <= 0.0f)
    {
        return 0;
    }
    const int tileWidth = list->GetWidth(first + 1);
    float m = y + static_cast<float>(list->GetHeight(first));
    float r = TiledLength(m, height - static_cast<float>(list->GetHeight(first)) -
                                 static_cast<float>(list->GetHeight(first + 2)));
    while (r > 0.0f)
    {
        if (r >= tileHeight)
        {
            list->Draw(first + 1, x, m, parameters, canvas);
        }
        else
        {
            DrawParameters cut = parameters;
            cut.sourceRect = {0, 0, tileWidth, PixelCoordinate(r)};
            cut.flags |= DrawParameters::kUseSourceRect;
            list->Draw(first + 1, x, m, cut, canvas);
        }
        m += tileHeight;
        r -= tileHeight;
    }
    return 0;
}

int DrawNineSlice(IImageList* list, int first, float x, float y, float width, float height,
                  const DrawParameters& parameters, ICanvas* canvas)
{
    if (const int result = Check(list, first, 9); result != 0)
    {
        return result;
    }
    // Check above already confirmed all nine frames, so these calls return 0. The bottom row is
    // placed using frame first+6's height for the whole row, so its bottom edge meets y + height.
    DrawThreeSlice(list, first, x, y, width, parameters, canvas);
    DrawThreeSlice(list, first + 6, x, y + height - static_cast<float>(list->GetHeight(first + 6)), width, parameters,
                   canvas);
    // Frame first+3's height is the step between middle rows. A zero height would never shrink r,
    // so only the top and bottom rows are drawn.
    const float rowHeight = static_cast<float>(list->GetHeight(first + 3));
    if (rowHeight <= 0.0f)
    {
        return 0;
    }
    float m = y + static_cast<float>(list->GetHeight(first));
    float r = TiledLength(m, height - static_cast<float>(list->GetHeight(first)) -
                                 static_cast<float>(list->GetHeight(first + 6)));
    while (r > 0.0f)
    {
        if (r < rowHeight)
        {
            // A row spans three frames, so an overrunning row is clipped instead of source-cut.
            // The clip covers the full width and r pixels down from the row's top.
            DrawParameters cut = parameters;
            cut.clip = {PixelCoordinate(x), PixelCoordinate(m), PixelCoordinate(width), PixelCoordinate(r)};
            DrawThreeSlice(list, first + 3, x, m, width, cut, canvas);
        }
        else
        {
            DrawThreeSlice(list, first + 3, x, m, width, parameters, canvas);
        }
        m += rowHeight;
        r -= rowHeight;
    }
    return 0;
}

int GetThreeSliceAlpha(IImageList* list, int first, int x, int y, float width)
{
    // The height test uses the left cap's height, so all three frames are treated as that tall.
    if (list == nullptr || first < 0 || list->GetCount() < first + 3 || x < 0 || static_cast<float>(x) >= width ||
        y < 0 || y >= list->GetHeight(first))
    {
        return 0;
    }
    const int leftWidth = list->GetWidth(first);
    const int rightWidth = list->GetWidth(first + 2);
    if (x < leftWidth)
    {
        return list->GetAlpha(first, x, y);
    }
    // The right cap covers the last rightWidth pixels. For example, with width 100 and a right cap
    // of 12, x 95 reads column 95 + 12 - 100 = 7 of that frame.
    if (static_cast<float>(x) > width - static_cast<float>(rightWidth))
    {
        return list->GetAlpha(first + 2, x + rightWidth - PixelCoordinate(width), y);
    }
    const int middleWidth = list->GetWidth(first + 1);
    if (middleWidth <= 0)
    {
        return 0;
    }
    // The modulo repeats the middle frame from the left cap's right edge, where DrawThreeSlice
    // starts tiling. For example, with a left cap of 10 and a 30-wide middle, x 45 reads column 5.
    return list->GetAlpha(first + 1, (x - leftWidth) % middleWidth, y);
}

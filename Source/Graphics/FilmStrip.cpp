/*
 * Maps a frame index to a rectangle of the strip's image, and answers size, pixel and drawing
 * queries through that rectangle. Every query goes through GetFrameRect, so an index out of range
 * or a null image gives an empty frame.
 */
#include "Graphics/FilmStrip.h"

#include "Framework/Canvas/Drawing.h"
#include "Graphics/Image.h"

#include <algorithm>

namespace Graphics
{

FilmStrip::FilmStrip(std::unique_ptr<Image> image, int cols, int rows, bool flipped)
    : image(std::move(image)), cols(std::max(cols, 1)), rows(std::max(rows, 1)), flipped(flipped)
{
}

FilmStrip::~FilmStrip() = default;

Recti FilmStrip::GetFrameRect(int index) const
{
    if (image == nullptr || index < 0 || index >= GetCount())
    {
        return {};
    }
    // Integer division: pixels left over at the right or bottom edge belong to no frame.
    const int frameWidth = image->GetWidth() / cols;
    const int frameHeight = image->GetHeight() / rows;
    // A flipped strip holds the mirrored image, so the column counts from the right: with 4
    // columns, index 5 is column 2 of row 1.
    const int column = flipped ? cols - 1 - index % cols : index % cols;
    return {column * frameWidth, index / cols * frameHeight, frameWidth, frameHeight};
}

int FilmStrip::GetWidth(int index) const
{
    return GetFrameRect(index).width;
}

int FilmStrip::GetHeight(int index) const
{
    return GetFrameRect(index).height;
}

int FilmStrip::GetAlpha(int index, int x, int y) const
{
    return static_cast<int>(GetPixel(index, x, y) >> 24);
}

uint32_t FilmStrip::GetPixel(int index, int x, int y) const
{
    const Recti frame = GetFrameRect(index);
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height)
    {
        // Outside the frame reads as 0, which GetAlpha reports as alpha 0.
        return 0;
    }
    return image->GetPixel(frame.x + x, frame.y + y);
}

int FilmStrip::Draw(int index, float x, float y, const DrawParameters& parameters, ICanvas* canvas)
{
    if (index < 0 || index >= GetCount())
    {
        return kNothingToDraw;
    }
    DrawParameters frameParameters = parameters;
    frameParameters.flags |= DrawParameters::kUseSourceRect;
    frameParameters.sourceRect = GetFrameRect(index);
    return DrawImage(image.get(), x, y, frameParameters, canvas);
}

} // namespace Graphics

/*
 * Implements the frame list over a vector of raw pointers, with a second vector keeping alive the
 * images the list owns. Every accessor goes through the range check of GetImage, or the same test
 * in Draw, so a bad index reads as 0 or draws nothing.
 */
#include "Graphics/ImageList.h"

#include "Framework/Canvas/Drawing.h"
#include "Graphics/Image.h"

namespace Graphics
{

ImageList::ImageList() = default;
ImageList::~ImageList() = default;

void ImageList::Add(std::unique_ptr<Image> image)
{
    // The pointer is taken before the move, because moving leaves image null.
    images.push_back(image.get());
    owned.push_back(std::move(image));
}

void ImageList::AddUnowned(Image* image)
{
    images.push_back(image);
}

Image* ImageList::GetImage(int index) const
{
    if (index < 0 || index >= GetCount())
    {
        return nullptr;
    }
    return images[static_cast<size_t>(index)];
}

int ImageList::GetWidth(int index) const
{
    const Image* image = GetImage(index);
    return image == nullptr ? 0 : image->GetWidth();
}

int ImageList::GetHeight(int index) const
{
    const Image* image = GetImage(index);
    return image == nullptr ? 0 : image->GetHeight();
}

int ImageList::GetAlpha(int index, int x, int y) const
{
    // Alpha is the top byte of 0xAARRGGBB; an out-of-range frame or pixel gives 0.
    return static_cast<int>(GetPixel(index, x, y) >> 24);
}

uint32_t ImageList::GetPixel(int index, int x, int y) const
{
    const Image* image = GetImage(index);
    return image == nullptr ? 0 : image->GetPixel(x, y);
}

int ImageList::Draw(int index, float x, float y, const DrawParameters& parameters, ICanvas* canvas)
{
    if (index < 0 || index >= GetCount())
    {
        return kNothingToDraw;
    }
    // The shared DrawImage helper draws the frame, and its result is returned unchanged.
    return DrawImage(images[static_cast<size_t>(index)], x, y, parameters, canvas);
}

} // namespace Graphics

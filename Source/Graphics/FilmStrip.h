#pragma once
// One image cut into cols x rows equal frames, left to right, then top to bottom. A flipped strip
// holds the mirrored image and keeps its frame order, each frame mirrored.
#include "Graphics/IImageList.h"

#include <memory>

namespace Graphics
{
class Image;

class FilmStrip : public IImageList
{
public:
    // cols and rows below 1 count as 1; the image may be null (a strip without frames' pixels).
    FilmStrip(std::unique_ptr<Image> image, int cols, int rows, bool flipped);
    ~FilmStrip() override;

    Image* GetImage() const { return image.get(); }
    int GetCols() const { return cols; }
    int GetRows() const { return rows; }
    bool IsFlipped() const { return flipped; }
    // The frame's rectangle in the image; all zero for an index out of range.
    Recti GetFrameRect(int index) const;

    int GetCount() const override { return cols * rows; }
    int GetWidth(int index) const override;
    int GetHeight(int index) const override;
    int GetAlpha(int index, int x, int y) const override;
    uint32_t GetPixel(int index, int x, int y) const override;
    int Draw(int index, float x, float y, const DrawParameters& parameters, ICanvas* canvas) override;

private:
    std::unique_ptr<Image> image;
    int cols;
    int rows;
    bool flipped;
};

} // namespace Graphics

#pragma once
// A list of images; frame i is image i. Images added by the resource loader are owned.
#include "Graphics/IImageList.h"

#include <memory>
#include <vector>

namespace Graphics
{
class Image;

class ImageList : public IImageList
{
public:
    ImageList();
    ~ImageList() override;

    void Add(std::unique_ptr<Image> image);
    // Not owned: the caller keeps the image alive as long as the list.
    void AddUnowned(Image* image);
    Image* GetImage(int index) const;

    int GetCount() const override { return static_cast<int>(images.size()); }
    int GetWidth(int index) const override;
    int GetHeight(int index) const override;
    int GetAlpha(int index, int x, int y) const override;
    uint32_t GetPixel(int index, int x, int y) const override;
    int Draw(int index, float x, float y, const DrawParameters& parameters, ICanvas* canvas) override;

private:
    std::vector<Image*> images;
    std::vector<std::unique_ptr<Image>> owned;
};

} // namespace Graphics

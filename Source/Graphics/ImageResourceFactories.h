#pragma once
// The resource tags "image", "imagelist" and "filmstrip".
#include "Framework/ResourceFactory.h"
#include "Graphics/FilmStrip.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"

namespace Graphics
{
class ImageManager;

// Attributes src, hasMask, flipH, rotations. A missing or broken file gives a 0 x 0 image named
// "NotFound", so an image resource is never empty.
class ImageResourceFactory : public ResourceFactory<Image>
{
public:
    explicit ImageResourceFactory(ImageManager& images) : images(images) {}
    std::unique_ptr<Image> Load(const IAttributeContainer& attributes, XMLParser& parser) override;

    // Loads one image as the "image" tag and the entries of "imagelist" do (flip and rotations);
    // null when it does not load.
    static std::unique_ptr<Image> LoadEntry(ImageManager& images, const IAttributeContainer& attributes,
                                            bool flipFromList);

private:
    ImageManager& images;
};

// Every "image" start tag inside the list is one entry; entries that fail to load are left out.
// A compound reader.
class ImageListResourceFactory : public ResourceFactory<ImageList>
{
public:
    explicit ImageListResourceFactory(ImageManager& images) : images(images) {}
    std::unique_ptr<ImageList> Load(const IAttributeContainer& attributes, XMLParser& parser) override;

private:
    ImageManager& images;
};

// Attributes src, cols, rows (0 or absent means 1), flipH. The image is always looked for with a mask.
class FilmStripResourceFactory : public ResourceFactory<FilmStrip>
{
public:
    explicit FilmStripResourceFactory(ImageManager& images) : images(images) {}
    std::unique_ptr<FilmStrip> Load(const IAttributeContainer& attributes, XMLParser& parser) override;

private:
    ImageManager& images;
};

// Fills a rotation cache of the given number of slots now (nothing for 1 or fewer).
void PrerenderRotations(Image& image, int rotations);

} // namespace Graphics

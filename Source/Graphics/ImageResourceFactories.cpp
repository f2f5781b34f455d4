/*
 * Turns resource attributes into images, image lists and film strips loaded through the shared
 * ImageManager. Load and the list's entries both fetch by src and hasMask, apply flipH and then
 * prerender rotations. They differ on a failed load: Load substitutes an empty image named
 * "NotFound", while LoadEntry returns null so the list can skip it. PrerenderRotations runs after
 * any flip because it builds the cache on the image it is handed, and CreateFlipped produces a new
 * image.
 */
#include "Graphics/ImageResourceFactories.h"

#include "Base/ElementWalk.h"
#include "Graphics/ImageManager.h"
#include "Graphics/ImageRotationCache.h"

#include <numbers>

namespace Graphics
{

void PrerenderRotations(Image& image, int rotations)
{
    if (rotations <= 1)
    {
        return;
    }
    // The cache is installed before the loop, which then requests each of the rotations angles
    // k·2π/rotations once; for example, 4 rotations asks for 0, π/2, π and 3π/2.
    image.SetRotationCache(std::make_unique<ImageRotationCache>(&image, rotations));
    for (int k = 0; k < rotations; ++k)
    {
        image.GetRotated(static_cast<float>(k * 2.0 * std::numbers::pi / rotations));
    }
}

std::unique_ptr<Image> ImageResourceFactory::LoadEntry(ImageManager& images, const IAttributeContainer& attributes,
                                                       bool flipFromList)
{
    std::unique_ptr<Image> image = images.LoadImage(attributes.GetString("src"), attributes.GetBool("hasMask", false));
    if (image == nullptr)
    {
        return nullptr;
    }
    // An entry's flipH toggles the list's flip: when both the list and the entry set flipH, the
    // image is left unflipped, and when only one of them does, it is flipped.
    if (attributes.GetBool("flipH", false) != flipFromList)
    {
        image = image->CreateFlipped();
    }
    PrerenderRotations(*image, attributes.GetInt("rotations", 0));
    return image;
}

std::unique_ptr<Image> ImageResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    std::unique_ptr<Image> image = images.LoadImage(attributes.GetString("src"), attributes.GetBool("hasMask", false));
    if (image == nullptr)
    {
        image = std::make_unique<Image>();
        image->SetName("NotFound");
    }
    else
    {
        image->SetName(attributes.GetString("name"));
    }
    if (attributes.GetBool("flipH", false))
    {
        image = image->CreateFlipped();
    }
    PrerenderRotations(*image, attributes.GetInt("rotations", 0));
    return image;
}

std::unique_ptr<ImageList> ImageListResourceFactory::Load(const IAttributeContainer& attributes, XMLParser& parser)
{
    auto list = std::make_unique<ImageList>();
    const bool flipList = attributes.GetBool("flipH", false);
    // Images count at any depth inside the list.
    WalkElement(parser,
                [&](const XMLParser::Element& element, int)
                {
                    if (element.name != "image")
                        return;
                    // The element itself supplies the entry's attributes, and a null result is
                    // dropped, so the list holds only images that loaded.
                    if (std::unique_ptr<Image> image = ImageResourceFactory::LoadEntry(images, element, flipList))
                        list->Add(std::move(image));
                });
    return list;
}

std::unique_ptr<FilmStrip> FilmStripResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    const int cols = attributes.GetInt("cols", 0);
    const int rows = attributes.GetInt("rows", 0);
    std::unique_ptr<Image> image = images.LoadImage(attributes.GetString("src"), true);
    // flipH is honoured only when the file loaded; a null image still builds a FilmStrip, with
    // flipped false.
    const bool flipped = image != nullptr && attributes.GetBool("flipH", false);
    if (flipped)
    {
        image = image->CreateFlipped();
    }
    // Non-positive cols or rows become 1, so cols 0 with rows 4 gives a 1 by 4 strip.
    return std::make_unique<FilmStrip>(std::move(image), cols <= 0 ? 1 : cols, rows <= 0 ? 1 : rows, flipped);
}

} // namespace Graphics

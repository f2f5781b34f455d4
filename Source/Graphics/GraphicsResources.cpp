/*
 * Wires the image and font factories into a resource manager, all sharing the one ImageManager,
 * and turns a name into an image by trying a plain image resource before falling back to an image
 * list.
 */
#include "Graphics/GraphicsResources.h"

#include "Framework/ResourceManager.h"
#include "Graphics/FontResourceFactories.h"
#include "Graphics/ImageResourceFactories.h"

namespace Graphics
{

void RegisterGraphicsFactories(ResourceManager& resources, ImageManager& images)
{
    resources.RegisterFactory("image", std::make_unique<ImageResourceFactory>(images));
    resources.RegisterFactory("imagelist", std::make_unique<ImageListResourceFactory>(images));
    resources.RegisterFactory("filmstrip", std::make_unique<FilmStripResourceFactory>(images));
    resources.RegisterFactory("font", std::make_unique<FontResourceFactory>(images));
    resources.RegisterFactory("truetype", std::make_unique<TrueTypeFontResourceFactory>(images));
}

Image* FindImage(const ResourceManager& resources, const Name& name)
{
    if (Image* image = resources.GetObject<Image>(name))
    {
        return image;
    }
    // Reached only when no Image of that name exists; GetImage returns null for index 0 of an
    // empty list, so an empty imagelist also yields null.
    ImageList* list = resources.GetObject<ImageList>(name);
    return list != nullptr ? list->GetImage(0) : nullptr;
}

} // namespace Graphics

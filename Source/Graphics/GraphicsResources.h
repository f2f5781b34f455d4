#pragma once
// Hooks the graphics resources into a resource manager: the factories of the tags "image",
// "imagelist", "filmstrip", "font" and "truetype", and the lookup of an image by name.
#include "Framework/Name.h"

class ResourceManager;

namespace Graphics
{
class Image;
class ImageManager;

// images must outlive the manager's use of the factories.
void RegisterGraphicsFactories(ResourceManager& resources, ImageManager& images);

// The "image" resource of that name or, when there is none, the first image of the "imagelist"
// resource of that name; null when neither has one.
Image* FindImage(const ResourceManager& resources, const Name& name);

} // namespace Graphics

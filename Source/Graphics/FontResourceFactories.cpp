/*
 * Turns resource attributes into fonts: an image font loaded from src through the image manager,
 * or a TrueType font built from the attribute options and read through the manager's file system.
 */
#include "Graphics/FontResourceFactories.h"

#include "Graphics/ImageFont.h"
#include "Graphics/ImageManager.h"
#include "Graphics/TrueTypeFont.h"

namespace Graphics
{

std::unique_ptr<Font> FontResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    return ImageFont::Load(images, attributes.GetString("src"));
}

std::unique_ptr<Font> TrueTypeFontResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    TrueTypeFont::Options options;
    // Attributes that are absent take these defaults, so a bare tag gives 12-point antialiased
    // Arial.
    options.face = attributes.GetString("face", "Arial");
    options.src = attributes.GetString("src", "");
    options.size = attributes.GetInt("size", 12);
    options.bold = attributes.GetBool("bold", false);
    options.italic = attributes.GetBool("italic", false);
    options.underline = attributes.GetBool("underline", false);
    options.strikeout = attributes.GetBool("strikeout", false);
    options.antialias = attributes.GetBool("antialias", true);
    return TrueTypeFont::Create(&images.GetFileSystem(), options);
}

} // namespace Graphics

#pragma once
// The resource tags "font" (an image font) and "truetype"; users fetch either as a Font by name.
#include "Framework/ResourceFactory.h"
#include "Graphics/Font.h"

namespace Graphics
{
class ImageManager;

// Attribute src: base name of the metrics ".txt" and of the font image. A font whose metrics or
// image cannot be loaded leaves the resource empty, after a log line naming the file.
class FontResourceFactory : public ResourceFactory<Font>
{
public:
    explicit FontResourceFactory(ImageManager& images) : images(images) {}
    std::unique_ptr<Font> Load(const IAttributeContainer& attributes, XMLParser& parser) override;

private:
    ImageManager& images;
};

// Attributes face (default "Arial"), src, size (points, default 12), bold, italic, underline,
// strikeout and antialias (default true).
class TrueTypeFontResourceFactory : public ResourceFactory<Font>
{
public:
    explicit TrueTypeFontResourceFactory(ImageManager& images) : images(images) {}
    std::unique_ptr<Font> Load(const IAttributeContainer& attributes, XMLParser& parser) override;

private:
    ImageManager& images;
};

} // namespace Graphics

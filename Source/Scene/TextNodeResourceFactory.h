#pragma once
// The resource tag "textlayer", also a child type of "group": a template text layer.
#include "Framework/ResourceFactory.h"
#include "Scene/SceneGraphFactoryAdapter.h"
#include "Scene/TextNode.h"

class TextNodeResourceFactory : public ResourceFactory<TextNode>, public SceneGraphFactoryAdapter
{
public:
    std::unique_ptr<TextNode> Load(const IAttributeContainer& attributes, XMLParser& parser) override;
    std::unique_ptr<SceneGroup> CreateChild(const IAttributeContainer& attributes) override;

    static std::unique_ptr<TextNode> Read(const IAttributeContainer& attributes);
    // Nine characters: characters 2 to 7 are RRGGBB, the alpha is 1; anything else is white.
    static ColorF ParseColor(const std::string& text);
};

#pragma once
// The node tag of text labels ("textspritenode"): reads the type's own attributes; resources are looked up by name each
// time a node is made, and a missing one is logged and left out.
#include "Framework/Name.h"
#include "Scene/SceneNodeFactory.h"

#include <string>

struct TextSpriteNodeDescriptor : SceneNodeDescriptor
{
    std::string text;
    Name font;
    float wrapWidth = 0.0f;
    int hAlign = 0;
};

class TextSpriteNodeFactory : public SceneNodeFactory
{
public:
    // The attribute that holds the horizontal alignment.
    explicit TextSpriteNodeFactory(std::string alignAttribute = "halign") : alignAttribute(std::move(alignAttribute)) {}

    std::unique_ptr<SceneNodeDescriptor> CreateDescriptor(const IAttributeContainer& attributes) override;
    std::unique_ptr<SceneNode> CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList& others) override;

private:
    std::string alignAttribute;
};

// "styledtextspritenode": the same label, its alignment given as textJustify; styles are not
// interpreted, the text is drawn plain.
class StyledTextSubstituteFactory : public TextSpriteNodeFactory
{
public:
    StyledTextSubstituteFactory() : TextSpriteNodeFactory("textJustify") {}
};

#pragma once
// The node tag of text fields ("texteditnode"): reads the type's own attributes; resources are looked up by name each
// time a node is made, and a missing one is logged and left out.
#include "Framework/Name.h"
#include "Scene/SceneNodeFactory.h"

#include <string>

struct TextEditNodeDescriptor : SceneNodeDescriptor
{
    Name fieldImages;
    Name cursorImage;
    Name font;
    float width = 0.0f;
    int maxCharacters = -1;
    int maxStringWidth = -1;
};

class TextEditNodeFactory : public SceneNodeFactory
{
public:
    std::unique_ptr<SceneNodeDescriptor> CreateDescriptor(const IAttributeContainer& attributes) override;
    std::unique_ptr<SceneNode> CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList& others) override;
};

#pragma once
// The node tag of check boxes ("checkboxnode"): reads the type's own attributes; resources are looked up by name each
// time a node is made, and a missing one is logged and left out.
#include "Framework/Name.h"
#include "Scene/SceneNodeFactory.h"

#include <string>

struct CheckBoxNodeDescriptor : SceneNodeDescriptor
{
    Name images;
    std::string text;
    Name font;
    float width = 0.0f;
    Name sounds;
    int alphaSensitivity = 25;
};

class CheckBoxNodeFactory : public SceneNodeFactory
{
public:
    std::unique_ptr<SceneNodeDescriptor> CreateDescriptor(const IAttributeContainer& attributes) override;
    std::unique_ptr<SceneNode> CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList& others) override;
};

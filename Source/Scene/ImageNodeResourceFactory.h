#pragma once
// The resource tag "imagelayer", also a child type of "group": a template image layer.
#include "Framework/ResourceFactory.h"
#include "Scene/ImageNode.h"
#include "Scene/SceneGraphFactoryAdapter.h"

class ImageNodeResourceFactory : public ResourceFactory<ImageNode>, public SceneGraphFactoryAdapter
{
public:
    std::unique_ptr<ImageNode> Load(const IAttributeContainer& attributes, XMLParser& parser) override;
    std::unique_ptr<SceneGroup> CreateChild(const IAttributeContainer& attributes) override;

    static std::unique_ptr<ImageNode> Read(const IAttributeContainer& attributes);
};

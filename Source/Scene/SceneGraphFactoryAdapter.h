#pragma once
// Builds a layer from the attributes of an element inside a "group", so that the group reader can
// take layer types it does not know.
#include <memory>

class IAttributeContainer;
class SceneGroup;

class SceneGraphFactoryAdapter
{
public:
    virtual ~SceneGraphFactoryAdapter() = default;
    // A template layer.
    virtual std::unique_ptr<SceneGroup> CreateChild(const IAttributeContainer& attributes) = 0;
};

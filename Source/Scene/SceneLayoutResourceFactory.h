#pragma once
// The resource tag "scenelayout": one tree of scene nodes.
#include "Framework/ResourceFactory.h"
#include "Scene/SceneLayout.h"

class SceneLayoutResourceFactory : public ResourceFactory<SceneLayout>
{
public:
    // A compound reader; throws SceneLayoutException naming the layout.
    std::unique_ptr<SceneLayout> Load(const IAttributeContainer& attributes, XMLParser& parser) override
    {
        return SceneLayout::Parse(attributes, parser);
    }
};
